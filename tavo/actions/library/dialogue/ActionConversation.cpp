/*
 * Opens a conversation from an action list and, when the endings stand for the options, picks the
 * ending that matches the player's choice. Run() and End() communicate through the conversation's
 * lastOption: -1 means no choice is pending, and 0 or more is the index of the chosen option. The
 * list therefore reaches this Action twice, once to show the options and once to follow the
 * choice.
 */
#include "tavo/actions/library/dialogue/ActionConversation.h"

#include "tavo/actions/ActionListManager.h"
#include "tavo/kernel/KickStarter.h"

namespace Tavo {

ActionConversation::ActionConversation() {
    category = ActionCategory::Dialogue;
    title = "Start conversation";
    description =
        "Enters Conversation mode, and displays the available dialogue options in a specified conversation.";
    willWait = true;
}

void ActionConversation::AssignValues(ParameterList* parameters) {
    runtimeConversation_ = AssignFile<Conversation>(parameters, parameterID, constantID, conversation.Get());
}

float ActionConversation::Run() {
    Conversation* target = runtimeConversation_.Get();
    isRunning = false;
    if (!target)
        return 0.0f;
    ActionListManager* lists = KickStarter::actionListManager();
    if (overrideOptions) {
        // A pending choice means the options have already been shown, so Interact() must not open
        // them again; End() then reads the choice.
        if (target->lastOption >= 0) {
            // Resumed after a choice: go on from the chosen option's ending.
            if (lists)
                lists->ignoreNextConversationSkip = true;
            return 0.0f;
        }
        if (lists)
            lists->ignoreNextConversationSkip = false;
    }
    target->Interact(GetRunningList(), this);
    return 0.0f;
}

// The flag spares one skip only: it is cleared here, and the next skip runs the conversation as
// usual.
void ActionConversation::Skip() {
    ActionListManager* lists = KickStarter::actionListManager();
    if (lists && lists->ignoreNextConversationSkip) {
        lists->ignoreNextConversationSkip = false;
        return;
    }
    Run();
}

ActionEnd ActionConversation::End(const ActionSequence& actions) {
    Conversation* target = runtimeConversation_.Get();
    // The choice is read and cleared together, so a later run shows the options afresh. With two
    // endings, choice 1 follows the second one, while choice 2 is out of range and stops the list.
    const int chosen = target ? target->lastOption : -1;
    if (target)
        target->lastOption = -1;
    if (overrideOptions && chosen >= 0 && chosen < static_cast<int>(endings.size()))
        return ProcessResult(chosen, actions);
    return GenerateStopActionEnd();
}

void ActionConversation::VisitFields(Engine::FieldVisitor& v) {
    ActionCheckMultiple::VisitFields(v);
    v.Field("parameterID", parameterID);
    v.Field("constantID", constantID);
    v.Field("conversation", conversation);
    v.Field("overrideOptions", overrideOptions);
}

}  // namespace Tavo
