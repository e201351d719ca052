/*
 * Draws an output index and passes it to ProcessResult, which turns it into the list's next step.
 * A plain draw neither reads nor records the previous output; only DrawNotSuccessive does.
 */
#include "tavo/actions/library/variable/ActionRandomCheck.h"

#include "engine/math/Random.h"
#include "tavo/variables/GVar.h"

namespace Tavo {

ActionRandomCheck::ActionRandomCheck() {
    category = ActionCategory::Variable;
    title = "Check random number";
    description =
        "Picks one of its outputs at random, each equally likely. It can be set to never pick "
        "the same output twice in a row.";
}

ActionEnd ActionRandomCheck::End(const ActionSequence& actions) {
    const int outputs = CountOutputs();
    if (outputs == 0)
        return GenerateStopActionEnd();
    // The test for more than one output matters: with a single output that was also the previous
    // one, the redraw loop would never end.
    const int output = outputs > 1 && disallowSuccessive ? DrawNotSuccessive(outputs)
                                                         : Engine::Random::Global().Range(0, outputs);
    return ProcessResult(output, actions);
}

int ActionRandomCheck::DrawNotSuccessive(int outputs) {
    GVar* variable = saveToVariable
                         ? VariableOfType(*this, runtimeVariable_, VariableType::Integer,
                                          "No Integer variable found!", "No Integer variable found!")
                         : nullptr;
    // A previous value of -1, or one beyond the outputs, matches no draw, so the first draw
    // stands.
    const int previous = variable ? variable->IntegerValue() : ownVarValue;
    // With two or more outputs each draw has at most an even chance of repeating, so this ends quickly.
    int output = Engine::Random::Global().Range(0, outputs);
    // With 3 outputs and 1 as the previous one, a draw of 1 is thrown away and a following 2 is
    // kept and recorded.
    while (output == previous)
        output = Engine::Random::Global().Range(0, outputs);
    // Kept up to date even when a variable is used, so it can stand in if that variable is not
    // found on a later run.
    ownVarValue = output;
    if (variable) {
        variable->SetIntegerValue(output);
        runtimeVariable_.Upload();
    }
    return output;
}

void ActionRandomCheck::VisitFields(Engine::FieldVisitor& v) {
    ActionCheckMultipleVariable::VisitFields(v);
    v.Field("disallowSuccessive", disallowSuccessive);
    v.Field("saveToVariable", saveToVariable);
    v.Field("ownVarValue", ownVarValue);
}

}  // namespace Tavo
