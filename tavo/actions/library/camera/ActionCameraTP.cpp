/*
 * Turns a third-person camera to a requested pitch, spin or both. Run and Skip share Turn, which
 * checks the camera, works out the spin through SpinFor and forces the rotation; Skip simply asks
 * for a duration of 0. Run waits only if Turn reports that a rotation was started, and its second
 * call then clears isRunning.
 */
#include "tavo/actions/library/camera/ActionCameraTP.h"

#include "tavo/camera/GameCameraBase.h"
#include "tavo/camera/ThirdPersonCamera.h"

namespace Tavo {

ActionCameraTP::ActionCameraTP() {
    category = ActionCategory::Camera;
    title = "Rotate third-person";
    description =
        "Rotates a Game Camera Third-person to face a certain direction, either fixed or relative to its "
        "target.";
}

void ActionCameraTP::AssignValues(ParameterList* parameters) {
    runtimeLinkedCamera_ = AssignFile<_Camera>(parameters, parameterID, constantID, linkedCamera.Get());
    runtimeTransitionTime_ = AssignFloat(parameters, transitionTimeParameterID, transitionTime);
}

float ActionCameraTP::SpinFor(float spinAngle, bool relative, float targetSpin) {
    // A fixed angle of 90 gives 270, and 200 gives 380, which is brought back to 20. A relative 90
    // with a target spin of 300 gives 390, then 30. A sum of exactly 360 stays 360, and negative
    // sums are not wrapped.
    float spin = relative ? spinAngle + targetSpin : spinAngle + 180.0f;
    if (spin > 360.0f)
        spin -= 360.0f;
    return spin;
}

bool ActionCameraTP::Turn(float duration) {
    // dynamic_cast gives null for a null pointer as well as for another kind of camera, so one
    // test covers both.
    auto* camera = dynamic_cast<IThirdPersonCamera*>(runtimeLinkedCamera_);
    if (!camera || !(controlPitch || controlSpin))
        return false;
    const float spin = SpinFor(newSpinAngle, isRelativeToTarget, camera->GetTargetSpin());
    // Both angles are passed in any case; the two control flags tell the camera which to apply. A
    // negative duration counts as 0.
    camera->ForceRotation(controlPitch, newPitchAngle, controlSpin, spin, duration > 0.0f ? duration : 0.0f,
                          moveMethod, timeCurve);
    return true;
}

float ActionCameraTP::Run() {
    if (isRunning) {
        isRunning = false;
        return 0.0f;
    }
    if (Turn(runtimeTransitionTime_) && willWait && runtimeTransitionTime_ > 0.0f) {
        isRunning = true;
        return runtimeTransitionTime_;
    }
    return 0.0f;
}

void ActionCameraTP::Skip() {
    Turn(0.0f);
}

void ActionCameraTP::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("constantID", constantID);
    v.Field("parameterID", parameterID);
    v.Field("linkedCamera", linkedCamera);
    v.Field("transitionTime", transitionTime);
    v.Field("transitionTimeParameterID", transitionTimeParameterID);
    v.Field("controlPitch", controlPitch);
    v.Field("controlSpin", controlSpin);
    v.Field("isRelativeToTarget", isRelativeToTarget);
    v.Field("newPitchAngle", newPitchAngle);
    v.Field("newSpinAngle", newSpinAngle);
    v.Field("timeCurve", timeCurve);
    v.Field("moveMethod", moveMethod);
}

}  // namespace Tavo
