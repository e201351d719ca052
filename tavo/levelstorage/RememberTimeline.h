#pragma once
// RememberTimeline: remembers the TimelineDirector on its object. Record TimelineData: isPlaying,
// currentTime, trackObjectData (with saveBindings: per track of the timeline, the constant ID of the
// object bound to it, 0 for none, joined by ","), timelineAssetID (with saveTimelineAsset:
// "TimelineAsset" followed by the timeline's resource name). Loading replaces the timeline when one
// of exactly that name exists, binds each non-zero ID (the object in the same scene first), sets the
// time, then plays, or stops (evaluating once with evaluateWhenStopped).
//     {"type": "RememberTimeline", "constantID": 27, "saveBindings": true}

#include "tavo/levelstorage/Remember.h"

namespace Tavo {

class RememberTimeline final : public Remember {
public:
    bool saveBindings = false;
    bool saveTimelineAsset = false;
    bool evaluateWhenStopped = false;

    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

    static constexpr const char* kAssetTypeName = "TimelineAsset";
};

}  // namespace Tavo
