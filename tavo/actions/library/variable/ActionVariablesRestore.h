#pragma once
// ActionVariablesRestore ("Variable: Variables Restore"): every run resets each global variable to its
// backed-up integer and float values; the first run then waits the default pause, the second finishes.
//
//     {"type": "ActionVariablesRestore", "parameterID": -1}

#include "tavo/actions/Action.h"

namespace Tavo {

class ActionVariablesRestore final : public Action {
public:
    int parameterID = -1;

    ActionVariablesRestore();

    float Run() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Tavo
