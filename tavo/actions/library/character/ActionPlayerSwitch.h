#pragma once
// ActionPlayerSwitch ("Player: Switch"): makes another player of the settings' player list the
// active one. Needs playerSwitching Allow; the chosen ID must be in the list and not be the active
// player. The new player is the one of that ID already in the scene, else a copy of its template.
// - The old player's record is written first; with restorePreviousData a new player whose record
//   says it was last in this scene takes that record back (position included).
// - newPlayerPosition: ReplaceCurrentPlayer (the old player's place and facing, or with
//   takeOldPlayerPosition unset the new player's own), ReplaceNPC (the place of `newPlayerNPC`,
//   which is then switched off), AppearAtMarker (the place of `newPlayerMarker`). AppearInOtherScene
//   (`newPlayerScene` or `newPlayerSceneName`) records the
//   old player, changes to that scene (the list stops) and makes the new player the current one,
//   spawned there at the scene's PlayerStart; the scene already open switches in place.
//   ReplaceAssociatedNPC needs associated NPCs, which players here do not have: a warning.
// - oldPlayer: RemoveFromScene (its object is removed) or ReplaceWithNPC (it stays, as a character
//   that can be tapped through its own hotspots); ReplaceWithAssociatedNPC as ReplaceWithNPC.
// - Inventory, with shareInventory off: each player gets its own items back; with keepInventory the
//   items in hand pass to the new player (the old one keeps none).
// - stopOldMoving / stopNewMoving halt the players; alwaysSnapCamera is kept for content (the
//   camera follows the active player); assignScreenOverlay covers a change of scene.
//
//     {"type": "ActionPlayerSwitch", "playerID": 1, "newPlayerPosition": "ReplaceCurrentPlayer"}

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "tavo/actions/Action.h"
#include "tavo/kernel/SettingsEnums.h"

namespace Tavo {

class Player;

class ActionPlayerSwitch : public Action {
public:
    enum class NewPlayerPosition : int {
        ReplaceCurrentPlayer = 0,
        ReplaceNPC = 1,
        AppearAtMarker = 2,
        AppearInOtherScene = 3,
        ReplaceAssociatedNPC = 4
    };
    enum class OldPlayer : int { RemoveFromScene = 0, ReplaceWithNPC = 1, ReplaceWithAssociatedNPC = 2 };

    int playerID = 0;
    int playerIDParameterID = -1;
    bool keepInventory = false;
    bool alwaysSnapCamera = true;
    bool assignScreenOverlay = false;
    bool stopOldMoving = false;
    bool stopNewMoving = false;
    bool takeOldPlayerPosition = true;
    NewPlayerPosition newPlayerPosition = NewPlayerPosition::ReplaceCurrentPlayer;
    OldPlayer oldPlayer = OldPlayer::RemoveFromScene;
    bool restorePreviousData = false;
    ChooseSceneBy chooseNewSceneBy = ChooseSceneBy::Number;
    int newPlayerScene = 0;
    std::string newPlayerSceneName;
    Engine::Handle<Engine::SceneObject> newPlayerNPC;
    int newPlayerNPCID = 0;
    Engine::Handle<Engine::SceneObject> newPlayerMarker;
    int newPlayerMarkerID = 0;

    ActionPlayerSwitch();

    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    // After a switch into another scene the owning list stops (unless it is an asset list).
    ActionEnd End(const ActionSequence& actions) override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    // The player of that ID in the scene, else a copy of its template; nullptr with a warning.
    Player* FindOrSpawn(int id);

    // AppearInOtherScene's build index (by number or name); -1 for the other positions or an
    // unknown name.
    int OtherSceneIndex() const;
    // Records the old player, marks the new one as in that scene and changes scene; the new scene
    // spawns the new player at its PlayerStart.
    float SwitchInOtherScene(Player* old, int sceneIndex);

    // With per-player inventories (shareInventory off): the old player's record takes the items in
    // hand and the new player's own come back, or with keepInventory the items in hand go on.
    void HandOverInventory(const Player* old, int newID) const;

    int runtimePlayerID_ = 0;
    bool switchedScene_ = false;
    Engine::Handle<Engine::SceneObject> runtimeNPC_;
    Engine::Handle<Engine::SceneObject> runtimeMarker_;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::ActionPlayerSwitch::NewPlayerPosition> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::ActionPlayerSwitch::OldPlayer> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
