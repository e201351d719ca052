#pragma once
// ActionRandomCheck ("Variable: Check random number"): follows one of its outputs at random, each
// equally likely. With `disallowSuccessive` (and more than one output) the same output is never
// taken twice in a row; the previous output is read from an Integer variable with
// `saveToVariable`, and otherwise (or when that variable is missing, with a warning) from
// `ownVarValue`. The output taken is remembered in `ownVarValue` and, with `saveToVariable`,
// stored in the variable. An Action with no outputs stops the list with a warning.
//
//     {"type": "ActionRandomCheck", "disallowSuccessive": true, "saveToVariable": false,
//      "endings": [{"resultAction": "Skip", "skipAction": 1}, {"resultAction": "Skip", "skipAction": 3}]}

#include "tavo/actions/library/variable/ActionCheckMultipleVariable.h"

namespace Tavo {

class ActionRandomCheck final : public ActionCheckMultipleVariable {
public:
    bool disallowSuccessive = false;
    bool saveToVariable = true;
    int ownVarValue = -1;  // the output taken last; -1 before the first

    ActionRandomCheck();

    ActionEnd End(const ActionSequence& actions) override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    // A random output other than the previous one, which is then recorded.
    int DrawNotSuccessive(int outputs);
};

}  // namespace Tavo
