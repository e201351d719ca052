#pragma once
// ConversationOptionButtons: shows the options of the shown conversation on a row of buttons, a
// plain stand-in for the dialogue-list menu element of the menu system. Slot i is buttons[i] with
// its label labels[i]; slots beyond the showable options are hidden, and `panel` is shown only
// while a conversation shows its options. Each button's onClick calls "ChooseSlot" with its slot.
//
//     {"type": "ConversationOptionButtons", "panel": "Canvas/Options",
//      "buttons": ["Canvas/Options/Option1", …], "labels": ["Canvas/Options/Option1/Label", …]}

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace Tavo {

class Conversation;

class ConversationOptionButtons final : public Engine::Component {
public:
    Engine::Handle<Engine::SceneObject> panel;
    std::vector<Engine::Handle<Engine::SceneObject>> buttons;
    std::vector<Engine::Handle<Engine::Text>> labels;

    // Runs the option in that shown slot of the shown conversation (0-based).
    void ChooseSlot(int slot);

    ConversationOptionButtons();
    void Start() override;
    void LateUpdate() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Conversation* Shown() const;
    bool shown_ = true;
};

}  // namespace Tavo
