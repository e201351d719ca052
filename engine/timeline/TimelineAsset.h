#pragma once
// A timeline: tracks of clips, authored as a configuration asset:
//
//     {"type": "TimelineAsset", "tracks": [
//         {"type": "ActivationTrack", "name": "Lamp glow",
//          "clips": [{"type": "TimelineClip", "start": 1, "duration": 2}]}]}
//
// Which scene object each track works on is the director's business (TimelineDirector.h).

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/timeline/TimelineTrack.h"

namespace Engine {

class TimelineAsset final : public Asset {
public:
    // Data fields.
    std::vector<std::unique_ptr<TimelineTrack>> tracks;

    // The latest clip end over every track; 0 when empty.
    double Duration() const;
    // The first track with that name, or nullptr.
    const TimelineTrack* FindTrack(std::string_view name) const;

    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace Engine
