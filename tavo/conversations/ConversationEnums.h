#pragma once
// The enumerations of conversations. The integer values are stored in content and saves.

#include <span>

#include "engine/core/reflect/FieldVisitor.h"

namespace Tavo {

// What follows an option's list.
enum class ConversationAction : int { ReturnToConversation = 0, Stop = 1, RunOtherConversation = 2 };
// Where the options' lists live.
enum class InteractionSource : int { InScene = 0, AssetFile = 1, CustomScript = 2 };

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::ConversationAction> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::InteractionSource> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
