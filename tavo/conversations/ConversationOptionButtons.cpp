/*
 * Keeps a panel of buttons in step with the conversation that the dialog manager has active.
 * LateUpdate polls that conversation, switches the panel when one appears or goes, and refreshes
 * buttons and labels; ChooseSlot passes a slot back to it.
 */
#include "tavo/conversations/ConversationOptionButtons.h"

#include "engine/core/SceneObject.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "tavo/conversations/Conversation.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/speech/Dialog.h"

namespace Tavo {

ConversationOptionButtons::ConversationOptionButtons() {
    UsePasses(Engine::FramePass::LateUpdate);
}

Conversation* ConversationOptionButtons::Shown() const {
    Dialog* dialog = KickStarter::dialog();
    // Null without a dialog manager, and also when the active conversation is of another class.
    return dialog ? dynamic_cast<Conversation*>(dialog->GetActiveConversation()) : nullptr;
}

void ConversationOptionButtons::ChooseSlot(int slot) {
    if (Conversation* conversation = Shown())
        conversation->RunOption(slot);
}

void ConversationOptionButtons::Start() {
    if (Engine::SceneObject* object = panel.Get())
        object->SetActive(false);
    shown_ = false;
}

void ConversationOptionButtons::LateUpdate() {
    Conversation* conversation = Shown();
    // Acts only on a change, which is why Start must hide the panel and clear shown_ together.
    if ((conversation != nullptr) != shown_) {
        shown_ = conversation != nullptr;
        if (Engine::SceneObject* object = panel.Get())
            object->SetActive(shown_);
    }
    if (!conversation)
        return;
    const int count = conversation->GetCount();
    // With four buttons and a count of 2, buttons 0 and 1 are active and 2 and 3 are not. The
    // labels list may be shorter than buttons.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const bool used = static_cast<int>(i) < count;
        if (Engine::SceneObject* button = buttons[i].Get(); button && button->IsActiveSelf() != used)
            button->SetActive(used);
        if (!used || i >= labels.size())
            continue;
        if (Engine::Text* label = labels[i].Get()) {
            const std::string name = conversation->GetOptionName(static_cast<int>(i));
            if (label->text != name)
                label->SetText(name);
        }
    }
}

void ConversationOptionButtons::VisitFields(Engine::FieldVisitor& v) {
    Engine::Component::VisitFields(v);
    v.Field("panel", panel);
    v.Field("buttons", buttons);
    v.Field("labels", labels);
}

}  // namespace Tavo
