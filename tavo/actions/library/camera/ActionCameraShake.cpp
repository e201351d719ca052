/*
 * Scales an authored shake strength to the attached camera and passes it to the main camera.
 * AssignValues prepares the strength and the duration, and Run starts the shake and can hold the
 * list for that duration, using isRunning to recognise its second call.
 */
#include "tavo/actions/library/camera/ActionCameraShake.h"

#include <algorithm>

#include "tavo/camera/MainCamera.h"
#include "tavo/kernel/KickStarter.h"

namespace Tavo {

ActionCameraShake::ActionCameraShake() {
    category = ActionCategory::Camera;
    title = "Shake";
    description =
        "Causes the camera to shake, giving an earthquake screen effect. The method of shaking, i.e. moving "
        "or "
        "rotating, depends on the type of camera the Main Camera is linked to.";
}

void ActionCameraShake::AssignValues(ParameterList* parameters) {
    runtimeShakeIntensity_ = AssignInteger(parameters, shakeIntensityParameterID, shakeIntensity);
    // A negative duration becomes 0, and Run then neither waits nor sets isRunning.
    runtimeDuration_ = std::max(AssignFloat(parameters, durationParameterID, duration), 0.0f);
}

float ActionCameraShake::MainCameraIntensity(int authored, bool attachedIs2D) {
    // An authored 3 gives about 0.091 for a 2D camera and about 0.045 otherwise.
    return static_cast<float>(authored) / (attachedIs2D ? 33.0f : 67.0f);
}

float ActionCameraShake::Run() {
    if (isRunning) {
        isRunning = false;
        return 0.0f;
    }
    MainCamera* main = KickStarter::mainCamera();
    if (!main)
        return 0.0f;
    // With no camera attached the shake still happens, scaled by the divisor for cameras that are
    // not 2D.
    const _Camera* attached = main->attachedCamera.Get();
    main->Shake(MainCameraIntensity(runtimeShakeIntensity_, attached && attached->Is2D()), runtimeDuration_,
                cameraShakeEffect);
    if (willWait && runtimeDuration_ > 0.0f) {
        isRunning = true;
        return runtimeDuration_;
    }
    return 0.0f;
}

void ActionCameraShake::Skip() {
    // A shake of zero strength and zero length takes the place of the one in progress.
    if (MainCamera* main = KickStarter::mainCamera())
        main->Shake(0.0f, 0.0f, cameraShakeEffect);
}

void ActionCameraShake::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("shakeIntensity", shakeIntensity);
    v.Field("shakeIntensityParameterID", shakeIntensityParameterID);
    v.Field("duration", duration);
    v.Field("durationParameterID", durationParameterID);
    v.Field("cameraShakeEffect", cameraShakeEffect);
}

}  // namespace Tavo
