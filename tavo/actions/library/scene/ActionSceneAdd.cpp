/*
 * Adds or removes a scene and then waits, over repeated Run calls, for the engine to report the
 * result. The first Run call resolves the scene index, subscribes to the scene manager's events
 * and makes the request; later calls only poll awaitingCallback_, which the two event handlers
 * clear. Once subscribed, Run ends through Finish, which drops the subscriptions again.
 * AssignValues has to come before Run, because Run works on the runtime copies of the scene number
 * and name.
 */
#include "tavo/actions/library/scene/ActionSceneAdd.h"

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "tavo/actions/ActionList.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SceneSettings.h"
#include "tavo/scenes/SceneChanger.h"
#include "tavo/scenes/SubScene.h"

namespace Tavo {

namespace {

// A null settings pointer, an empty cutscene handle or an object with no ActionList ends the call
// quietly, so a scene with no start cutscene needs no special handling by the callers.
void SceneAddRunStartCutscene(const SceneSettings* settings) {
    if (!settings)
        return;
    if (Engine::SceneObject* object = settings->cutsceneOnStart.Get()) {
        if (ActionList* list = object->GetComponent<ActionList>())
            list->Interact();
    }
}

}  // namespace

ActionSceneAdd::ActionSceneAdd() {
    category = ActionCategory::Scene;
    title = "Add or remove";
    description = "Adds or removes a scene without affecting any other open scenes.";
}

ActionSceneAdd::~ActionSceneAdd() {
    Unhook();
}

void ActionSceneAdd::AssignValues(ParameterList* parameters) {
    runtimeSceneNumber_ = AssignInteger(parameters, sceneNumberParameterID, sceneNumber);
    runtimeSceneName_ = AssignString(parameters, sceneNameParameterID, sceneName);
}

// A nonzero loadedSubscription_ marks the Action as subscribed, so a second call adds no duplicate
// handlers. The lambdas capture this, which is why the destructor must unsubscribe before the
// object goes away.
void ActionSceneAdd::Hook() {
    Engine::SceneManager* scenes = Engine::SceneManager::Find(Engine::World::Instance());
    if (!scenes || loadedSubscription_ != 0)
        return;
    loadedSubscription_ = scenes->onSceneLoaded.Subscribe(
        [this](Engine::Scene& scene, Engine::LoadSceneMode) { OnSceneLoaded(scene); });
    unloadedSubscription_ =
        scenes->onSceneUnloaded.Subscribe([this](Engine::Scene& scene) { OnSceneUnloaded(scene); });
}

// The ids are zeroed even when the scene manager is already gone, so a repeated call does nothing
// and a later Hook can subscribe afresh.
void ActionSceneAdd::Unhook() {
    Engine::SceneManager* scenes = Engine::SceneManager::Find(Engine::World::Instance());
    if (scenes && loadedSubscription_ != 0)
        scenes->onSceneLoaded.Unsubscribe(loadedSubscription_);
    if (scenes && unloadedSubscription_ != 0)
        scenes->onSceneUnloaded.Unsubscribe(unloadedSubscription_);
    loadedSubscription_ = 0;
    unloadedSubscription_ = 0;
}

float ActionSceneAdd::Finish() {
    Unhook();
    awaitingCallback_ = false;
    isRunning = false;
    return 0.0f;
}

float ActionSceneAdd::Run() {
    SceneChanger* changer = KickStarter::sceneChanger();
    if (!changer)
        return 0.0f;
    if (!isRunning) {
        numIterations_ = 0;
        awaitingCallback_ = false;
        if (const SceneSettings* settings = KickStarter::sceneSettings();
            settings && settings->OverridesCameraPerspective()) {
            LogError(
                "The current scene overrides the default camera perspective - this feature should not be "
                "used in "
                "conjunction with multiple-open scenes.");
        }
        runtimeIndex_ = chooseSceneBy == ChooseSceneBy::Name ? changer->FindSceneIndex(runtimeSceneName_)
                                                             : runtimeSceneNumber_;
        // An index below zero ends the Action before Hook, so there is nothing to unsubscribe on
        // this path.
        if (runtimeIndex_ < 0)
            return 0.0f;
        Hook();
        if (sceneAddRemove == SceneAddRemove::Remove) {
            awaitingCallback_ = changer->RemoveScene(runtimeIndex_);
        } else if (changer->AddSubScene(runtimeIndex_)) {
            awaitingCallback_ = true;
        } else if (runCutsceneOnStart && runCutsceneIfAlreadyOpen) {
            // No load event follows when AddSubScene returns false, so this cutscene is started
            // here and not from OnSceneLoaded.
            SceneAddRunStartCutscene(KickStarter::sceneSettings());
        }
        if (!awaitingCallback_)
            return Finish();
        isRunning = true;
        return defaultPauseTime;
    }
    // The counter starts at 0 and is raised before the test: polls 1 to 49 return defaultPauseTime
    // while the event is missing, and poll 50 gives up through Finish.
    if (!awaitingCallback_ || ++numIterations_ >= kMaxIterations)
        return Finish();
    return defaultPauseTime;
}

void ActionSceneAdd::OnSceneLoaded(Engine::Scene& scene) {
    // Loads of other scenes also arrive here while the Action waits; the index comparison keeps
    // them from ending the wait early.
    if (sceneAddRemove != SceneAddRemove::Add || scene.GetBuildIndex() != runtimeIndex_)
        return;
    const SceneChanger* changer = KickStarter::sceneChanger();
    SubScene* sub = changer ? changer->GetSubScene(runtimeIndex_) : nullptr;
    if (!sub) {
        LogWarning(
            "No SubScene was found for the added scene " + std::to_string(runtimeIndex_) +
            " - the scene needs a GameEngine object with a MultiSceneChecker and must be in the build list.");
    } else if (runCutsceneOnStart) {
        SceneAddRunStartCutscene(sub->GetSceneSettings());
    }
    // Cleared even when no SubScene was found, so the next poll ends the Action without using up
    // the remaining iterations.
    awaitingCallback_ = false;
}

void ActionSceneAdd::OnSceneUnloaded(Engine::Scene& scene) {
    if (sceneAddRemove == SceneAddRemove::Remove && scene.GetBuildIndex() == runtimeIndex_)
        awaitingCallback_ = false;
}

// Drops a wait still in progress before the base class resets, so that an event from the abandoned
// run can't reach this object.
void ActionSceneAdd::Reset(ActionList* actionList) {
    Unhook();
    awaitingCallback_ = false;
    Action::Reset(actionList);
}

void ActionSceneAdd::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("sceneAddRemove", sceneAddRemove);
    v.Field("runCutsceneOnStart", runCutsceneOnStart);
    v.Field("runCutsceneIfAlreadyOpen", runCutsceneIfAlreadyOpen);
    v.Field("chooseSceneBy", chooseSceneBy);
    v.Field("sceneNumber", sceneNumber);
    v.Field("sceneNumberParameterID", sceneNumberParameterID);
    v.Field("sceneName", sceneName);
    v.Field("sceneNameParameterID", sceneNameParameterID);
}

}  // namespace Tavo
