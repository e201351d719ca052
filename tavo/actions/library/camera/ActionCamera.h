#pragma once
// ActionCamera ("Camera: Switch"): attaches the main camera to a game camera (linkedCamera, or the
// one with constantID, or a parameter; with returnToLast the last gameplay camera), at once or over
// transitionTime seconds (a Float parameter may supply it) with moveMethod (timeCurve for
// CustomCurve). With willWait the list waits for the transition. Skipping moves the camera to its
// final place and switches at once. Nothing happens without a main camera or a target, or when the
// target is already attached.
//
//     {"type": "ActionCamera", "linkedCamera": "Cameras/Close", "transitionTime": 1, "moveMethod": "Smooth",
//      "willWait": true}

#include "engine/math/AnimationCurve.h"
#include "tavo/actions/Action.h"
#include "tavo/camera/CameraEnums.h"

namespace Tavo {

class _Camera;

class ActionCamera final : public Action {
public:
    int constantID = 0;
    int parameterID = -1;
    Engine::Handle<_Camera> linkedCamera;
    float transitionTime = 0.0f;
    int transitionTimeParameterID = -1;
    Engine::AnimationCurve timeCurve = Engine::AnimationCurve::Linear01();
    MoveMethod moveMethod = MoveMethod::Linear;
    bool returnToLast = false;
    bool retainPreviousSpeed = false;

    ActionCamera();
    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void Skip() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    _Camera* Target() const;

    _Camera* runtimeLinkedCamera_ = nullptr;
    float runtimeTransitionTime_ = 0.0f;
};

}  // namespace Tavo
