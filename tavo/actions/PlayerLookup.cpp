/*
 * Scans the players of the loaded scenes and returns the first whose ID matches, without
 * transferring ownership.
 */
#include "tavo/actions/PlayerLookup.h"

#include "engine/core/World.h"
#include "tavo/kernel/services/CharacterServices.h"

namespace Tavo {

IPlayer* FindLoadedPlayer(int id) {
    for (IPlayer* player : Engine::World::Instance().FindObjectsOfType<IPlayer>()) {
        if (player->GetID() == id)
            return player;
    }
    return nullptr;
}

}  // namespace Tavo
