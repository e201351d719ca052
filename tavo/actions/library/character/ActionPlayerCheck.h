#pragma once
// ActionPlayerCheck ("Player: Check"): true when there is an active player and its ID is playerID.
//
//     {"type": "ActionPlayerCheck", "playerID": 0, "resultActionFail": "Stop"}
//
// Fields: "playerID" (0), "playerIDParameterID" (-1, an integer parameter that gives the ID).

#include "tavo/actions/ActionCheck.h"

namespace Tavo {

class ActionPlayerCheck : public ActionCheck {
public:
    int playerID = 0;
    int playerIDParameterID = -1;

    ActionPlayerCheck();

    void AssignValues(ParameterList* parameters) override;
    bool CheckCondition() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    int runtimePlayerID_ = 0;
};

}  // namespace Tavo
