/*
 * Keeps one flag saying whether the player is inside a trigger area. Enter and stay set it and
 * exit clears it, each only when the other component sits on the same scene object as the current
 * player. While enabled, the component also listens for a change of player, which resets the flag.
 */
#include "tavo/hotspots/InteractiveBoundary.h"

#include "engine/core/SceneObject.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"

namespace Tavo {

bool InteractiveBoundary::IsPlayer(const Engine::Component& other) {
    const auto* player = KickStarter::player<Engine::Component>();
    return player && &player->GetSceneObject() == &other.GetSceneObject();
}

void InteractiveBoundary::OnTriggerEnter(Engine::Component& other) {
    if (IsPlayer(other))
        playerIsPresent = true;
}

// Stay sets the flag again, so a player who is already inside when OnSetPlayer clears it is picked
// up at the next stay callback.
void InteractiveBoundary::OnTriggerStay(Engine::Component& other) {
    if (IsPlayer(other))
        playerIsPresent = true;
}

void InteractiveBoundary::OnTriggerExit(Engine::Component& other) {
    if (IsPlayer(other))
        playerIsPresent = false;
}

void InteractiveBoundary::OnEnable() {
    EventManager::OnSetPlayer.Subscribe(this, &InteractiveBoundary::OnSetPlayer);
}

void InteractiveBoundary::OnDisable() {
    EventManager::OnSetPlayer.Unsubscribe(this, &InteractiveBoundary::OnSetPlayer);
}

// A new player character has not been seen inside yet.
void InteractiveBoundary::OnSetPlayer(Player* player) {
    (void)player;
    playerIsPresent = false;
}

void InteractiveBoundary::VisitFields(Engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("forcePresence", forcePresence);
}

}  // namespace Tavo
