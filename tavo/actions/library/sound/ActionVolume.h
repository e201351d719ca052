#pragma once
// ActionVolume ("Sound: Change volume"): glides a Sound's relative volume to a new value.
//
//     {"type": "ActionVolume", "soundObject": "Radio", "newRelativeVolume": 0.3, "changeTime": 2}
//
// Fields: "constantID" (0), "parameterID" (-1), "soundObject"; "newRelativeVolume" (1, clamped to
// 0..1), "newRelativeVolumeParameterID" (-1); "changeTime" (0 = at once), "changeTimeParameterID"
// (-1). With willWait and a change time above 0 the Action waits for the glide.

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "tavo/actions/Action.h"

namespace Tavo {

class ActionVolume final : public Action {
public:
    int constantID = 0;
    int parameterID = -1;
    Engine::Handle<Engine::SceneObject> soundObject;
    float newRelativeVolume = 1.0f;
    int newRelativeVolumeParameterID = -1;
    float changeTime = 0.0f;
    int changeTimeParameterID = -1;

    ActionVolume();

    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void Skip() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::Handle<Engine::Component> runtimeSound_;
    float runtimeVolume_ = 1.0f;
    float runtimeChangeTime_ = 0.0f;
};

}  // namespace Tavo
