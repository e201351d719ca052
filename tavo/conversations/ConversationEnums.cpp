/*
 * Pairs each ConversationAction value with the name that the reflection code knows it by.
 */
#include "tavo/conversations/ConversationEnums.h"

namespace Engine {

std::span<const EnumName> EnumTraits<Tavo::ConversationAction>::Names() {
    static constexpr EnumName names[] = {
        {0, "ReturnToConversation"}, {1, "Stop"}, {2, "RunOtherConversation"}};
    return names;
}

}  // namespace Engine
