#pragma once
// ActionCameraSplit ("Camera: Split-screen"): shows two game cameras at once, side by side
// (Vertical) or one above the other (Horizontal), or camera 2 in a box over camera 1 (Overlay, in
// overlayRect, relative and centred on its x and y). Any split is removed first; turnOff only
// removes it. When the amounts add up to more than 1 the second is cut to 1 - the first. The main
// camera (the one that takes taps) is camera 1 with mainIsTopLeft, camera 2 otherwise.
//
//     {"type": "ActionCameraSplit", "cam1": "Cameras/Left", "cam2": "Cameras/Right", "orientation":
//     "Vertical",
//      "splitAmount1": 0.5, "splitAmount2": 0.5, "mainIsTopLeft": true}

#include "engine/math/Rect.h"
#include "tavo/actions/Action.h"
#include "tavo/camera/CameraEnums.h"

namespace Tavo {

class _Camera;

class ActionCameraSplit final : public Action {
public:
    int parameterID1 = -1;
    int parameterID2 = -1;
    int constantID1 = 0;
    int constantID2 = 0;
    Engine::Handle<_Camera> cam1;
    Engine::Handle<_Camera> cam2;
    float splitAmount1 = 0.49f;
    float splitAmount2 = 0.49f;
    Engine::Rect overlayRect{0.5f, 0.5f, 0.5f, 0.5f};
    bool turnOff = false;
    CameraSplitOrientation orientation = CameraSplitOrientation::Horizontal;
    bool mainIsTopLeft = true;

    ActionCameraSplit();
    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    _Camera* runtimeCam1_ = nullptr;
    _Camera* runtimeCam2_ = nullptr;
};

}  // namespace Tavo
