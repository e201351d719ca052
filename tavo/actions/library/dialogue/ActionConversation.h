#pragma once
// ActionConversation ("Dialogue: Start conversation"): shows a conversation's options. The
// conversation comes from the parameter, the constant ID or the field; without one the Action does
// nothing and the list stops.
// - overrideOptions: the Action's endings stand for the options, one per option in order; the
//   list stops here while the options show and goes on from the chosen option's ending.
// - Otherwise, with willWait (the default), the list goes on from the first ending once the
//   conversation ends; without willWait it stops here.
//
//     {"type": "ActionConversation", "conversation": "Questions"}
//     {"type": "ActionConversation", "conversation": "Questions", "overrideOptions": true,
//      "endings": [{"resultAction": "Skip", "skipAction": 4}, {"resultAction": "Stop"}]}

#include "engine/core/Handle.h"
#include "tavo/actions/ActionCheckMultiple.h"
#include "tavo/conversations/Conversation.h"
#include "tavo/conversations/ConversationCaller.h"

namespace Tavo {

class ActionConversation final : public ActionCheckMultiple, public IConversationCaller {
public:
    int parameterID = -1;
    int constantID = 0;
    Engine::Handle<Conversation> conversation;
    bool overrideOptions = false;

    ActionConversation();

    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void Skip() override;
    ActionEnd End(const ActionSequence& actions) override;
    bool OverridesOptions() const override { return overrideOptions; }
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::Handle<Conversation> runtimeConversation_;
};

}  // namespace Tavo
