#pragma once
// ActionCameraTP ("Camera: Rotate third-person"): turns a third-person game camera to a pitch
// and/or spin, fixed or relative to its target's spin, at once or over transitionTime seconds (a
// Float parameter may supply it). The absolute spin asked for is newSpinAngle + 180 (relative:
// newSpinAngle + the target's spin), less 360 above 360. With willWait the list waits for the turn;
// skipping turns at once. Nothing happens unless the camera is a third-person camera
// (IThirdPersonCamera) and pitch or spin is controlled.

#include "engine/math/AnimationCurve.h"
#include "tavo/actions/Action.h"
#include "tavo/camera/CameraEnums.h"

namespace Tavo {

class _Camera;
class IThirdPersonCamera;

class ActionCameraTP final : public Action {
public:
    int constantID = 0;
    int parameterID = -1;
    Engine::Handle<_Camera> linkedCamera;
    float transitionTime = 0.0f;
    int transitionTimeParameterID = -1;
    bool controlPitch = false;
    bool controlSpin = false;
    bool isRelativeToTarget = false;
    float newPitchAngle = 0.0f;
    float newSpinAngle = 0.0f;
    Engine::AnimationCurve timeCurve = Engine::AnimationCurve::Linear01();
    MoveMethod moveMethod = MoveMethod::Linear;

    ActionCameraTP();
    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void Skip() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

    // The spin the camera is asked for.
    static float SpinFor(float newSpinAngle, bool relative, float targetSpin);

private:
    // False when nothing is to be done.
    bool Turn(float duration);

    _Camera* runtimeLinkedCamera_ = nullptr;
    float runtimeTransitionTime_ = 0.0f;
};

}  // namespace Tavo
