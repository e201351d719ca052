/*
 * Enters the speech components, the manager asset and the timeline records in the type registry,
 * each under a name and with its base type.
 */
#include "tavo/speech/SpeechTypes.h"

#include "engine/core/reflect/TypeRegistry.h"
#include "tavo/speech/Dialog.h"
#include "tavo/speech/SpeechManager.h"
#include "tavo/speech/SpeechSubtitle.h"
#include "tavo/speech/SpeechTrack.h"

namespace Tavo {

void RegisterSpeechTypes(Engine::TypeRegistry& registry) {
    using Engine::TypeKind;
    registry.Register<Dialog>("Dialog", TypeKind::Component).Base<Engine::Component>();
    registry.Register<SpeechManager>("SpeechManager", TypeKind::Asset).Base<Engine::Asset>();
    registry.Register<SpeechSubtitle>("SpeechSubtitle", TypeKind::Component).Base<Engine::Component>();
    // Content picks the clip and the track through these names in its "type" fields, so renaming
    // one breaks existing content.
    registry.Register<SpeechPlayableClip>("SpeechPlayableClip", TypeKind::Record)
        .Base<Engine::TimelineClip>();
    registry.Register<SpeechTrack>("SpeechTrack", TypeKind::Record).Base<Engine::TimelineTrack>();
}

}  // namespace Tavo
