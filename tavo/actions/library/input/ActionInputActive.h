#pragma once
// ActionInputActive ("Input: Toggle active"): enables or disables one of the settings' active
// inputs (named buttons that run an action list), found by its ID. An input without an input name
// cannot be enabled. Instant.
//
//     {"type": "ActionInputActive", "activeInputID": 2, "newState": false}

#include "tavo/actions/Action.h"

namespace Tavo {

class ActionInputActive final : public Action {
public:
    int activeInputID = 0;
    bool newState = false;

    ActionInputActive();

    float Run() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Tavo
