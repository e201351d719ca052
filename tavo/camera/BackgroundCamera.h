#pragma once
// BackgroundCamera: the camera that draws background images (objects on the settings'
// backgroundImageLayer) behind the scene. It keeps the main camera's viewport: it takes it when
// created and again whenever the main camera's viewport changes (it registers with the main loop
// while enabled).

#include "engine/core/Component.h"
#include "tavo/kernel/services/CameraServices.h"

namespace Tavo {

class BackgroundCamera final : public Engine::Component, public IBackgroundCamera {
public:
    void MatchMainCameraViewport() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tavo
