#include "tavo/actions/library/character/ActionPlayerSwitch.h"

#include <vector>

#include "engine/core/World.h"
#include "engine/scene/ContentStore.h"
#include "tavo/characters/Player.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/Resources.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/save/PlayerData.h"
#include "tavo/save/SaveSystem.h"

namespace Tavo {

ActionPlayerSwitch::ActionPlayerSwitch() {
    category = ActionCategory::Player;
    title = "Switch";
    description = "Swaps the current Player with another Player prefab, as defined in the Settings Manager.";
}

void ActionPlayerSwitch::AssignValues(ParameterList* parameters) {
    runtimePlayerID_ = AssignInteger(parameters, playerIDParameterID, playerID);
    runtimeNPC_ = Engine::Handle<Engine::SceneObject>(AssignFile(newPlayerNPCID, newPlayerNPC.Get()));
    runtimeMarker_ =
        Engine::Handle<Engine::SceneObject>(AssignFile(newPlayerMarkerID, newPlayerMarker.Get()));
}

Player* ActionPlayerSwitch::FindOrSpawn(int id) {
    for (Player* candidate : Engine::World::Instance().FindObjectsOfType<Player>()) {
        if (candidate->id == id)
            return candidate;
    }
    const SettingsManager* settings = KickStarter::settingsManager();
    const PlayerPrefab* prefab = settings ? settings->GetPlayerPrefab(id) : nullptr;
    Engine::SceneTemplate* templ = prefab ? prefab->playerOb.Get() : nullptr;
    Engine::ContentStore* store = ResourceStore();
    if (!templ || !store) {
        LogWarning("Cannot switch to the player with ID " + std::to_string(id) +
                   ": the Settings Manager's player list has no template for it.");
        return nullptr;
    }
    Engine::SceneObject* object =
        store->InstantiateTemplate(*templ, Engine::World::Instance().GetActiveScene());
    Player* spawned = object ? object->GetComponentInChildren<Player>() : nullptr;
    if (!spawned) {
        LogWarning("Cannot switch to the player with ID " + std::to_string(id) +
                   ": its template has no Player.");
        if (object)
            Engine::World::Instance().Destroy(object);
        return nullptr;
    }
    object->SetName(templ->GetName());
    spawned->SetID(id);
    return spawned;
}

float ActionPlayerSwitch::Run() {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings || settings->playerSwitching != PlayerSwitching::Allow) {
        LogWarning("Cannot switch player: player switching is not allowed in the Settings Manager.");
        return 0.0f;
    }
    if (newPlayerPosition == NewPlayerPosition::AppearInOtherScene ||
        newPlayerPosition == NewPlayerPosition::ReplaceAssociatedNPC) {
        LogWarning(
            "Cannot switch player: this new-player position is not available; use ReplaceCurrentPlayer, "
            "ReplaceNPC or AppearAtMarker.");
        return 0.0f;
    }
    Player* old = KickStarter::player<Player>();
    if (old && old->id == runtimePlayerID_) {
        LogWarning("Cannot switch player: the player with ID " + std::to_string(runtimePlayerID_) +
                   " is already the active player.");
        return 0.0f;
    }
    if (!settings->GetPlayerPrefab(runtimePlayerID_) && !old) {
        LogWarning("Cannot switch player: no player with ID " + std::to_string(runtimePlayerID_) +
                   " exists.");
        return 0.0f;
    }
    Engine::SceneObject* npc = runtimeNPC_.Get();
    Engine::SceneObject* marker = runtimeMarker_.Get();
    if ((newPlayerPosition == NewPlayerPosition::ReplaceNPC && !npc) ||
        (newPlayerPosition == NewPlayerPosition::AppearAtMarker && !marker)) {
        LogWarning("Cannot switch player: the NPC or marker to take the place of is missing.");
        return 0.0f;
    }
    Player* next = FindOrSpawn(runtimePlayerID_);
    if (!next)
        return 0.0f;

    auto* saveSystem = KickStarter::saveSystem<SaveSystem>();
    if (old && saveSystem) {
        if (PlayerData* record = saveSystem->GetPlayerData(old->id)) {
            old->SaveData(*record);
            saveSystem->SaveCurrentPlayerData();
        }
    }
    if (old && stopOldMoving)
        old->EndPathAndHalt();

    bool restored = false;
    if (restorePreviousData && saveSystem) {
        const Engine::Scene* scene = Engine::World::Instance().GetActiveScene();
        const PlayerData* record = saveSystem->saveData.FindPlayer(runtimePlayerID_);
        if (record && scene && record->currentScene == scene->GetBuildIndex()) {
            next->LoadData(*record);
            restored = true;
        }
    }
    if (!restored) {
        Engine::Transform& to = next->GetTransform();
        if (newPlayerPosition == NewPlayerPosition::ReplaceCurrentPlayer && old && takeOldPlayerPosition) {
            next->Teleport(old->GetTransform().GetPosition());
            to.SetRotation(old->GetTransform().GetRotation());
            next->spriteDirection = old->spriteDirection;
        } else if (newPlayerPosition == NewPlayerPosition::ReplaceNPC) {
            next->Teleport(npc->GetTransform().GetPosition());
            to.SetRotation(npc->GetTransform().GetRotation());
            npc->SetActive(false);
        } else if (newPlayerPosition == NewPlayerPosition::AppearAtMarker) {
            next->Teleport(marker->GetTransform().GetPosition());
            to.SetRotation(marker->GetTransform().GetRotation());
        }
    }
    if (stopNewMoving)
        next->EndPathAndHalt();

    KickStarter::SetPlayer(next);
    if (old && oldPlayer == OldPlayer::RemoveFromScene)
        Engine::World::Instance().Destroy(&old->GetSceneObject());
    return 0.0f;
}

void ActionPlayerSwitch::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("playerID", playerID);
    v.Field("playerIDParameterID", playerIDParameterID);
    v.Field("keepInventory", keepInventory);
    v.Field("alwaysSnapCamera", alwaysSnapCamera);
    v.Field("assignScreenOverlay", assignScreenOverlay);
    v.Field("stopOldMoving", stopOldMoving);
    v.Field("stopNewMoving", stopNewMoving);
    v.Field("takeOldPlayerPosition", takeOldPlayerPosition);
    v.Field("newPlayerPosition", newPlayerPosition);
    v.Field("oldPlayer", oldPlayer);
    v.Field("restorePreviousData", restorePreviousData);
    v.Field("chooseNewSceneBy", chooseNewSceneBy);
    v.Field("newPlayerScene", newPlayerScene);
    v.Field("newPlayerSceneName", newPlayerSceneName);
    v.Field("newPlayerNPC", newPlayerNPC);
    v.Field("newPlayerNPCID", newPlayerNPCID);
    v.Field("newPlayerMarker", newPlayerMarker);
    v.Field("newPlayerMarkerID", newPlayerMarkerID);
}

}  // namespace Tavo

namespace Engine {

std::span<const EnumName> EnumTraits<Tavo::ActionPlayerSwitch::NewPlayerPosition>::Names() {
    static constexpr EnumName names[] = {{0, "ReplaceCurrentPlayer"},
                                         {1, "ReplaceNPC"},
                                         {2, "AppearAtMarker"},
                                         {3, "AppearInOtherScene"},
                                         {4, "ReplaceAssociatedNPC"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::ActionPlayerSwitch::OldPlayer>::Names() {
    static constexpr EnumName names[] = {
        {0, "RemoveFromScene"}, {1, "ReplaceWithNPC"}, {2, "ReplaceWithAssociatedNPC"}};
    return names;
}

}  // namespace Engine
