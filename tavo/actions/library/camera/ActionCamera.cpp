/*
 * Switches the main camera to another game camera and, if asked, holds the action list until the
 * move is over. AssignValues fixes the linked camera and the time, and Run and Skip read those
 * copies. A waiting Run takes two calls: the first starts the switch, sets isRunning and returns
 * the time to wait, and the second only clears the flag.
 */
#include "tavo/actions/library/camera/ActionCamera.h"

#include "engine/core/SceneObject.h"
#include "tavo/camera/MainCamera.h"
#include "tavo/camera/ThirdPersonCamera.h"
#include "tavo/kernel/KickStarter.h"

namespace Tavo {

ActionCamera::ActionCamera() {
    category = ActionCategory::Camera;
    title = "Switch";
    description =
        "Moves the MainCamera to the position, rotation and field of view of a specified GameCamera. Can be "
        "instantaneous or transition over time.";
}

void ActionCamera::AssignValues(ParameterList* parameters) {
    runtimeLinkedCamera_ = AssignFile<_Camera>(parameters, parameterID, constantID, linkedCamera.Get());
    runtimeTransitionTime_ = AssignFloat(parameters, transitionTimeParameterID, transitionTime);
}

// The last gameplay camera is looked up at the time of the call, not in AssignValues, so it
// reflects the main camera's state when Run or Skip happens.
_Camera* ActionCamera::Target() const {
    if (returnToLast) {
        const MainCamera* main = KickStarter::mainCamera();
        return main ? main->GetLastGameplayCamera() : nullptr;
    }
    return runtimeLinkedCamera_;
}

float ActionCamera::Run() {
    MainCamera* main = KickStarter::mainCamera();
    if (isRunning) {
        isRunning = false;
        return 0.0f;
    }
    _Camera* target = main ? Target() : nullptr;
    if (!main || !target || main->attachedCamera.Get() == target)
        return 0.0f;
    if (auto* orbiting = dynamic_cast<IThirdPersonCamera*>(target))
        orbiting->ResetRotation();
    // A 2.5D camera gets a transition time of 0 whatever was asked for. The return value is 0 as
    // well, so willWait has no effect here.
    if (runtimeTransitionTime_ > 0.0f && target->Is25D()) {
        LogWarning("Switching to a 2.5D camera (" + target->GetSceneObject().GetName() +
                   ") must be instantaneous.");
        main->SetGameCamera(target, 0.0f, moveMethod, &timeCurve, retainPreviousSpeed, true);
        return 0.0f;
    }
    main->SetGameCamera(target, runtimeTransitionTime_, moveMethod, &timeCurve, retainPreviousSpeed, true);
    if (willWait && runtimeTransitionTime_ > 0.0f) {
        isRunning = true;
        return runtimeTransitionTime_;
    }
    return 0.0f;
}

void ActionCamera::Skip() {
    MainCamera* main = KickStarter::mainCamera();
    _Camera* target = main ? Target() : nullptr;
    if (!main || !target)
        return;
    // The target is put in its final place before it is attached, so the instant switch does not
    // show it on its way there. Unlike Run, Skip does not test whether the target is already
    // attached.
    target->MoveCameraInstant();
    main->SetGameCamera(target, 0.0f, MoveMethod::Linear, nullptr, false, true);
}

void ActionCamera::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("constantID", constantID);
    v.Field("parameterID", parameterID);
    v.Field("linkedCamera", linkedCamera);
    v.Field("transitionTime", transitionTime);
    v.Field("transitionTimeParameterID", transitionTimeParameterID);
    v.Field("timeCurve", timeCurve);
    v.Field("moveMethod", moveMethod);
    v.Field("returnToLast", returnToLast);
    v.Field("retainPreviousSpeed", retainPreviousSpeed);
}

}  // namespace Tavo
