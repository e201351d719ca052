#pragma once
// ActionTimeline ("Engine: Control Timeline"): plays ("restart" from the start), stops, pauses or
// resumes a TimelineDirector ("method"). Playing may first swap its timeline ("newTimeline") and
// bind tracks anew ("newBindings": {"track", "object"} or {"track", "isPlayer": true}); with
// "disableCamera" the main camera system is off while it plays. With willWait the list waits
// for the rest of the timeline. A missing director or timeline is reported; a player binding
// without a player: "Cannot bind timeline track to Player, because no Player was found!".
// Skipping a play jumps to its end.
//     {"type": "ActionTimeline", "director": "Intro", "method": "Play", "restart": true,
//      "willWait": true}

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/timeline/TimelineAsset.h"
#include "tavo/actions/Action.h"
#include "tavo/actions/library/object/ObjectActionTarget.h"

namespace Engine {
class TimelineDirector;
}

namespace Tavo {

enum class TimelineMethod : int { Play = 0, Stop = 1, Pause = 2, Resume = 3 };

struct TimelineTrackBinding {
    std::string track;
    Engine::Handle<Engine::SceneObject> object;
    bool isPlayer = false;

    void VisitFields(Engine::FieldVisitor& visitor);
};

class ActionTimeline final : public Action {
public:
    ObjectActionTarget director;
    TimelineMethod method = TimelineMethod::Play;
    bool restart = true;
    Engine::AssetRef<Engine::TimelineAsset> newTimeline;
    std::vector<TimelineTrackBinding> newBindings;
    bool disableCamera = false;

    ActionTimeline();
    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void Skip() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::TimelineDirector* Director() const;
    bool Prepare(Engine::TimelineDirector& player);
    void SetCameraOff(bool off);

    Engine::Handle<Engine::SceneObject> runtimeObject_;
    bool cameraTurnedOff_ = false;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::TimelineMethod> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
