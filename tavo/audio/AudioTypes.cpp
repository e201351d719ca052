/*
 * Registers the audio components with the type registry, giving each its data name, kind and base
 * type.
 */
#include "tavo/audio/AudioTypes.h"

#include "engine/core/reflect/TypeRegistry.h"
#include "tavo/audio/Ambience.h"
#include "tavo/audio/FootstepSounds.h"
#include "tavo/audio/Music.h"
#include "tavo/audio/MusicCrossfade.h"
#include "tavo/audio/Sound.h"

namespace Tavo {

void RegisterAudioTypes(Engine::TypeRegistry& registry) {
    using Engine::TypeKind;
    registry.Register<Sound>("Sound", TypeKind::Component).Base<Engine::Component>();
    registry.Register<MusicCrossfade>("MusicCrossfade", TypeKind::Component).Base<Engine::Component>();
    // Music and Ambience are registered with Sound as base, not with Soundtrack, the class they
    // directly extend and which this list does not register.
    registry.Register<Music>("Music", TypeKind::Component).Base<Sound>();
    registry.Register<Ambience>("Ambience", TypeKind::Component).Base<Sound>();
    registry.Register<FootstepSounds>("FootstepSounds", TypeKind::Component).Base<Engine::Component>();
}

}  // namespace Tavo
