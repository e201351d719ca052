#pragma once
// What a list needs of the conversation it re-opens when it ends (ActionList::conversation). The
// conversation component of the speech subsystem implements it.

namespace Tavo {

class IReopenableConversation {
public:
    virtual ~IReopenableConversation() = default;
    // Shows the conversation's options again.
    virtual void Interact() = 0;
};

}  // namespace Tavo
