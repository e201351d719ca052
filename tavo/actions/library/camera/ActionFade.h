#pragma once
// ActionFade ("Camera: Fade"): fades the screen in or out over fadeSpeed seconds (default 0.5; a
// Float parameter may supply it), or at once with isInstant. A fade-out may use a one-off texture
// (setTexture with tempTexture, or a texture parameter); the default texture is black. Any camera
// cross-fade is stopped first. With willWait the list waits until the fade has finished. Skipping
// does the same fade with a duration of 0.
//
//     {"type": "ActionFade", "fadeType": "fadeOut", "fadeSpeed": 1, "willWait": true}
//
// Fields also: "forceCompleteTransition" (default true: start from clear / covered rather than from
// the current alpha), "cameraFadePauseBehaviour" (default "Cancel").

#include "engine/render/Texture.h"
#include "tavo/actions/Action.h"
#include "tavo/camera/CameraEnums.h"
#include "tavo/kernel/FadeType.h"

namespace Tavo {

class ActionFade final : public Action {
public:
    FadeType fadeType = FadeType::fadeIn;
    bool isInstant = false;
    float fadeSpeed = 0.5f;
    int parameterID = -1;
    bool setTexture = false;
    Engine::AssetRef<Engine::Texture> tempTexture;
    int tempTextureParameterID = -1;
    bool forceCompleteTransition = true;
    CameraFadePauseBehaviour cameraFadePauseBehaviour = CameraFadePauseBehaviour::Cancel;

    ActionFade();
    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void Skip() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    void StartFade(float duration);

    float runtimeFadeSpeed_ = 0.5f;
    Engine::Texture* runtimeTempTexture_ = nullptr;
};

}  // namespace Tavo
