// MainCamera: the overrides of the timeline's camera and fade tracks.

#include "tavo/camera/MainCamera.h"

namespace Tavo {

// Shows the mix of two cameras, or of the main camera's own view and toCamera when fromCamera is
// null. With both null the override ends, which is how a frame without a counting clip gives the
// view back.
void MainCamera::SetTimelineOverride(_Camera* fromCamera, _Camera* toCamera, float weight, float shake) {
    // The own view must be captured before any timeline data is applied, since the last line mixes
    // from it.
    if (!currentFrameCameraData)
        currentFrameCameraData = OwnView();
    timelineOverride = true;
    if (shake > 0.0f) {
        shakeEffect = CameraShakeEffect::TranslateAndRotate;
        shakeIntensity = shake * 0.2f;
        // The timeline holds the intensity itself; the main camera's own decay must not lower it.
        shakeStartIntensity = shakeIntensity;
        shakeDuration = 0.0f;
    } else {
        shakeIntensity = 0.0f;
    }
    if (fromCamera) {
        const GameCameraData from = GameCameraData::FromGameCamera(*fromCamera);
        // Without a second camera the view is mixed with itself, so the weight has no effect.
        const GameCameraData to = toCamera ? GameCameraData::FromGameCamera(*toCamera) : from;
        ApplyCameraData(from.CreateMix(to, weight));
        return;
    }
    if (!toCamera) {
        shakeIntensity = 0.0f;
        timelineOverride = false;
        return;
    }
    ApplyCameraData(currentFrameCameraData->CreateMix(GameCameraData::FromGameCamera(*toCamera), weight));
}

void MainCamera::ReleaseTimelineOverride() {
    shakeIntensity = 0.0f;
    timelineOverride = false;
}

void MainCamera::SetTimelineFadeOverride(const Engine::Texture* texture, float weight) {
    // Only the flag is cleared; the stored texture and weight stay as they were and count again
    // once a texture is set.
    if (!texture) {
        timelineFadeOverride = false;
        return;
    }
    timelineFadeTexture = texture;
    timelineFadeWeight = weight;
    timelineFadeOverride = true;
}

}  // namespace Tavo
