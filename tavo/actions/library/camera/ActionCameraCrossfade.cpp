/*
 * Dissolves from the current view to another game camera. AssignValues settles the target and the
 * time, Run starts the dissolve, and with willWait a second call to Run ends the wait by clearing
 * isRunning. Skip drops the dissolve and attaches the same target directly.
 */
#include "tavo/actions/library/camera/ActionCameraCrossfade.h"

#include "tavo/camera/MainCamera.h"
#include "tavo/camera/ThirdPersonCamera.h"
#include "tavo/kernel/KickStarter.h"

namespace Tavo {

ActionCameraCrossfade::ActionCameraCrossfade() {
    category = ActionCategory::Camera;
    title = "Crossfade";
    description = "Crossfades the camera from its current GameCamera to a new one, over a specified time.";
}

void ActionCameraCrossfade::AssignValues(ParameterList* parameters) {
    runtimeLinkedCamera_ = AssignFile<_Camera>(parameters, parameterID, constantID, linkedCamera.Get());
    runtimeTransitionTime_ = AssignFloat(parameters, transitionTimeParameterID, transitionTime);
    // This overrides the linked camera, even with null when there is no main camera. The choice is
    // made here, so a camera change between AssignValues and Run does not alter it.
    if (returnToLast) {
        const MainCamera* main = KickStarter::mainCamera();
        runtimeLinkedCamera_ = main ? main->GetLastGameplayCamera() : nullptr;
    }
}

float ActionCameraCrossfade::Run() {
    if (isRunning) {
        isRunning = false;
        return 0.0f;
    }
    MainCamera* main = KickStarter::mainCamera();
    _Camera* target = runtimeLinkedCamera_;
    if (!main || !target || main->attachedCamera.Get() == target)
        return 0.0f;
    if (auto* orbiting = dynamic_cast<IThirdPersonCamera*>(target))
        orbiting->ResetRotation();
    // The new camera must be in its final place before the dissolve begins, or its view would
    // still be moving while it appears.
    target->MoveCameraInstant();
    main->Crossfade(runtimeTransitionTime_, target);
    if (willWait && runtimeTransitionTime_ > 0.0f) {
        isRunning = true;
        return runtimeTransitionTime_;
    }
    return 0.0f;
}

void ActionCameraCrossfade::Skip() {
    MainCamera* main = KickStarter::mainCamera();
    _Camera* target = runtimeLinkedCamera_;
    if (!main || !target)
        return;
    // A dissolve that Run already started is ended first, so it does not go on over the instant
    // switch.
    main->StopCrossfade();
    main->SetGameCamera(target, 0.0f, MoveMethod::Linear, nullptr, false, true);
}

void ActionCameraCrossfade::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("parameterID", parameterID);
    v.Field("constantID", constantID);
    v.Field("linkedCamera", linkedCamera);
    v.Field("transitionTime", transitionTime);
    v.Field("transitionTimeParameterID", transitionTimeParameterID);
    v.Field("returnToLast", returnToLast);
}

}  // namespace Tavo
