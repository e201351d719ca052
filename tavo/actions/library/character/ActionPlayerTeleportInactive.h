#pragma once
// ActionPlayerTeleportInactive ("Player: Teleport inactive"): moves the recorded position of a
// player that is not the active one. Needs playerSwitching Allow; the active player is refused
// (an Object: Teleport moves it).
// - moveToCurrentScene: the player's record is moved to the current scene, at `newTransform` (a
//   PlayerStart or any object; its place and facing), else at the scene's default start; the
//   player's object, when it is in the scene, is moved there too.
// - otherwise: the record names the scene chosen by chooseSceneBy (newSceneIndex or
//   newSceneName) and, for its entry, teleportPlayerStartMethod (SceneDefault, BasedOnPrevious,
//   EnteredHere with the PlayerStart's constant ID in newTransformConstantID).
//
//     {"type": "ActionPlayerTeleportInactive", "playerID": 1, "moveToCurrentScene": true,
//      "newTransform": "ByTheWindow"}

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "tavo/actions/Action.h"
#include "tavo/kernel/SettingsEnums.h"
#include "tavo/save/PlayerData.h"

namespace Tavo {

class ActionPlayerTeleportInactive : public Action {
public:
    int playerID = 0;
    int playerIDParameterID = -1;
    Engine::Handle<Engine::SceneObject> newTransform;
    int newTransformConstantID = 0;
    int newTransformParameterID = -1;
    bool moveToCurrentScene = true;
    TeleportPlayerStartMethod teleportPlayerStartMethod = TeleportPlayerStartMethod::SceneDefault;
    ChooseSceneBy chooseSceneBy = ChooseSceneBy::Number;
    std::string newSceneName;
    int newSceneIndex = 0;

    ActionPlayerTeleportInactive();

    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    int runtimePlayerID_ = 0;
    Engine::Handle<Engine::SceneObject> runtimeTransform_;
};

}  // namespace Tavo
