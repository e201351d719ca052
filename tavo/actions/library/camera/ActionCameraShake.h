#pragma once
// ActionCameraShake ("Camera: Shake"): shakes the main camera for `duration` seconds (default 1,
// never below 0; a Float parameter may supply it) with `cameraShakeEffect` (default
// TranslateAndRotate). The authored intensity (an Integer parameter may supply it) is divided by
// 33 for a two-dimensional game camera and by 67 otherwise. With willWait the list waits for the
// shake. Skipping stops any shake.
//
//     {"type": "ActionCameraShake", "shakeIntensity": 3, "duration": 0.8, "cameraShakeEffect": "Translate"}

#include "tavo/actions/Action.h"
#include "tavo/camera/CameraEnums.h"

namespace Tavo {

class ActionCameraShake final : public Action {
public:
    int shakeIntensity = 1;
    int shakeIntensityParameterID = -1;
    float duration = 1.0f;
    int durationParameterID = -1;
    CameraShakeEffect cameraShakeEffect = CameraShakeEffect::TranslateAndRotate;

    ActionCameraShake();
    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void Skip() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

    // The intensity the main camera receives for an authored one.
    static float MainCameraIntensity(int authored, bool attachedIs2D);

private:
    int runtimeShakeIntensity_ = 1;
    float runtimeDuration_ = 1.0f;
};

}  // namespace Tavo
