/*
 * Steps through the outputs, one for each run, and follows the one whose turn it is. End counts
 * the outputs, then takes the position from the Action's own counter or from an Integer variable,
 * and either way the next position is stored before the current output is followed.
 */
#include "tavo/actions/library/variable/ActionVarSequence.h"

#include <algorithm>
#include <string>

#include "tavo/variables/GVar.h"

namespace Tavo {

ActionVarSequence::ActionVarSequence() {
    category = ActionCategory::Variable;
    title = "Run sequence";
    description =
        "Uses the number of times run to determine which Action is run next. Each time the "
        "Action is run, the next output is taken.";
}

ActionEnd ActionVarSequence::End(const ActionSequence& actions) {
    const int outputs = CountOutputs();
    // Must come before the position is advanced: with no outputs and no looping, NextOwnOutput
    // would store -1.
    if (outputs == 0)
        return GenerateStopActionEnd();
    const int output = saveToVariable ? NextSavedOutput(outputs) : NextOwnOutput(outputs);
    if (output < 0)
        return GenerateStopActionEnd();
    return ProcessResult(output, actions);
}

int ActionVarSequence::NextOwnOutput(int outputs) {
    const int output = ownVarValue;
    // With 3 outputs the stored position goes 0, 1, 2, and then back to 0 when looping or stays at
    // 2 when not.
    ownVarValue = output + 1 >= outputs ? (doLoop ? 0 : outputs - 1) : output + 1;
    return output;
}

int ActionVarSequence::NextSavedOutput(int outputs) {
    const std::string warning =
        "'Variable: Run sequence' Action is referencing a Variable that does not exist or is not an Integer!";
    // The same text is passed twice because it covers both the missing variable and the wrong
    // type.
    GVar* variable = VariableOfType(*this, runtimeVariable_, VariableType::Integer, warning, warning);
    if (!variable)
        return -1;
    // The stored value counts outputs from 1; anything below that means the first.
    const int value = std::max(variable->IntegerValue(), 1);
    // With 3 outputs, a stored 0 is read as 1, returns output 0 and stores 2. A stored 3 returns
    // output 2 and stores 1 when looping, or 3 again when not.
    const int next = value >= outputs ? (doLoop ? 1 : outputs) : value + 1;
    variable->SetIntegerValue(next);
    runtimeVariable_.Upload();
    return value - 1;
}

void ActionVarSequence::VisitFields(Engine::FieldVisitor& v) {
    ActionCheckMultipleVariable::VisitFields(v);
    v.Field("doLoop", doLoop);
    v.Field("saveToVariable", saveToVariable);
    // The position is visited along with the settings, so it is part of the Action's data.
    v.Field("ownVarValue", ownVarValue);
}

}  // namespace Tavo
