/*
 * Saves the walking and running clips as lists of prefixed resource names, and on load looks each
 * name up in the content store. Both lists go through the same helper and are handled separately,
 * so a problem in one does not stop the other. New clips are collected aside first, and the
 * component's list is replaced only if something was found.
 */
#include "tavo/levelstorage/RememberFootstepSounds.h"

#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/ContentStore.h"
#include "tavo/audio/FootstepSounds.h"
#include "tavo/kernel/Resources.h"
#include "tavo/variables/SavedText.h"

namespace Tavo {

namespace {

using FootstepClipList = std::vector<Engine::AssetRef<Engine::AudioClip>>;

// Clips that are null or have no resource name are left out, so the stored list can be shorter
// than the real one.
std::string FootstepClipIDs(const FootstepClipList& clips) {
    std::string text;
    for (const auto& clip : clips) {
        const std::string name = clip.Get() ? clip->GetResourceName() : std::string();
        if (name.empty())
            continue;
        // Tests the text rather than the position, because a skipped first clip would otherwise
        // leave a leading "|".
        if (!text.empty())
            text += '|';
        text += RememberFootstepSounds::kAssetTypeName + name;
    }
    return text;
}

}  // namespace

std::string RememberFootstepSounds::SaveData() {
    RememberRecord record = NewRecord();
    const FootstepSounds* footsteps = GetComponent<FootstepSounds>();
    record.Set("walkSounds", footsteps ? FootstepClipIDs(footsteps->footstepSounds) : std::string());
    record.Set("runSounds", footsteps ? FootstepClipIDs(footsteps->runSounds) : std::string());
    return record.Text();
}

void RememberFootstepSounds::LoadData(const std::string& stringData) {
    const std::optional<RememberRecord> record =
        ReadRecord(stringData, "FootstepSoundData", {"walkSounds", "runSounds"});
    FootstepSounds* footsteps = GetComponent<FootstepSounds>();
    if (!record || !footsteps)
        return;
    Engine::ContentStore* store = ResourceStore();
    const std::string_view prefix = kAssetTypeName;
    const auto restore = [&](const char* key, FootstepClipList& into) {
        std::string text;
        // This return leaves only the lambda, so the other list is still restored.
        if (!record->Get(key, text)) {
            WarnRecordProblem("FootstepSoundData",
                              std::string("has no text ") + key + ", so that list is kept");
            return;
        }
        FootstepClipList found;
        for (std::string_view id : SplitSavedText(text, '|')) {
            // An empty piece names no clip, so it is passed over without a warning.
            if (id.empty())
                continue;
            // Only an exact resource name of the content is used; the text never becomes a path.
            const std::string name =
                id.substr(0, prefix.size()) == prefix ? std::string(id.substr(prefix.size())) : std::string();
            // "AudioClipwood" looks up "wood", while "wood" without the prefix gives an empty
            // name. The checks run left to right, so Load is reached only with a store and a name
            // that exists in it.
            Engine::AudioClip* clip = store && !name.empty() && store->Exists(name)
                                          ? store->Load<Engine::AudioClip>(name)
                                          : nullptr;
            if (clip)
                found.emplace_back(clip);
            else
                WarnRecordProblem("FootstepSoundData", "names the clip '" + std::string(id) + "' in " + key +
                                                           ", which is not there; it is skipped");
        }
        // A list saved empty therefore leaves the present clips in place instead of silencing
        // them.
        if (!found.empty())
            into = std::move(found);
    };
    restore("walkSounds", footsteps->footstepSounds);
    restore("runSounds", footsteps->runSounds);
}

}  // namespace Tavo
