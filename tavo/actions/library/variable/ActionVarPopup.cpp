/*
 * Turns the value of a PopUp variable straight into an output number, so a value of 2 takes the
 * third output.
 */
#include "tavo/actions/library/variable/ActionVarPopup.h"

#include "tavo/variables/GVar.h"

namespace Tavo {

ActionVarPopup::ActionVarPopup() {
    category = ActionCategory::Variable;
    title = "Pop Up switch";
    description =
        "Uses the value of a Pop Up Variable to determine which Action is run next. An output "
        "exists for each possible value.";
}

ActionEnd ActionVarPopup::End(const ActionSequence& actions) {
    const GVar* variable =
        VariableOfType(*this, runtimeVariable_, VariableType::PopUp,
                       "Variable: Pop Up switch Action is referencing a Variable that does not exist!",
                       "Variable: Pop Up switch Action is referencing a Variable that is not a PopUp!");
    // VariableOfType returns null both for a missing variable and for one of another type, having
    // been given a separate warning for each, so one test covers both.
    if (!variable || CountOutputs() == 0)
        return GenerateStopActionEnd();
    return ProcessResult(variable->IntegerValue(), actions);
}

}  // namespace Tavo
