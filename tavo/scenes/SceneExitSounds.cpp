/*
 * Walks the sounds registered with the state handler and destroys the objects of idle ones that
 * would otherwise be carried into the next scene. Without a state handler it does nothing.
 */
#include "tavo/scenes/SceneExitSounds.h"

#include "engine/core/World.h"
#include "tavo/audio/Soundtrack.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/kernel/services/CharacterServices.h"

namespace Tavo {

namespace {

// Looks both up and down the hierarchy, since the sound may sit on a child of the player or on an
// object that contains it.
bool ExitSoundBelongsToPlayer(const Engine::SceneObject& object) {
    return object.GetComponentInParent<IPlayer>() || object.GetComponentInChildren<IPlayer>(true);
}

}  // namespace

void RemoveIdleSurvivingSounds() {
    StateHandler* stateHandler = KickStarter::stateHandler();
    if (!stateHandler)
        return;
    // A snapshot: destroying is deferred, but the registry must not be walked while it changes.
    for (ISound* registered : stateHandler->Sounds().Items()) {
        auto* sound = dynamic_cast<Sound*>(registered);
        // Music is a Sound too, so it needs its own test; entries that are not a Sound at all fail
        // the first cast.
        if (!sound || dynamic_cast<Soundtrack*>(sound) || !sound->surviveSceneChange)
            continue;
        Engine::SceneObject& object = sound->GetSceneObject();
        if (sound->IsPlaying() || ExitSoundBelongsToPlayer(object))
            continue;
        TavoDebug::Log("Deleting Sound object '" + object.GetName() +
                       "' as it is not currently playing any sound.");
        Engine::World::Instance().Destroy(&object);
    }
}

}  // namespace Tavo
