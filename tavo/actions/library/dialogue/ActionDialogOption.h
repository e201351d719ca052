#pragma once
// The Actions that change a conversation's options (the conversation from the constant ID or
// linkedConversation; without one they do nothing):
// - ActionDialogOption ("Dialogue: Toggle option"): the option with ID optionNumber + 1 is shown
//   (On), hidden (Off), shown and locked (OnForever) or hidden and locked (OffForever); a locked
//   option is left as it is.
// - ActionDialogOptionRename ("Dialogue: Rename option"): the option with ID optionID takes
//   newLabel and lineID.
// An option ID the conversation does not have is warned about.
//
//     {"type": "ActionDialogOption", "linkedConversation": "Questions", "switchType": "OffForever",
//      "optionNumber": 1}

#include <string>

#include "engine/core/Handle.h"
#include "tavo/actions/Action.h"
#include "tavo/conversations/Conversation.h"

namespace Tavo {

class ActionDialogOption final : public Action {
public:
    enum class SwitchType : int { On = 0, Off = 1, OnForever = 2, OffForever = 3 };

    SwitchType switchType = SwitchType::On;
    int optionNumber = 0;  // the option's ID - 1
    int constantID = 0;
    Engine::Handle<Conversation> linkedConversation;

    ActionDialogOption();
    float Run() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;
};

class ActionDialogOptionRename final : public Action {
public:
    int optionID = 0;
    std::string newLabel;
    int lineID = -1;
    int constantID = 0;
    Engine::Handle<Conversation> linkedConversation;

    ActionDialogOptionRename();
    float Run() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::ActionDialogOption::SwitchType> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
