/*
 * Registers the documents component and the catalogue asset under the type names used in their
 * JSON, each with its base; Document itself is no registered type here.
 */
#include "tavo/documents/DocumentsTypes.h"

#include "engine/core/reflect/TypeRegistry.h"
#include "tavo/documents/DocumentCatalogue.h"
#include "tavo/documents/RuntimeDocuments.h"

namespace Tavo {

void RegisterDocumentsTypes(Engine::TypeRegistry& registry) {
    using Engine::TypeKind;
    registry.Register<RuntimeDocuments>("RuntimeDocuments", TypeKind::Component).Base<Engine::Component>();
    registry.Register<DocumentCatalogue>("DocumentCatalogue", TypeKind::Asset).Base<Engine::Asset>();
}

}  // namespace Tavo
