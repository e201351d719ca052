#pragma once
// The enumerations of conversations. The integer values are stored in content and saves.

#include <span>

#include "engine/core/reflect/FieldVisitor.h"
#include "tavo/kernel/InteractionSource.h"

namespace Tavo {

// What follows an option's list.
enum class ConversationAction : int { ReturnToConversation = 0, Stop = 1, RunOtherConversation = 2 };
}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::ConversationAction> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
