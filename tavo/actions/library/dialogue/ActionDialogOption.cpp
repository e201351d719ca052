/*
 * Changes one option of a conversation, either its shown and locked state or its label and line
 * ID. Both Actions first pass through DialogOptionTarget(), which finds the conversation and
 * checks that the option exists, so the change itself is made only on a valid pair. Each finishes
 * in a single call, whether or not anything was changed.
 */
#include "tavo/actions/library/dialogue/ActionDialogOption.h"

namespace Tavo {

namespace {

// The field is turned into its scene object so that it can serve as the fallback for the constant
// ID, and the Conversation is then looked up on whichever object results. Null is returned, after
// a warning, when there is no conversation or no such option; callers need only test the pointer.
Conversation* DialogOptionTarget(const Action& action, int constantID, Conversation* field, int optionID) {
    Engine::SceneObject* object = Action::AssignFile(constantID, field ? &field->GetSceneObject() : nullptr);
    Conversation* conversation = object ? object->GetComponent<Conversation>() : nullptr;
    if (!conversation) {
        action.LogWarning("No conversation to change the option of.");
        return nullptr;
    }
    if (!conversation->GetOptionWithID(optionID)) {
        action.LogWarning("The conversation '" + conversation->GetSceneObject().GetName() +
                          "' has no option with ID " + std::to_string(optionID) + ".");
        return nullptr;
    }
    return conversation;
}

}  // namespace

ActionDialogOption::ActionDialogOption() {
    category = ActionCategory::Dialogue;
    title = "Toggle option";
    description = "Sets the display of a dialogue option. Can hide, show, and lock options.";
}

float ActionDialogOption::Run() {
    if (Conversation* conversation =
            DialogOptionTarget(*this, constantID, linkedConversation.Get(), optionNumber + 1)) {
        // The four switch types are split into two independent flags: OffForever gives on = false
        // and locked = true. An optionNumber of 1 addresses the option with ID 2.
        const bool on = switchType == SwitchType::On || switchType == SwitchType::OnForever;
        const bool locked = switchType == SwitchType::OnForever || switchType == SwitchType::OffForever;
        conversation->SetOptionState(optionNumber + 1, on, locked);
    }
    return 0.0f;
}

void ActionDialogOption::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("switchType", switchType);
    v.Field("optionNumber", optionNumber);
    v.Field("constantID", constantID);
    v.Field("linkedConversation", linkedConversation);
}

ActionDialogOptionRename::ActionDialogOptionRename() {
    category = ActionCategory::Dialogue;
    title = "Rename option";
    description = "Renames the label of a dialogue option.";
}

float ActionDialogOptionRename::Run() {
    // Here optionID is the option's ID itself, with no 1 added as in ActionDialogOption.
    if (Conversation* conversation =
            DialogOptionTarget(*this, constantID, linkedConversation.Get(), optionID))
        conversation->RenameOption(optionID, newLabel, lineID);
    return 0.0f;
}

void ActionDialogOptionRename::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("optionID", optionID);
    v.Field("newLabel", newLabel);
    v.Field("lineID", lineID);
    v.Field("constantID", constantID);
    v.Field("linkedConversation", linkedConversation);
}

}  // namespace Tavo

namespace Engine {
// The numbers must stay equal to the values of SwitchType in the header.
std::span<const EnumName> EnumTraits<Tavo::ActionDialogOption::SwitchType>::Names() {
    static constexpr EnumName names[] = {{0, "On"}, {1, "Off"}, {2, "OnForever"}, {3, "OffForever"}};
    return names;
}
}  // namespace Engine
