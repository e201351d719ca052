#pragma once
// What a conversation needs of the Action that starts it (ActionConversation implements it).

namespace Tavo {

class IConversationCaller {
public:
    virtual ~IConversationCaller() = default;
    // The Action's endings stand for the options: the calling list goes on from the chosen one.
    virtual bool OverridesOptions() const = 0;
};

}  // namespace Tavo
