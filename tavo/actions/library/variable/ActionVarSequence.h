#pragma once
// ActionVarSequence ("Variable: Run sequence"): takes its outputs one after the other, one per
// run. Where it is in the sequence is kept either in the Action itself (`ownVarValue`, the next
// output, from 0) or, with `saveToVariable`, in an Integer variable that holds the next output
// counted from 1 (a value below 2 means the first output). After the last output the sequence
// starts again with `doLoop`, and otherwise repeats the last output.
//
// With `saveToVariable`, a variable that is missing or not an Integer stops the list with a
// warning; so does an Action with no outputs.
//
//     {"type": "ActionVarSequence", "saveToVariable": false, "doLoop": true,
//      "endings": [{"resultAction": "Skip", "skipAction": 1}, {"resultAction": "Skip", "skipAction": 3}]}

#include "tavo/actions/library/variable/ActionCheckMultipleVariable.h"

namespace Tavo {

class ActionVarSequence final : public ActionCheckMultipleVariable {
public:
    bool doLoop = false;
    bool saveToVariable = true;
    int ownVarValue = 0;  // the next output when the position is not saved to a variable

    ActionVarSequence();

    ActionEnd End(const ActionSequence& actions) override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    int NextOwnOutput(int outputs);
    // -1 (the list stops) when the variable cannot be used.
    int NextSavedOutput(int outputs);
};

}  // namespace Tavo
