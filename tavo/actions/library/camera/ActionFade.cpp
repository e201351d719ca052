/*
 * Starts a screen fade through the main camera and can hold the action list until it ends. Run and
 * Skip both go through StartFade, Skip with a duration of 0. The wait is not a fixed time: Run
 * sets isRunning, returns short pauses and asks the main camera on later calls whether it is still
 * fading.
 */
#include "tavo/actions/library/camera/ActionFade.h"

#include "tavo/camera/MainCamera.h"
#include "tavo/kernel/KickStarter.h"

namespace Tavo {

ActionFade::ActionFade() {
    category = ActionCategory::Camera;
    title = "Fade";
    description =
        "Fades the camera in or out. The fade speed can be adjusted, as can the overlay texture – this is "
        "black by "
        "default.";
}

void ActionFade::AssignValues(ParameterList* parameters) {
    runtimeFadeSpeed_ = AssignFloat(parameters, parameterID, fadeSpeed);
    runtimeTempTexture_ =
        AssignObject<Engine::Texture>(parameters, tempTextureParameterID, tempTexture.Get());
}

void ActionFade::StartFade(float duration) {
    MainCamera* main = KickStarter::mainCamera();
    if (!main)
        return;
    main->StopCrossfade();
    if (fadeType == FadeType::fadeIn) {
        main->FadeIn(duration, forceCompleteTransition, cameraFadePauseBehaviour);
    } else {
        // The texture is handed over only with setTexture; otherwise null is passed, even if a
        // texture was assigned. A fade-in takes no texture.
        main->FadeOut(duration, setTexture ? runtimeTempTexture_ : nullptr, forceCompleteTransition,
                      cameraFadePauseBehaviour);
    }
}

float ActionFade::Run() {
    MainCamera* main = KickStarter::mainCamera();
    if (!isRunning) {
        StartFade(isInstant ? 0.0f : runtimeFadeSpeed_);
        // An instant fade, or one whose time is 0 or less, has nothing to wait for, so the list
        // goes on at once.
        if (main && willWait && !isInstant && runtimeFadeSpeed_ > 0.0f) {
            isRunning = true;
            return defaultPauseTime;
        }
        return 0.0f;
    }
    // Asking for the actual state keeps the list waiting if the fade takes longer than its nominal
    // time. Losing the main camera also ends the wait, so the list cannot hang on it.
    if (main && main->isFading())
        return defaultPauseTime;
    isRunning = false;
    return 0.0f;
}

void ActionFade::Skip() {
    StartFade(0.0f);
}

void ActionFade::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("fadeType", fadeType);
    v.Field("isInstant", isInstant);
    v.Field("fadeSpeed", fadeSpeed);
    v.Field("parameterID", parameterID);
    v.Field("setTexture", setTexture);
    v.Field("tempTexture", tempTexture);
    v.Field("tempTextureParameterID", tempTextureParameterID);
    v.Field("forceCompleteTransition", forceCompleteTransition);
    v.Field("cameraFadePauseBehaviour", cameraFadePauseBehaviour);
}

}  // namespace Tavo
