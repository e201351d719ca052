#pragma once
// The explicit registration list of the conversations subsystem.

namespace Engine {
class TypeRegistry;
}

namespace Tavo {

void RegisterConversationsTypes(Engine::TypeRegistry& registry);

}  // namespace Tavo
