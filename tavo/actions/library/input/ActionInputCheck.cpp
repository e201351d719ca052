/*
 * Tests a button, an axis or a recent click as a condition in an action list. AssignValues settles
 * the input name, Run puts off the test by one pause, and CheckCondition then asks the input
 * service according to checkType. The isRunning flag tells Run's first call from its second.
 */
#include "tavo/actions/library/input/ActionInputCheck.h"

#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/services/InteractionServices.h"

namespace Tavo {

ActionInputCheck::ActionInputCheck() {
    category = ActionCategory::Input;
    title = "Check";
    description =
        "Tests whether a named button is held, a named axis has a value, or the player has just tapped.";
}

void ActionInputCheck::AssignValues(ParameterList* parameters) {
    runtimeInputName_ = AssignString(parameters, parameterID, inputName);
}

float ActionInputCheck::Run() {
    // The test is taken in the next frame, so input of the frame that started the check counts.
    if (!isRunning) {
        isRunning = true;
        return defaultPauseTime;
    }
    isRunning = false;
    return 0.0f;
}

bool ActionInputCheck::CheckCondition() {
    auto* input = KickStarter::playerInput<IInputControl>();
    if (!input) {
        LogWarning("Cannot check the input: no PlayerInput was found.");
        return false;
    }
    switch (checkType) {
        case InputCheckType::Button:
            // An empty name gives false before the service is asked about it.
            return !runtimeInputName_.empty() && input->InputGetButton(runtimeInputName_);
        case InputCheckType::Axis:
            return CompareFloats(input->InputGetAxis(runtimeInputName_), axisCondition, axisValue);
        case InputCheckType::SingleTapOrClick:
            // The argument picks the kind of click: false for a single one, true for a double one.
            // The input name and axis fields play no part in either case.
            return input->ClickedRecently(false);
        case InputCheckType::DoubleTapOrClick:
            return input->ClickedRecently(true);
    }
    // Reached only when checkType holds a number outside the four cases, since each of them
    // returns.
    return false;
}

void ActionInputCheck::VisitFields(Engine::FieldVisitor& v) {
    ActionCheck::VisitFields(v);
    v.Field("checkType", checkType);
    v.Field("inputName", inputName);
    v.Field("parameterID", parameterID);
    v.Field("axisCondition", axisCondition);
    v.Field("axisValue", axisValue);
}

}  // namespace Tavo

namespace Engine {
// The numbers must stay in step with the values of InputCheckType.
std::span<const EnumName> EnumTraits<Tavo::InputCheckType>::Names() {
    static constexpr EnumName names[] = {
        {0, "Button"}, {1, "Axis"}, {2, "SingleTapOrClick"}, {3, "DoubleTapOrClick"}};
    return names;
}
}  // namespace Engine
