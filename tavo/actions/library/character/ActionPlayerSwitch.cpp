/*
 * Hands control from the active player to another one, in the open scene or by changing scene.
 * AssignValues resolves the ID and objects, then Run makes its checks and either switches in place
 * or passes on to SwitchInOtherScene. Both routes record the old player, hand over the inventory,
 * and only then replace the active player and remove the old object. They share switchedScene_, by
 * which End knows that the list has to stop.
 */
#include "tavo/actions/library/character/ActionPlayerSwitch.h"

#include <vector>

#include "engine/core/World.h"
#include "tavo/characters/Player.h"
#include "tavo/inventory/RuntimeInventory.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/services/CharacterServices.h"
#include "tavo/save/PlayerData.h"
#include "tavo/save/SaveSystem.h"
#include "tavo/scenes/SceneChanger.h"

namespace Tavo {

ActionPlayerSwitch::ActionPlayerSwitch() {
    category = ActionCategory::Player;
    title = "Switch";
    description = "Swaps the current Player with another Player prefab, as defined in the Settings Manager.";
}

void ActionPlayerSwitch::AssignValues(ParameterList* parameters) {
    runtimePlayerID_ = AssignInteger(parameters, playerIDParameterID, playerID);
    // The NPC and the marker come from a constant ID or the object field only; of the targets,
    // just the player ID can be given by a parameter.
    runtimeNPC_ = Engine::Handle<Engine::SceneObject>(AssignFile(newPlayerNPCID, newPlayerNPC.Get()));
    runtimeMarker_ =
        Engine::Handle<Engine::SceneObject>(AssignFile(newPlayerMarkerID, newPlayerMarker.Get()));
}

Player* ActionPlayerSwitch::FindOrSpawn(int id) {
    // Looking in the scene first avoids a second copy. If player 0 was left standing by an earlier
    // switch, switching back to ID 0 picks up that same object with its present state.
    for (Player* candidate : Engine::World::Instance().FindObjectsOfType<Player>()) {
        if (candidate->id == id)
            return candidate;
    }
    const SettingsManager* settings = KickStarter::settingsManager();
    // Missing settings, an ID that is not in the list and an entry without a template all end as a
    // null template, and so in the one warning below.
    const PlayerPrefab* prefab = settings ? settings->GetPlayerPrefab(id) : nullptr;
    Engine::SceneTemplate* templ = prefab ? prefab->playerOb.Get() : nullptr;
    if (!templ) {
        LogWarning("Cannot switch to the player with ID " + std::to_string(id) +
                   ": the Settings Manager's player list has no template for it.");
        return nullptr;
    }
    IPlayer* spawned = KickStarter::SpawnPlayer(*templ, id);
    return spawned ? spawned->AsPlayer() : nullptr;
}

float ActionPlayerSwitch::Run() {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings || settings->playerSwitching != PlayerSwitching::Allow) {
        LogWarning("Cannot switch player: player switching is not allowed in the Settings Manager.");
        return 0.0f;
    }
    // The same action can run more than once. A true value left from an earlier scene change would
    // make End stop the list after a switch in place.
    switchedScene_ = false;
    if (newPlayerPosition == NewPlayerPosition::ReplaceAssociatedNPC) {
        LogWarning(
            "Cannot switch player: this new-player position is not available; use ReplaceCurrentPlayer, "
            "ReplaceNPC, AppearAtMarker or AppearInOtherScene.");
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
    // Both objects are checked before anything is changed, so a missing one leaves the old player
    // in control. The placement code further down uses npc and marker without testing them again.
    Engine::SceneObject* npc = runtimeNPC_.Get();
    Engine::SceneObject* marker = runtimeMarker_.Get();
    if ((newPlayerPosition == NewPlayerPosition::ReplaceNPC && !npc) ||
        (newPlayerPosition == NewPlayerPosition::AppearAtMarker && !marker)) {
        LogWarning("Cannot switch player: the NPC or marker to take the place of is missing.");
        return 0.0f;
    }
    const int otherScene = OtherSceneIndex();
    if (newPlayerPosition == NewPlayerPosition::AppearInOtherScene && otherScene < 0) {
        LogWarning("Cannot switch player: the scene to appear in is not in the build.");
        return 0.0f;
    }
    const Engine::Scene* activeScene = Engine::World::Instance().GetActiveScene();
    // OtherSceneIndex gives -1 for the other positions, so they go on below. With scene 2 open,
    // choosing scene 3 leaves here, while choosing scene 2 switches in place; that case has no
    // placement branch, so the new player stays where it was found or spawned, unless its record
    // is restored.
    if (otherScene >= 0 && (!activeScene || otherScene != activeScene->GetBuildIndex()))
        return SwitchInOtherScene(old, otherScene);

    // This is the last step that can refuse the switch. It comes before the old player is recorded
    // or halted, so a failed spawn leaves that player as it was.
    Player* next = FindOrSpawn(runtimePlayerID_);
    if (!next)
        return 0.0f;

    auto* saveSystem = KickStarter::saveSystem<SaveSystem>();
    // The record is written while the old player is still the current one and its object still
    // exists; both change at the end of this method.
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
        // A record from another scene holds a position that means nothing here, so it is used only
        // if its scene index is that of the open scene. Once loaded, its position stands and the
        // placement by newPlayerPosition is skipped.
        if (record && scene && record->currentScene == scene->GetBuildIndex()) {
            next->LoadData(*record);
            restored = true;
        }
    }
    if (!restored) {
        Engine::Transform& to = next->GetTransform();
        // With takeOldPlayerPosition off, or with no old player, no branch applies and the new
        // player keeps its own place and facing. The sprite direction is copied beside the
        // rotation because it is a separate field of the player.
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

    // The hand-over has to come before the removal below because it reads the old player's ID, and
    // while the inventory still holds that player's items.
    HandOverInventory(old, runtimePlayerID_);
    // The new player is made active before the old object is destroyed, so the active player is at
    // no time an object marked for removal. For the other oldPlayer values the object simply
    // stays.
    KickStarter::SetPlayer(next);
    if (old && oldPlayer == OldPlayer::RemoveFromScene)
        Engine::World::Instance().Destroy(&old->GetSceneObject());
    return 0.0f;
}

int ActionPlayerSwitch::OtherSceneIndex() const {
    if (newPlayerPosition != NewPlayerPosition::AppearInOtherScene)
        return -1;
    // A scene number is passed on as it is; only a name is looked up, and an empty name or a
    // missing scene changer gives -1.
    if (chooseNewSceneBy == ChooseSceneBy::Number)
        return newPlayerScene;
    const SceneChanger* changer = KickStarter::sceneChanger();
    return changer && !newPlayerSceneName.empty() ? changer->FindSceneIndex(newPlayerSceneName) : -1;
}

float ActionPlayerSwitch::SwitchInOtherScene(Player* old, int sceneIndex) {
    SceneChanger* changer = KickStarter::sceneChanger();
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!changer || !settings || !settings->GetPlayerPrefab(runtimePlayerID_)) {
        LogWarning("Cannot switch player: no player with ID " + std::to_string(runtimePlayerID_) +
                   " can be spawned in another scene.");
        return 0.0f;
    }
    // The refusals come first, before the old player is halted or any record is written, so a
    // refused change leaves everything as it was.
    if (changer->IsLoading()) {
        LogWarning("Cannot switch player into another scene while a scene is loading.");
        return 0.0f;
    }
    // The old player's record is kept by the scene change; the next scene spawns the current
    // player's entry of the player list at its PlayerStart.
    if (old && stopOldMoving)
        old->EndPathAndHalt();
    if (auto* saveSystem = KickStarter::saveSystem<SaveSystem>()) {
        if (old) {
            if (PlayerData* record = saveSystem->GetPlayerData(old->id))
                old->SaveData(*record);
        }
        // The new player has no object yet, so only its record is changed: the target scene
        // becomes its current one and the one before moves to previous.
        if (PlayerData* record = saveSystem->GetPlayerData(runtimePlayerID_))
            record->UpdateCurrentAndShiftPrevious(sceneIndex);
    }
    HandOverInventory(old, runtimePlayerID_);
    // Let go of the old player first, so that it is not carried into the next scene.
    KickStarter::SetPlayer(nullptr);
    if (old && oldPlayer == OldPlayer::RemoveFromScene)
        Engine::World::Instance().Destroy(&old->GetSceneObject());
    changer->ChangeScene(sceneIndex, true, false, assignScreenOverlay);
    // The next scene spawns the player whose ID is current, so without this line it would not be
    // the chosen one.
    if (auto* saveSystem = KickStarter::saveSystem<ISaveSystem>())
        saveSystem->SetCurrentPlayerID(runtimePlayerID_);
    // Set only after the change was asked for; the early returns above leave it false, and the
    // list goes on.
    switchedScene_ = true;
    return 0.0f;
}

