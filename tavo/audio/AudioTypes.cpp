#include "tavo/audio/AudioTypes.h"

#include "engine/core/reflect/TypeRegistry.h"
#include "tavo/audio/Ambience.h"
#include "tavo/audio/Music.h"

namespace Tavo {

void RegisterAudioTypes(Engine::TypeRegistry& registry) {
    using Engine::TypeKind;
    registry.Register<Music>("Music", TypeKind::Component).Base<Engine::Component>();
    registry.Register<Ambience>("Ambience", TypeKind::Component).Base<Engine::Component>();
}

}  // namespace Tavo
