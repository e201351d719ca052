#pragma once
// ActionCameraCrossfade ("Camera: Crossfade"): dissolves the screen from the current game camera's
// view into a new one's over transitionTime seconds (a Float parameter may supply it). The new
// camera is linkedCamera, the one with constantID or a parameter, or with returnToLast the last
// gameplay camera. With willWait the list waits for the dissolve. Skipping switches at once.
//
//     {"type": "ActionCameraCrossfade", "linkedCamera": "Cameras/Far", "transitionTime": 1, "willWait": true}

#include "tavo/actions/Action.h"

namespace Tavo {

class _Camera;

class ActionCameraCrossfade final : public Action {
public:
    int parameterID = -1;
    int constantID = 0;
    Engine::Handle<_Camera> linkedCamera;
    float transitionTime = 0.0f;
    int transitionTimeParameterID = -1;
    bool returnToLast = false;

    ActionCameraCrossfade();
    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void Skip() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    _Camera* runtimeLinkedCamera_ = nullptr;
    float runtimeTransitionTime_ = 0.0f;
};

}  // namespace Tavo
