#pragma once
// ActionPause ("Engine: Wait"): waits timeToPause seconds of game time (a Float parameter may
// supply it); 0 continues at once, a negative value waits one frame. Skipping does not wait.
//
//     {"type": "ActionPause", "timeToPause": 1.5}

#include "tavo/actions/Action.h"

namespace Tavo {

class ActionPause final : public Action {
public:
    float timeToPause = 0.0f;
    int parameterID = -1;

    ActionPause();

    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void Skip() override {}
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    float runtimeTimeToPause_ = 0.0f;
};

}  // namespace Tavo
