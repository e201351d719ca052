/*
 * Chooses where the player appears in a newly entered scene and puts the player there.
 * PlacePlayerInActiveScene gathers the starts of the active scene, asks each non-default one in
 * turn whether it matches the previous scene, and falls back to the default from the scene
 * settings. The chosen start then moves the player, using up the scene changer's relative offset
 * on the way. The previous scene index must therefore be recorded before this runs.
 */
#include "tavo/scenes/PlayerStart.h"

#include <algorithm>

#include "engine/core/World.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SceneSettings.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/kernel/services/CameraServices.h"
#include "tavo/kernel/services/CharacterServices.h"
#include "tavo/kernel/services/SaveServices.h"
#include "tavo/scenes/SceneChanger.h"

namespace Tavo {

namespace {

// Without settings the answer is false, which turns off the per-player filters in
// MatchesPreviousScene.
bool PlayerStartSwitchingAllowed() {
    const SettingsManager* settings = KickStarter::settingsManager();
    return settings && settings->playerSwitching == PlayerSwitching::Allow;
}

}  // namespace

Engine::Vector3 PlayerStart::Position() const {
    return GetSceneObject().GetTransform().GetPosition();
}

Engine::Vector3 PlayerStart::Rotation() const {
    return GetSceneObject().GetTransform().GetEulerAngles();
}

bool PlayerStart::MatchesPreviousScene(int playerID) const {
    if (PlayerStartSwitchingAllowed()) {
        // With limitByPlayer set, an empty playerIDs list rejects every player.
        if (limitByPlayer && std::find(playerIDs.begin(), playerIDs.end(), playerID) == playerIDs.end())
            return false;
        const ISaveSystem* saveSystem = KickStarter::saveSystem<ISaveSystem>();
        // Without a save system no player counts as current, so ActivePlayerOnly refuses and
        // InactivePlayersOnly lets the player through.
        const bool isCurrent = saveSystem && saveSystem->GetCurrentPlayerID() == playerID;
        if (limitByActive == PlayerStartActiveOption::InactivePlayersOnly && isCurrent)
            return false;
        if (limitByActive == PlayerStartActiveOption::ActivePlayerOnly && !isCurrent)
            return false;
    }
    const SceneChanger* changer = KickStarter::sceneChanger();
    const int previous = changer ? changer->GetPreviousSceneIndex(PlayerStartSwitchingAllowed()) : -1;
    if (chooseSceneBy == ChooseSceneBy::Name) {
        if (previousSceneName.empty() || !changer)
            return false;
        return previous == changer->NameToIndex(previousSceneName);
    }
    // The index is -1 when there is no previous scene. Testing previousScene first keeps a start
    // that also holds -1 from matching then: with previousScene 3, only an entry from scene 3
    // matches.
    return previousScene >= 0 && previous == previousScene;
}

void PlayerStart::PlacePlayerAt() {
    // The fade comes before the player check, so it also runs in a scene without a player.
    if (fadeInOnStart) {
        if (auto* camera = KickStarter::mainCamera<IMainCamera>())
            camera->FadeInOver(fadeSpeed);
    }
    IPlayer* player = KickStarter::player<IPlayer>();
    // The transform is reached through the engine component behind the IPlayer interface. The cast
    // gives null for a null player too, so one test covers both cases.
    auto* playerComponent = dynamic_cast<Engine::Component*>(player);
    if (!playerComponent)
        return;
    Engine::Transform& transform = playerComponent->GetSceneObject().GetTransform();
    transform.SetRotation(GetSceneObject().GetTransform().GetRotation());
    SceneChanger* changer = KickStarter::sceneChanger();
    // GetStartPosition resets the offset as it reads it, so call it once per placement. A marker
    // at (2, 0, 0) with offset (0.5, 0, 0) puts the player at (2.5, 0, 0), and the next placement
    // gets no offset.
    transform.SetPosition(changer ? changer->GetStartPosition(Position()) : Position());
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnOccupyPlayerStart(player->AsPlayer(), this);
}

PlayerStart* PlayerStart::PlacePlayerInActiveScene(int playerID) {
    Engine::Scene* scene = Engine::World::Instance().GetActiveScene();
    if (!scene)
        return nullptr;
    const SceneSettings* settings = KickStarter::sceneSettings();
    PlayerStart* defaultStart = nullptr;
    if (settings) {
        if (Engine::SceneObject* object = settings->defaultPlayerStart.Get())
            defaultStart = object->GetComponent<PlayerStart>();
    }
    std::vector<PlayerStart*> starts;
    for (Engine::SceneObject* root : scene->GetRootObjects())
        root->GetComponentsInChildren(starts);
    PlayerStart* chosen = nullptr;
    for (PlayerStart* start : starts) {
        // The default is left out here so that it cannot win over a later specific match. Among
        // several matches the first one found under the root objects is taken.
        if (start != defaultStart && start->MatchesPreviousScene(playerID)) {
            chosen = start;
            break;
        }
    }
    if (!chosen)
        chosen = defaultStart;
    if (!chosen) {
        // A scene without a player has nothing to place, so the lack of a start is not reported
        // there.
        if (KickStarter::player<IPlayer>())
            TavoDebug::LogWarning(
                "No default PlayerStart was found.  The Player and camera may not be set up correctly "
                "until one is defined in the Scene Manager.");
        return nullptr;
    }
    chosen->PlacePlayerAt();
    return chosen;
}

// The quoted names are the keys used for these fields in scene data, so renaming one detaches
// existing data from its field.
void PlayerStart::VisitFields(Engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("chooseSceneBy", chooseSceneBy);
    v.Field("previousScene", previousScene);
    v.Field("previousSceneName", previousSceneName);
    v.Field("fadeInOnStart", fadeInOnStart);
    v.Field("fadeSpeed", fadeSpeed);
    v.Field("cameraOnStart", cameraOnStart);
    v.Field("playerIDs", playerIDs);
    v.Field("limitByPlayer", limitByPlayer);
    v.Field("limitByActive", limitByActive);
    v.Field("playerOb", playerOb);
}

}  // namespace Tavo
