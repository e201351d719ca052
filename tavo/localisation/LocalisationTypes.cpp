/*
 * Enters the RuntimeLanguages component, with Engine::Component as its base, into the type
 * registry it is handed.
 */
#include "tavo/localisation/LocalisationTypes.h"

#include "engine/core/reflect/TypeRegistry.h"
#include "tavo/localisation/RuntimeLanguages.h"

namespace Tavo {

void RegisterLocalisationTypes(Engine::TypeRegistry& registry) {
    using Engine::TypeKind;
    registry.Register<RuntimeLanguages>("RuntimeLanguages", TypeKind::Component).Base<Engine::Component>();
}

}  // namespace Tavo
