// MainCamera: fading to and from a texture, the forced overlay and the cross-fade.

#include <algorithm>

#include "engine/render/ImmediateDraw.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/time/Time.h"
#include "tavo/camera/MainCamera.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/scenes/SceneChanger.h"

namespace Tavo {

// Covers the screen with a texture whose opacity is alpha. FadeOut and FadeIn only set alpha, the
// timer and the direction; AdvanceFade then moves alpha and DrawCameraFade paints the result. A
// cross-fade reuses this path: it captures the screen, switches cameras at once and fades the
// captured picture away. Captures arrive later through callbacks, so these look their objects up
// again through handles, and a cross-fade also compares its request number.
const Engine::Texture* MainCamera::GetActualFadeTexture() const {
    if (tempFadeTexture_)
        return tempFadeTexture_;
    return defaultFadeTexture_ ? defaultFadeTexture_ : blackTexture_.get();
}

void MainCamera::SetFadeTexture(const Engine::Texture* texture) {
    tempFadeTexture_ = texture;
}

void MainCamera::SetDefaultFadeTexture(const Engine::Texture* texture) {
    defaultFadeTexture_ = texture;
}

// Null leaves the current one-off texture in place, so one set earlier through SetFadeTexture is
// still used by a plain FadeOut.
void MainCamera::ChooseFadeTexture(const Engine::Texture* tempTexture) {
    if (tempTexture)
        tempFadeTexture_ = tempTexture;
}

void MainCamera::FadeOut(float duration, bool forceCompleteTransition, CameraFadePauseBehaviour pause) {
    FadeOut(duration, nullptr, forceCompleteTransition, pause);
}

void MainCamera::FadeOut(float duration, const Engine::Texture* tempTexture, bool forceCompleteTransition,
                         CameraFadePauseBehaviour pause) {
    ChooseFadeTexture(tempTexture);
    // DrawCameraFade paints nothing at alpha 0, so a clear screen starts at 0.01.
    if (alpha <= 0.0f)
        alpha = 0.01f;
    // Written as a negated comparison so that NaN also completes at once, as zero and negative
    // durations do.
    if (!(duration > 0.0f) || (!forceCompleteTransition && alpha >= 1.0f)) {
        alpha = 1.0f;
        duration = 0.0f;
        fadeTimer = 0.0f;
    } else if (forceCompleteTransition) {
        alpha = 0.01f;
        fadeTimer = duration;
    } else {
        alpha = std::clamp(alpha, 0.0f, 1.0f);
        // Continues without a jump: at alpha 0.25 with a duration of 2 the timer starts at 1.5,
        // and AdvanceFade computes 1 - 1.5 / 2 = 0.25. This needs fadeDuration to stay the full 2.
        fadeTimer = (1.0f - alpha) * duration;
    }
    fadeDuration = duration;
    fadeType = FadeType::fadeOut;
    cameraFadePauseBehaviour = pause;
}

void MainCamera::FadeIn(float duration, bool forceCompleteTransition, CameraFadePauseBehaviour pause) {
    if (forceCompleteTransition && duration > 0.0f) {
        alpha = 1.0f;
        fadeTimer = duration;
    } else if (!forceCompleteTransition && duration > 0.0f && alpha > 0.0f) {
        // The mirrored case: alpha 0.5 with a duration of 2 leaves 1 second, and 1 / 2 gives 0.5
        // again.
        fadeTimer = alpha * duration;
    } else {
        // Reached with no positive duration, or when a non-forced fade-in finds the screen already
        // clear. The one-off texture is dropped with it.
        alpha = 0.0f;
        duration = 0.0f;
        fadeTimer = 0.0f;
        tempFadeTexture_ = nullptr;
    }
    fadeDuration = duration;
    fadeType = FadeType::fadeIn;
    cameraFadePauseBehaviour = pause;
}

bool MainCamera::isFading() const {
    return (fadeType == FadeType::fadeOut && alpha < 1.0f) || (fadeType == FadeType::fadeIn && alpha > 0.0f);
}

void MainCamera::AdvanceFade() {
    if (fadeTimer <= 0.0f || overlayFrames > 0)
        return;
    // Continue uses unscaled time, so the fade goes on even when the time scale is 0.
    const double step = cameraFadePauseBehaviour == CameraFadePauseBehaviour::Continue
                            ? Engine::Time::UnscaledDeltaTime()
                            : Engine::Time::DeltaTime();
    fadeTimer -= static_cast<float>(step);
    if (fadeTimer > 0.0f && fadeDuration > 0.0f) {
        // The share is the part still to run: 0.5 seconds left of 2 is 0.25, giving alpha 0.75 for
        // a fade-out and 0.25 for a fade-in.
        const float share = fadeTimer / fadeDuration;
        alpha = std::clamp(fadeType == FadeType::fadeOut ? 1.0f - share : share, 0.0f, 1.0f);
        return;
    }
    fadeDuration = 0.0f;
    fadeTimer = 0.0f;
    alpha = fadeType == FadeType::fadeOut ? 1.0f : 0.0f;
    // The captured picture is needed only until its fade-in ends, so it is released here.
    if (isCrossfading) {
        isCrossfading = false;
        crossfadeTexture_.reset();
    }
}

void MainCamera::DrawCameraFade() {
    const float depth = static_cast<float>(drawDepth);
    // The timeline's fade takes precedence over everything below, including the forced overlay.
    if (timelineFadeOverride) {
        Engine::ImmediateDraw::DrawFullScreen(timelineFadeTexture, Engine::Color(1, 1, 1, timelineFadeWeight),
                                              depth);
        return;
    }
    const Engine::Texture* texture = GetActualFadeTexture();
    if (overlayFrames >= 1 && renderFading) {
        Engine::ImmediateDraw::DrawFullScreen(texture, Engine::Color::White(), depth);
        return;
    }
    if (alpha <= 0.0f) {
        // AdvanceFade does not drop the one-off texture when a fade-in ends; it happens here, on
        // the first draw with a clear screen and no timer running.
        if (tempFadeTexture_ && fadeTimer <= 0.0f)
            tempFadeTexture_ = nullptr;
        return;
    }
    // Hide skips the drawing but keeps alpha and the timer, so the fade reappears after the pause.
    // Cancel clears it for good, and Continue falls through and draws.
    if (IsPaused()) {
        if (cameraFadePauseBehaviour == CameraFadePauseBehaviour::Hide)
            return;
        if (cameraFadePauseBehaviour == CameraFadePauseBehaviour::Cancel) {
            FadeIn(0.0f, true, CameraFadePauseBehaviour::Cancel);
            return;
        }
    }
    const Engine::Color tint(1, 1, 1, alpha);
    // The cross-fade picture is drawn whatever renderFading says; that switch governs ordinary
    // fades and the forced overlay.
    if (isCrossfading) {
        if (!crossfadeTexture_) {
            TavoDebug::LogWarning("Cannot crossfade as the crossfade texture was not succesfully generated.",
                                  &GetSceneObject());
            return;
        }
        Engine::ImmediateDraw::DrawFullScreen(crossfadeTexture_.get(), tint, depth);
        return;
    }
    if (renderFading)
        Engine::ImmediateDraw::DrawFullScreen(texture, tint, depth);
}

void MainCamera::TakeOverlayScreenshot() {
    Engine::RenderSystem* render = Engine::RenderSystem::Current();
    if (!render) {
        FadeOut(0.0f, true, CameraFadePauseBehaviour::Cancel);
        return;
    }
    Engine::Handle<MainCamera> self(this);
    render->GetScreenCapture().RequestCapture(
        [self](std::unique_ptr<Engine::Texture> capture) {
            MainCamera* camera = self.Get();
            if (!camera || !capture)
                return;
            camera->overlayTexture_ = std::move(capture);
            // This is a bare pointer into overlayTexture_, so both must be replaced together, or
            // it would point at a freed texture.
            camera->tempFadeTexture_ = camera->overlayTexture_.get();
            if (SceneChanger* changer = KickStarter::sceneChanger())
                changer->SetTransitionTexture(camera->overlayTexture_);
            camera->FadeOut(0.0f, true, CameraFadePauseBehaviour::Cancel);
        },
        "OverlayTexture");
}

void MainCamera::Crossfade(float duration, _Camera* camera) {
    if (!camera)
        return;
    // A second call before the first capture arrives raises the number, so the first callback
    // finds a mismatch and only the newest request takes effect.
    const std::uint64_t request = ++crossfadeRequest_;
    crossfadePending_ = true;
    Engine::RenderSystem* render = Engine::RenderSystem::Current();
    if (!render) {
        FinishCrossfade(nullptr, duration, camera);
        return;
    }
    Engine::Handle<MainCamera> self(this);
    Engine::Handle<_Camera> target(camera);
    render->GetScreenCapture().RequestCapture(
        [self, target, request, duration](std::unique_ptr<Engine::Texture> capture) {
            MainCamera* main = self.Get();
            if (!main || main->crossfadeRequest_ != request || !main->crossfadePending_)
                return;
            // The target may have been destroyed while the capture was pending; FinishCrossfade
            // then gets null and switches nothing.
            main->FinishCrossfade(std::move(capture), duration, target.Get());
        },
        "CrossfadeTexture");
}

void MainCamera::FinishCrossfade(std::unique_ptr<Engine::Texture> capture, float duration, _Camera* camera) {
    crossfadePending_ = false;
    if (!camera)
        return;
    if (!capture) {
        TavoDebug::LogWarning("Cannot crossfade as the crossfade texture was not succesfully generated.",
                              &GetSceneObject());
        // Without a picture the switch still happens, as a plain cut.
        SetGameCamera(camera, 0.0f, MoveMethod::Linear, nullptr, false, true);
        return;
    }
    crossfadeTexture_ = std::move(capture);
    mainCameraMode = MainCameraMode::NormalSnap;
    transitionDuration = 0.0f;
    transitionTimer = 0.0f;
    SetGameCamera(camera, 0.0f, MoveMethod::Linear, nullptr, false, true);
    // The picture starts opaque over the new view: with a duration of 3, alpha runs from 1 to 0 in
    // 3 seconds.
    isCrossfading = true;
    FadeOut(0.0f, true, CameraFadePauseBehaviour::Cancel);
    FadeIn(duration, true, CameraFadePauseBehaviour::Cancel);
}

void MainCamera::StopCrossfade() {
    const bool active = crossfadePending_ || isCrossfading;
    crossfadePending_ = false;
    ++crossfadeRequest_;
    // The request number is raised regardless, but alpha is cleared only if a cross-fade was
    // pending or running. Otherwise every timed camera switch would wipe out an ordinary fade.
    if (!active)
        return;
    isCrossfading = false;
    alpha = 0.0f;
    fadeTimer = 0.0f;
    fadeDuration = 0.0f;
    crossfadeTexture_.reset();
}

}  // namespace Tavo
