/*
 * Copies a sound's playing state, clip, sample position, volumes and fade into a record and puts
 * them back. Saving falls back to false, 0 or an empty text where there is no sound or channel, so
 * the set of keys stays the same. Loading checks the required values first, then sets the clip,
 * starts or stops the sound, and writes the volume and fade fields last. Two tables of member
 * pointers drive both directions, so a field listed there is saved and loaded alike.
 */
#include "tavo/levelstorage/RememberSound.h"

#include <string_view>

#include "engine/audio/AudioChannel.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/ContentStore.h"
#include "tavo/audio/Music.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/Resources.h"
#include "tavo/kernel/services/SaveServices.h"

namespace Tavo {

namespace {

// Ties a record key to a member of Sound, so one loop can read or write the fields of any sound.
struct SoundRecordFloat {
    const char* key;
    float Sound::*field;
};

// The volume and fade fields, in record order after clipID.
constexpr SoundRecordFloat kSoundRecordFloats[] = {
    {"relativeVolume", &Sound::relativeVolume},     {"maxVolume", &Sound::maxVolume},
    {"smoothVolume", &Sound::smoothVolume},         {"fadeTime", &Sound::fadeTime},
    {"originalFadeTime", &Sound::originalFadeTime},
};
// Kept apart from the first table because fadeType, stored as an integer, sits between the two
// groups; joining them would change the key order of the stored text.
constexpr SoundRecordFloat kSoundRecordFloatsAfterFadeType[] = {
    {"otherVolume", &Sound::otherVolume},
    {"targetRelativeVolume", &Sound::targetRelativeVolume},
    {"originalRelativeVolume", &Sound::originalRelativeVolume},
    {"relativeChangeTime", &Sound::relativeChangeTime},
    {"originalRelativeChangeTime", &Sound::originalRelativeChangeTime},
};

// False when there is no save system, in which case LoadData leaves a sound that survives scene
// changes alone.
bool SoundIsLoadingSaveGame() {
    const auto* saveSystem = KickStarter::saveSystem<ISaveSystem>();
    return saveSystem && saveSystem->IsLoadingSaveGame();
}

}  // namespace

std::string RememberSound::SaveData() {
    RememberRecord record = NewRecord();
    Sound* sound = GetComponent<Sound>();
    Engine::AudioChannel* channel = sound ? sound->Channel() : nullptr;
    record.Set("isPlaying", sound && sound->IsPlaying());
    record.Set("isLooping", channel && channel->loop);
    record.Set("samplePoint", channel ? static_cast<int>(channel->GetTimeSamples()) : 0);
    const Engine::AudioClip* clip = channel ? channel->GetClip() : nullptr;
    // A clip without a resource name could not be loaded again by name, so it is stored as an
    // empty text, which LoadData takes as "keep the current clip" without a warning.
    record.Set("clipID", clip && !clip->GetResourceName().empty()
                             ? std::string(kAssetTypeName) + clip->GetResourceName()
                             : std::string());
    for (const SoundRecordFloat& entry : kSoundRecordFloats)
        record.Set(entry.key, sound ? sound->*entry.field : 0.0f);
    record.Set("fadeType", sound ? static_cast<int>(sound->fadeType) : 0);
    for (const SoundRecordFloat& entry : kSoundRecordFloatsAfterFadeType)
        record.Set(entry.key, sound ? sound->*entry.field : 0.0f);
    return record.Text();
}

void RememberSound::LoadData(const std::string& stringData) {
    const std::optional<RememberRecord> record =
        ReadRecord(stringData, "SoundData", {"isPlaying", "isLooping", "samplePoint"});
    Sound* sound = GetComponent<Sound>();
    if (!record || !sound || dynamic_cast<Music*>(sound))
        return;
    if (sound->surviveSceneChange && !SoundIsLoadingSaveGame())
        return;
    bool isPlaying = false;
    bool isLooping = false;
    int samplePoint = 0;
    int fadeType = 0;
    // Only these three values are required. The remaining keys are optional, and a missing one
    // leaves the sound's present value in place.
    if (!record->Get("isPlaying", isPlaying) || !record->Get("isLooping", isLooping) ||
        !record->Get("samplePoint", samplePoint) || samplePoint < 0) {
        WarnRecordProblem("SoundData",
                          "has no usable isPlaying, isLooping or samplePoint, so it was not loaded");
        return;
    }
    Engine::AudioChannel* channel = sound->Channel();
    std::string clipID;
    if (record->Get("clipID", clipID) && !clipID.empty() && channel) {
        // "AudioClipDoor" gives the name "Door". A text without the prefix gives an empty name,
        // which skips the store and ends in the warning below.
        const std::string_view prefix = kAssetTypeName;
        const std::string name =
            clipID.compare(0, prefix.size(), prefix) == 0 ? clipID.substr(prefix.size()) : std::string();
        Engine::ContentStore* store = ResourceStore();
        Engine::AudioClip* clip =
            store && !name.empty() && store->Exists(name) ? store->Load<Engine::AudioClip>(name) : nullptr;
        if (clip)
            channel->SetClip(clip);
        else
            WarnRecordProblem("SoundData",
                              "names the clip '" + clipID + "', which is not there; the clip is kept");
    }
    // The clip has been set by now, so the sample position applies to the restored clip and not to
    // the one it replaced.
    if (isPlaying)
        sound->PlayAtPoint(isLooping, samplePoint);
    else
        sound->Stop();
    // Stopping does not pass isLooping on, so the flag is set here for both branches.
    if (channel)
        channel->loop = isLooping;
    // After playing, which resets the fade.
    for (const SoundRecordFloat& entry : kSoundRecordFloats)
        record->Get(entry.key, sound->*entry.field);
    // Only 0 and 1 are cast to the enum; another number keeps the current fade type.
    if (record->Get("fadeType", fadeType) && (fadeType == 0 || fadeType == 1))
        sound->fadeType = static_cast<FadeType>(fadeType);
    for (const SoundRecordFloat& entry : kSoundRecordFloatsAfterFadeType)
        record->Get(entry.key, sound->*entry.field);
}

}  // namespace Tavo
