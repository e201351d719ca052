#pragma once
// BackgroundImage: marks a picture drawn behind the scene by the background camera. While enabled
// it is listed in the main loop's registry of background images. The background camera draws only
// the settings' backgroundImageLayer, so an image on another layer is reported once, on waking,
// and stays where it is (the main camera still draws it with the rest of the scene).
//
//     {"type": "BackgroundImage"}

#include "engine/core/Component.h"
#include "tavo/kernel/services/CameraServices.h"

namespace Tavo {

class BackgroundImage final : public Engine::Component, public IBackgroundImage {
public:
    // True when its object lies on the settings' background image layer (false without settings).
    bool IsOnBackgroundLayer() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tavo
