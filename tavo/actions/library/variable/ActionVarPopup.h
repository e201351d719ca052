#pragma once
// ActionVarPopup ("Variable: Pop Up switch"): follows the output whose number is the value of a
// PopUp variable (its first output for the first label, and so on). A variable that is missing or
// not a PopUp, or an Action with no outputs, stops the list with a warning; a value without an
// output stops it with the missing-socket warning.
//
//     {"type": "ActionVarPopup", "location": "Global", "variableID": 5,
//      "endings": [{"resultAction": "Skip", "skipAction": 2}, {"resultAction": "Skip", "skipAction": 4},
//                  {"resultAction": "Stop"}]}

#include "tavo/actions/library/variable/ActionCheckMultipleVariable.h"

namespace Tavo {

class ActionVarPopup final : public ActionCheckMultipleVariable {
public:
    ActionVarPopup();

    ActionEnd End(const ActionSequence& actions) override;
};

}  // namespace Tavo
