/*
 * Saves a timeline director's play state and time and, if the component's options ask for it, the
 * track bindings and the timeline's name. Loading works in a fixed order: the timeline first, then
 * the bindings, which are matched to its tracks by index, and the play state last. The same option
 * flags govern both directions, so bindings found in a record are ignored where saveBindings is
 * off.
 */
#include "tavo/levelstorage/RememberTimeline.h"

#include <charconv>

#include "engine/scene/ContentStore.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelineDirector.h"
#include "engine/timeline/TimelineTrack.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/Resources.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/variables/SavedText.h"

namespace Tavo {

std::string RememberTimeline::SaveData() {
    RememberRecord record = NewRecord();
    const auto* director = GetComponent<Engine::TimelineDirector>();
    const Engine::TimelineAsset* timeline = director ? director->timeline.Get() : nullptr;
    record.Set("isPlaying", director && director->IsPlaying());
    record.Set("currentTime", director ? director->GetTime() : 0.0);
    std::string bindings;
    if (saveBindings && timeline) {
        // Writes one entry per track, in track order: three tracks with the second unbound give
        // "12,0,7". The 0 has to be written, since loading finds the track by its place in the
        // list.
        for (std::size_t i = 0; i < timeline->tracks.size(); ++i) {
            const Engine::SceneObject* bound = director->GetBinding(timeline->tracks[i]->name);
            const ConstantID* id = bound ? bound->GetComponent<ConstantID>() : nullptr;
            if (i > 0)
                bindings += ",";
            bindings += std::to_string(id ? id->constantID : 0);
        }
    }
    record.Set("trackObjectData", bindings);
    record.Set("timelineAssetID",
               saveTimelineAsset && timeline ? kAssetTypeName + timeline->GetResourceName() : std::string());
    return record.Text();
}

void RememberTimeline::LoadData(const std::string& stringData) {
    const std::optional<RememberRecord> record = ReadRecord(
        stringData, "TimelineData", {"isPlaying", "currentTime", "trackObjectData", "timelineAssetID"});
    auto* director = GetComponent<Engine::TimelineDirector>();
    bool isPlaying = false;
    double time = 0.0;
    std::string bindings, assetID;
    // All four keys must be present with the right kind before anything is changed. SaveData meets
    // this by writing empty texts for the parts that are switched off.
    if (!record || !director || !record->Get("isPlaying", isPlaying) || !record->Get("currentTime", time) ||
        !record->Get("trackObjectData", bindings) || !record->Get("timelineAssetID", assetID))
        return;
    const std::string prefix = kAssetTypeName;
    // The length test turns away a bare "TimelineAsset", which has no name after the prefix.
    if (saveTimelineAsset && assetID.size() > prefix.size() &&
        assetID.compare(0, prefix.size(), prefix) == 0) {
        const std::string name = assetID.substr(prefix.size());
        Engine::ContentStore* store = ResourceStore();
        if (auto* asset = store && store->Exists(name) ? store->Load<Engine::TimelineAsset>(name) : nullptr)
            director->SetTimeline(asset);
        else
            TavoDebug::LogWarning("Cannot restore the timeline of '" + GetSceneObject().GetName() +
                                      "': no timeline is named '" + name + "'.",
                                  this);
    }
    // Fetched after the possible replacement above, so the IDs are matched to the restored
    // timeline's tracks, or to the current one's if nothing was replaced.
    const Engine::TimelineAsset* timeline = director->timeline.Get();
    if (saveBindings && timeline && !bindings.empty()) {
        StateHandler* stateHandler = KickStarter::stateHandler();
        const std::vector<std::string_view> ids = SplitSavedText(bindings, ',');
        // Ends with the shorter of the two lists: surplus IDs are ignored, and surplus tracks keep
        // their bindings.
        for (std::size_t i = 0; i < ids.size() && i < timeline->tracks.size(); ++i) {
            int id = 0;
            const auto parsed = std::from_chars(ids[i].data(), ids[i].data() + ids[i].size(), id);
            // The whole piece must be a number: "12x" parses as 12 but stops before the x, so it
            // is skipped with a warning, as is an empty piece.
            if (parsed.ec != std::errc() || parsed.ptr != ids[i].data() + ids[i].size()) {
                WarnSkippedPiece("timeline bindings", ids[i], bindings, "it is not a constant ID");
                continue;
            }
            // 0 leaves the track's present binding alone; it does not clear it. An ID that finds
            // no object below has the same effect.
            if (id == 0 || !stateHandler)
                continue;
            ConstantID* bound = stateHandler->GetConstantIDManager().GetComponent<ConstantID>(
                id, GetSceneObject().GetScene(), true);
            if (bound)
                director->SetBinding(timeline->tracks[i]->name, &bound->GetSceneObject());
        }
    }
    if (isPlaying) {
        director->Play(time);
    } else {
        // The time is set after stopping, so the recorded value is the last one written, and
        // before Evaluate, which is meant to show that moment.
        director->Stop();
        director->SetTime(time);
        if (evaluateWhenStopped)
            director->Evaluate();
    }
}

void RememberTimeline::VisitFields(Engine::FieldVisitor& v) {
    Remember::VisitFields(v);
    v.Field("saveBindings", saveBindings);
    v.Field("saveTimelineAsset", saveTimelineAsset);
    v.Field("evaluateWhenStopped", evaluateWhenStopped);
}

}  // namespace Tavo