void ActionPlayerSwitch::HandOverInventory(const Player* old, int newID) const {
    const SettingsManager* settings = KickStarter::settingsManager();
    auto* inventory = KickStarter::runtimeInventory<RuntimeInventory>();
    auto* saveSystem = KickStarter::saveSystem<SaveSystem>();
    if (!settings || settings->shareInventory || !inventory || !saveSystem)
        return;
    // With keepInventory the items in hand pass to the new player on top of its own, and the old
    // one keeps none, so nothing is doubled or lost; otherwise each player has its own list back.
    const ItemSlots carried = inventory->localItems;
    // Say the old player holds a key and the new one's record a coin. With keepInventory the new
    // player ends with coin and key and the old record is emptied; without it the key goes to the
    // old record and the new player has just the coin.
    if (old) {
        if (PlayerData* record = saveSystem->GetPlayerData(old->id))
            record->inventoryData = keepInventory ? std::string() : inventory->GetInventoryData();
    }
    const PlayerData* next = saveSystem->GetPlayerData(newID);
    // The selection belongs to the old player's items, so it is dropped before the list is
    // replaced.
    inventory->ClearSelectedItemAndRecipes();
    inventory->AssignInventoryData(next ? next->inventoryData : std::string());
    if (!keepInventory)
        return;
    // The items are added from the copy taken above, since localItems holds the new player's list
    // by now. Empty slots in the copy are skipped.
    for (const std::shared_ptr<InvItem>& item : carried) {
        if (item)
            inventory->Add(item->id, item->count);
    }
}

ActionEnd ActionPlayerSwitch::End(const ActionSequence& actions) {
    if (switchedScene_ && !isAssetFile)
        return GenerateStopActionEnd();
    return Action::End(actions);
}

void ActionPlayerSwitch::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    // These strings are the keys used in the content, so renaming one cuts off the stored value.
    // The runtime members are left out because AssignValues and Run set them afresh.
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
    // Each number must match the enum's value in the header. The table is static because the
    // returned span only points to it and would otherwise dangle.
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
