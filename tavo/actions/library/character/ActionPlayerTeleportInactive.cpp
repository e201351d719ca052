/*
 * Moves a player who is not the active one, by changing its saved record and, for a move to the
 * current scene, its object if one is present. AssignValues resolves the ID and transform before
 * Run. Run first refuses the active player, then splits: a move to another scene edits the record
 * alone and needs one, while a move to this scene needs a target place but can do without a
 * record.
 */
#include "tavo/actions/library/character/ActionPlayerTeleportInactive.h"

#include "engine/core/World.h"
#include "tavo/characters/Player.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SceneSettings.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/save/SaveSystem.h"
#include "tavo/scenes/SceneChanger.h"

namespace Tavo {

ActionPlayerTeleportInactive::ActionPlayerTeleportInactive() {
    category = ActionCategory::Player;
    title = "Teleport inactive";
    description = "Moves the recorded position of an inactive Player to the current scene.";
}

void ActionPlayerTeleportInactive::AssignValues(ParameterList* parameters) {
    runtimePlayerID_ = AssignInteger(parameters, playerIDParameterID, playerID);
    runtimeTransform_ = Engine::Handle<Engine::SceneObject>(
        AssignFile(parameters, newTransformParameterID, newTransformConstantID, newTransform.Get()));
}

float ActionPlayerTeleportInactive::Run() {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings || settings->playerSwitching != PlayerSwitching::Allow) {
        LogWarning(
            "Cannot teleport an inactive player: player switching is not allowed in the Settings Manager.");
        return 0.0f;
    }
    const Player* active = KickStarter::player<Player>();
    if (active && active->id == runtimePlayerID_) {
        LogWarning("Cannot teleport the player with ID " + std::to_string(runtimePlayerID_) +
                   ": it is the active player.");
        return 0.0f;
    }
    auto* saveSystem = KickStarter::saveSystem<SaveSystem>();
    // A missing save system or a negative ID gives a null record here rather than a warning;
    // whether that matters depends on the branch taken below.
    PlayerData* record =
        saveSystem && runtimePlayerID_ >= 0 ? saveSystem->GetPlayerData(runtimePlayerID_) : nullptr;

    if (!moveToCurrentScene) {
        if (!record) {
            LogWarning("Cannot teleport the player with ID " + std::to_string(runtimePlayerID_) +
                       " to another scene: it has no saved record.");
            return 0.0f;
        }
        const SceneChanger* changer = KickStarter::sceneChanger();
        // A name without a scene changer gives -1, as does a negative number given directly, and
        // both end in the warning before the record is touched.
        const int index = chooseSceneBy == ChooseSceneBy::Name
                              ? (changer ? changer->NameToIndex(newSceneName) : -1)
                              : newSceneIndex;
        if (index < 0) {
            LogWarning("Cannot teleport the player with ID " + std::to_string(runtimePlayerID_) +
                       ": no scene named '" + newSceneName + "'.");
            return 0.0f;
        }
        record->UpdateCurrentAndShiftPrevious(index);
        // When the scene is chosen by number the name is emptied, so that the name of the former
        // scene does not stay beside the new index.
        record->currentSceneName = chooseSceneBy == ChooseSceneBy::Name ? newSceneName : std::string();
        record->tempTeleportPlayerStartMethod = teleportPlayerStartMethod;
        // The constant ID itself is stored, not the resolved object. With EnteredHere and an ID of
        // 1234 the record keeps 1234; with another method it keeps 0, even if an ID is filled in.
        record->tempPlayerStart =
            teleportPlayerStartMethod == TeleportPlayerStartMethod::EnteredHere ? newTransformConstantID : 0;
        return 0.0f;
    }

    Engine::SceneObject* target = runtimeTransform_.Get();
    if (!target) {
        // The scene's default start stands in only when no transform was resolved, so an explicit
        // target has priority.
        if (const SceneSettings* scene = KickStarter::sceneSettings())
            target = scene->defaultPlayerStart.Get();
    }
    if (!target) {
        LogWarning("Cannot teleport the player with ID " + std::to_string(runtimePlayerID_) +
                   ": no transform and no default PlayerStart in this scene.");
        return 0.0f;
    }
    const Engine::Vector3 position = target->GetTransform().GetPosition();
    if (record) {
        // Without an active scene the recorded scene stays as it was, though the position below is
        // still written.
        if (const Engine::Scene* scene = Engine::World::Instance().GetActiveScene()) {
            record->UpdateCurrentAndShiftPrevious(scene->GetBuildIndex());
            record->currentSceneName = scene->GetName();
        }
        record->playerLocX = position.x;
        record->playerLocY = position.y;
        record->playerLocZ = position.z;
        // The record takes only the turn about the y axis, while an object present in the scene
        // gets the full rotation further down.
        record->playerRotY = target->GetTransform().GetEulerAngles().y;
        // An earlier teleport to another scene may have left a start here. It is reset because the
        // position just written now says where the player stands.
        record->tempPlayerStart = 0;
        record->tempTeleportPlayerStartMethod = TeleportPlayerStartMethod::SceneDefault;
    }
    // Changing the record does not move an object already in the scene, such as a player left
    // standing after a switch, so it is moved too. It is halted first, so that it does not carry
    // on along its old path from the new place.
    for (Player* present : Engine::World::Instance().FindObjectsOfType<Player>()) {
        if (present->id == runtimePlayerID_) {
            present->EndPathAndHalt();
            present->Teleport(position);
            present->GetTransform().SetRotation(target->GetTransform().GetRotation());
        }
    }
    return 0.0f;
}

void ActionPlayerTeleportInactive::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("playerID", playerID);
    v.Field("playerIDParameterID", playerIDParameterID);
    v.Field("newTransform", newTransform);
    v.Field("newTransformConstantID", newTransformConstantID);
    v.Field("newTransformParameterID", newTransformParameterID);
    v.Field("moveToCurrentScene", moveToCurrentScene);
    v.Field("teleportPlayerStartMethod", teleportPlayerStartMethod);
    v.Field("chooseSceneBy", chooseSceneBy);
    v.Field("newSceneName", newSceneName);
    v.Field("newSceneIndex", newSceneIndex);
}

}  // namespace Tavo
