/*
 * Supplies track length and the players that act on a bound object. The director asks a track for
 * a player and feeds it frames; the base track's player ignores them, while the activation player
 * switches its object on and off.
 */
#include "engine/timeline/TimelineTrack.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/reflect/FieldVisitor.h"

namespace Engine {
namespace {

// Keeps no state and does not react to a stop: stopping inside a clip leaves the object active,
// whereas a timeline that runs to its end has already switched it off.
class ActivationTrackPlayer final : public TrackPlayer {
public:
    void ProcessFrame(const TimelineFrame& frame) override {
        if (!frame.binding)
            return;
        const bool anyActive = std::any_of(frame.inputs.begin(), frame.inputs.end(),
                                           [](const TimelineClipInput& input) { return input.active; });
        // Calls SetActive only on a change, not every frame.
        if (frame.binding->IsActiveSelf() != anyActive)
            frame.binding->SetActive(anyActive);
    }
};

}  // namespace

double TimelineTrack::Duration() const {
    double end = 0;
    for (const auto& clip : clips) {
        if (clip)
            end = std::max(end, clip->End());
    }
    return end;
}

std::unique_ptr<TrackPlayer> TimelineTrack::CreatePlayer() const {
    return std::make_unique<TrackPlayer>();
}

void TimelineTrack::VisitFields(FieldVisitor& v) {
    v.Field("name", name);
    v.Field("clips", clips);
}

std::unique_ptr<TrackPlayer> ActivationTrack::CreatePlayer() const {
    return std::make_unique<ActivationTrackPlayer>();
}

}  // namespace Engine
