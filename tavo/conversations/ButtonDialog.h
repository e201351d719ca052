#pragma once
// ButtonDialog: one dialogue option of a conversation, a plain record owned by its conversation.
//
//     {"ID": 1, "label": "犯行時刻は？", "isOn": true, "isLocked": false,
//      "conversationAction": "ReturnToConversation", "dialogueOption": "Options/Time",
//      "linkToInventory": false, "linkedInventoryID": 0}

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "tavo/actions/ActionList.h"
#include "tavo/actions/ActionListAsset.h"
#include "tavo/actions/ListKinds.h"
#include "tavo/conversations/ConversationEnums.h"

namespace Tavo {

class ActionListAsset;
class Conversation;
class DialogueOption;

struct ButtonDialog {
    std::string label = "(Not set)";
    int lineID = -1;
    bool isOn = true;
    bool isLocked = false;  // isOn may not be changed by the ordinary switches
    ConversationAction conversationAction = ConversationAction::ReturnToConversation;
    Engine::Handle<Conversation> newConversation;
    int ID = 1;  // unique within the conversation
    bool hasBeenChosen = false;
    bool linkToInventory = false;  // offered only while the player carries linkedInventoryID
    int linkedInventoryID = 0;
    Engine::Handle<DialogueOption> dialogueOption;           // source InScene
    Engine::AssetRef<ActionListAsset> assetFile;             // source AssetFile
    Engine::Handle<Engine::SceneObject> customScriptObject;  // source CustomScript
    std::string customScriptFunction;

    ButtonDialog() = default;
    // A new option with the lowest free ID of at least 1 (`idArray` sorted ascending) and no label.
    explicit ButtonDialog(const std::vector<int>& idArray);
    // Ends the conversation (Stop) when endsConversation is set, else returns to it.
    ButtonDialog(int id, std::string optionLabel, bool startsOn, DialogueOption* list, bool endsConversation);
    ButtonDialog(int id, std::string optionLabel, bool startsOn);

    // On, and, when linked to an item, the item is carried (false without an inventory).
    bool CanShow() const;

    void VisitFields(Engine::FieldVisitor& visitor);
};

}  // namespace Tavo
