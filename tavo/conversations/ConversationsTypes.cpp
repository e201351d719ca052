/*
 * Registers the two conversation components with the type registry, each with the methods that can
 * be looked up by name.
 */
#include "tavo/conversations/ConversationsTypes.h"

#include "engine/core/reflect/TypeRegistry.h"
#include "tavo/conversations/Conversation.h"
#include "tavo/conversations/ConversationOptionButtons.h"

namespace Tavo {

void RegisterConversationsTypes(Engine::TypeRegistry& registry) {
    using Engine::TypeKind;
    // TurnOn goes through Interact(), so a conversation started by this name has no calling list
    // to resume.
    registry.Register<Conversation>("Conversation", TypeKind::Component)
        .Base<Engine::Component>()
        .Method("TurnOn", &Conversation::TurnOn)
        .Method("TurnOff", &Conversation::TurnOff);
    registry.Register<ConversationOptionButtons>("ConversationOptionButtons", TypeKind::Component)
        .Base<Engine::Component>()
        .Method("ChooseSlot", &ConversationOptionButtons::ChooseSlot);
}

}  // namespace Tavo
