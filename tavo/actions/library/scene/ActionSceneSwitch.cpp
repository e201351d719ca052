/*
 * Resolves a target scene and, within a single Run call, either preloads it or hands the change to
 * the SceneChanger. AssignValues comes first and fills the runtime values; Run then records in
 * switched_ whether it asked for a change, and End reads that flag to choose between stopping the
 * list and its normal ending. The helpers at the top are shared by both Actions, which keeps their
 * preload rule and marker field names the same.
 */
#include "tavo/actions/library/scene/ActionSceneSwitch.h"

#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/scenes/SceneChanger.h"

namespace Tavo {

namespace {

// Preloads when asynchronous loading is on; otherwise the warning that says why it cannot.
void PreloadOrWarn(const Action& action, SceneChanger& changer, int target) {
    // Asynchronous loading is tested first, so the scene is preloaded even if a loading screen is
    // enabled as well. A missing SettingsManager ends in the last warning.
    const SettingsManager* settings = KickStarter::settingsManager();
    if (settings && settings->useAsyncLoading) {
        changer.PreloadScene(target);
    } else if (settings && settings->useLoadingScreen) {
        action.LogWarning("Scenes cannot be preloaded when loading scenes are used in the Settings Manager.");
    } else {
        action.LogWarning(
            "To pre-load scenes, 'Load scenes asynchronously?' must be enabled in the Settings Manager.");
    }
}

// The members come in by reference so that the visitor works on the Action's own fields and not on
// copies.
void VisitMarkerFields(Engine::FieldVisitor& v, bool& relativePosition,
                       Engine::Handle<Engine::SceneObject>& marker, int& markerID, int& markerParameterID) {
    v.Field("relativePosition", relativePosition);
    v.Field("relativeMarker", marker);
    v.Field("relativeMarkerID", markerID);
    v.Field("relativeMarkerParameterID", markerParameterID);
}

}  // namespace

ActionScene::ActionScene() {
    category = ActionCategory::Scene;
    title = "Switch";
    description = "Moves the Player to a new scene. The scene must be in the project's build list.";
}

void ActionScene::AssignValues(ParameterList* parameters) {
    runtimeSceneNumber_ = AssignInteger(parameters, sceneNumberParameterID, sceneNumber);
    runtimeSceneName_ = AssignString(parameters, sceneNameParameterID, sceneName);
    runtimeMarker_ =
        AssignFile(parameters, relativeMarkerParameterID, relativeMarkerID, relativeMarker.Get());
}

// A number is returned as it stands, without a lookup; only a name needs the SceneChanger, and
// gives -1 when there is none.
int ActionScene::TargetIndex() const {
    if (chooseSceneBy == ChooseSceneBy::Number)
        return runtimeSceneNumber_;
    const SceneChanger* changer = KickStarter::sceneChanger();
    return changer ? changer->FindSceneIndex(runtimeSceneName_) : -1;
}

float ActionScene::Run() {
    // Cleared before the early returns below. Otherwise a true left by an earlier run would make
    // End stop the list although this run changed nothing.
    switched_ = false;
    SceneChanger* changer = KickStarter::sceneChanger();
    if (!changer) {
        LogWarning("Cannot switch scene: there is no SceneChanger.");
        return 0.0f;
    }
    const int target = TargetIndex();
    // switched_ is still false here, so the list carries on as if the Action had done nothing.
    if (target < 0)
        return 0.0f;
    if (onlyPreload) {
        PreloadOrWarn(*this, *changer, target);
        return 0.0f;
    }
    // The marker has to be set before ChangeScene is called. If none was resolved, the change
    // still goes ahead, only without a relative position.
    if (relativePosition && runtimeMarker_)
        changer->SetRelativePosition(runtimeMarker_);
    changer->ChangeScene(target, true, forceReload, assignScreenOverlay);
    switched_ = true;
    return 0.0f;
}

ActionEnd ActionScene::End(const ActionSequence& actions) {
    // A preload or an early return in Run leaves switched_ false, so those cases follow the normal
    // ending even in a scene list.
    if (switched_ && !isAssetFile)
        return GenerateStopActionEnd();
    return Action::End(actions);
}

void ActionScene::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("chooseSceneBy", chooseSceneBy);
    v.Field("sceneNumber", sceneNumber);
    v.Field("sceneNumberParameterID", sceneNumberParameterID);
    v.Field("sceneName", sceneName);
    v.Field("sceneNameParameterID", sceneNameParameterID);
    v.Field("assignScreenOverlay", assignScreenOverlay);
    v.Field("onlyPreload", onlyPreload);
    VisitMarkerFields(v, relativePosition, relativeMarker, relativeMarkerID, relativeMarkerParameterID);
    v.Field("forceReload", forceReload);
}

ActionSceneSwitchPrevious::ActionSceneSwitchPrevious() {
    category = ActionCategory::Scene;
    title = "Switch previous";
    description = "Moves the Player to the previously-loaded scene.";
}

// The target scene is not resolved here but in Run, so only the marker is taken from the
// parameters.
void ActionSceneSwitchPrevious::AssignValues(ParameterList* parameters) {
    runtimeMarker_ =
        AssignFile(parameters, relativeMarkerParameterID, relativeMarkerID, relativeMarker.Get());
}

float ActionSceneSwitchPrevious::Run() {
    switched_ = false;
    SceneChanger* changer = KickStarter::sceneChanger();
    if (!changer)
        return 0.0f;
    const SettingsManager* settings = KickStarter::settingsManager();
    // The player-specific lookup needs both the option on this Action and player switching allowed
    // in the settings; if either is missing, or there are no settings, false is passed.
    const bool forPlayer = useActivePlayer && settings && settings->playerSwitching == PlayerSwitching::Allow;
    const int target = changer->GetPreviousSceneIndex(forPlayer);
    if (target < 0) {
        LogWarning(
            "Cannot load previous scene as there is no data stored - is this the first scene in the game?");
        return 0.0f;
    }
    // onlyPreload counts only while relativePosition is off; with both on, the scene is really
    // changed. ActionScene differs here, as it preloads whatever relativePosition says.
    if (onlyPreload && !relativePosition) {
        PreloadOrWarn(*this, *changer, target);
        return 0.0f;
    }
    if (relativePosition && runtimeMarker_)
        changer->SetRelativePosition(runtimeMarker_);
    // The third argument, which ActionScene fills from forceReload, is fixed to false because this
    // Action has no such option.
    changer->ChangeScene(target, true, false, assignScreenOverlay);
    switched_ = true;
    return 0.0f;
}

ActionEnd ActionSceneSwitchPrevious::End(const ActionSequence& actions) {
    // As in ActionScene, only a change requested by Run stops the list, and only when the list is
    // not an asset.
    if (switched_ && !isAssetFile)
        return GenerateStopActionEnd();
    return Action::End(actions);
}

void ActionSceneSwitchPrevious::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("useActivePlayer", useActivePlayer);
    v.Field("assignScreenOverlay", assignScreenOverlay);
    v.Field("onlyPreload", onlyPreload);
    VisitMarkerFields(v, relativePosition, relativeMarker, relativeMarkerID, relativeMarkerParameterID);
}

}  // namespace Tavo
