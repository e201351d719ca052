/*
 * Builds dialogue options and decides whether one may be offered. The constructors differ in how
 * they choose the ID and what follows the option, while CanShow combines the option's own switch
 * with what the player carries.
 */
#include "tavo/conversations/ButtonDialog.h"

#include "tavo/actions/ActionListAsset.h"
#include "tavo/actions/ListKinds.h"
#include "tavo/conversations/Conversation.h"
#include "tavo/inventory/RuntimeInventory.h"
#include "tavo/kernel/KickStarter.h"

namespace Tavo {

// The empty label replaces the default text. One pass finds the free ID because the input is
// ascending: 1, 2, 4 moves ID to 2, then 3, and 4 no longer matches.
ButtonDialog::ButtonDialog(const std::vector<int>& idArray) : label() {
    ID = 1;
    for (int existing : idArray) {
        if (ID == existing)
            ++ID;
    }
}

ButtonDialog::ButtonDialog(int id, std::string optionLabel, bool startsOn, DialogueOption* list,
                           bool endsConversation)
    : label(std::move(optionLabel)), isOn(startsOn), ID(id), dialogueOption(list) {
    conversationAction =
        endsConversation ? ConversationAction::Stop : ConversationAction::ReturnToConversation;
}

// Without a list or an explicit choice, the option ends the conversation.
ButtonDialog::ButtonDialog(int id, std::string optionLabel, bool startsOn)
    : label(std::move(optionLabel)), isOn(startsOn), ID(id) {
    conversationAction = ConversationAction::Stop;
}

// The lock plays no part here: a locked option is shown or hidden by the same tests.
bool ButtonDialog::CanShow() const {
    if (!isOn)
        return false;
    if (!linkToInventory)
        return true;
    const RuntimeInventory* inventory = KickStarter::runtimeInventory();
    return inventory && inventory->IsCarryingItem(linkedInventoryID);
}

void ButtonDialog::VisitFields(Engine::FieldVisitor& v) {
    v.Field("label", label);
    v.Field("lineID", lineID);
    v.Field("isOn", isOn);
    v.Field("isLocked", isLocked);
    v.Field("conversationAction", conversationAction);
    v.Field("newConversation", newConversation);
    v.Field("ID", ID);
    v.Field("hasBeenChosen", hasBeenChosen);
    v.Field("linkToInventory", linkToInventory);
    v.Field("linkedInventoryID", linkedInventoryID);
    v.Field("dialogueOption", dialogueOption);
    v.Field("assetFile", assetFile);
    v.Field("customScriptObject", customScriptObject);
    v.Field("customScriptFunction", customScriptFunction);
}

}  // namespace Tavo
