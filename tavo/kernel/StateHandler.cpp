/*
 * Works out the current game state from flags and services, and holds the switches and registries
 * that the rest of the framework consults. Scene objects register themselves here, and some
 * registrations also raise an event or make the object adjust itself at once. Initialise brings up
 * the game-wide services in a fixed order, while PlayGlobalOnStart runs the opening list once
 * until it is re-armed. Saving and loading copy the switches and pass the record on to the
 * soundtrack engines and objectives. Entering or leaving the paused state drives the engine's time
 * scale.
 */
#include "tavo/kernel/StateHandler.h"

#include "engine/core/World.h"
#include "engine/scene/ContentStore.h"
#include "engine/time/Time.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/Resources.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/services/InteractionServices.h"
#include "tavo/kernel/services/InventoryServices.h"
#include "tavo/kernel/services/MenuServices.h"
#include "tavo/kernel/services/SaveServices.h"
#include "tavo/kernel/services/SpeechServices.h"

namespace Tavo {

namespace {

// Lets Initialise list its services in order without a null test for each one.
void InitService(IPersistentService* service) {
    if (service)
        service->OnInitPersistentEngine();
}

// Climbs to the topmost ancestor, because Initialise marks the whole hierarchy as surviving scene
// changes, not just this object.
Engine::SceneObject& HandlerRootOf(Engine::SceneObject& object) {
    Engine::SceneObject* root = &object;
    while (root->GetParent())
        root = root->GetParent();
    return *root;
}

}  // namespace

StateHandler::StateHandler() {
    UsePasses(Engine::FramePass::Update | Engine::FramePass::LateUpdate | Engine::FramePass::FixedUpdate |
              Engine::FramePass::ImmediateDraw);
}

// The order of the tests is the priority. With a pause menu open and a forced cutscene set, the
// result is Paused, because the menu is tested first; it turns into Cutscene only when a running
// list blocks gameplay and is unfrozen. Nothing is cached, so two reads in one frame can differ if
// a service changes between them.
GameState StateHandler::gameState() const {
    if (inScriptedPause_)
        return GameState::Paused;
    const auto* actionLists = KickStarter::actionListManager<IActionListManager>();
    if (const auto* menus = KickStarter::playerMenus<IPlayerMenus>();
        menus && menus->ArePauseMenusOn(nullptr)) {
        return actionLists && actionLists->IsGameplayBlockedAndUnfrozen() ? GameState::Cutscene
                                                                          : GameState::Paused;
    }
    if (inScriptedCutscene_)
        return GameState::Cutscene;
    if (const auto* camera = KickStarter::mainCamera<IMainCamera>();
        camera && camera->IsShowingForcedOverlay()) {
        return GameState::Cutscene;
    }
    if (const auto* interaction = KickStarter::playerInteraction<IPlayerInteraction>();
        interaction && interaction->IsInPreInteractionCutscene()) {
        return GameState::Cutscene;
    }
    if (actionLists && actionLists->IsGameplayBlocked())
        return GameState::Cutscene;
    if (const auto* input = KickStarter::playerInput<IPlayerInput>();
        input && input->IsInConversation(true)) {
        return GameState::DialogOptions;
    }
    // The conversations keep their shown and pending conversation on the dialog manager.
    if (const auto* dialog = KickStarter::dialog<IDialog>(); dialog && dialog->IsInConversation(true))
        return GameState::DialogOptions;
    return GameState::Normal;
}

// With the framework off, this and the two queries below all return false, although gameState()
// still yields a value. Code that needs to tell "not paused" from "switched off" must also ask
// IsTavoEnabled.
bool StateHandler::IsInGameplay() const {
    if (isTavoDisabled_)
        return false;
    const GameState state = gameState();
    if (state == GameState::Normal)
        return true;
    const SettingsManager* settings = KickStarter::settingsManager();
    return state == GameState::DialogOptions && settings && settings->allowGameplayDuringConversations;
}

bool StateHandler::IsInCutscene() const {
    return !isTavoDisabled_ && gameState() == GameState::Cutscene;
}

bool StateHandler::IsPaused() const {
    return !isTavoDisabled_ && gameState() == GameState::Paused;
}

bool StateHandler::CanRun() const {
    return !isTavoDisabled_ && activeKickStarter_.Get() != nullptr;
}

void StateHandler::SetInteractionSystem(bool state) {
    // The switch is set before the deselection, so anything that reacts to it already sees
    // interaction as off.
    interactionIsOff_ = !state;
    if (!state) {
        if (auto* interaction = KickStarter::playerInteraction<IPlayerInteraction>()) {
            interaction->DeselectHotspotInstantly();
        }
    }
}

void StateHandler::SetDraggableSystem(bool state) {
    draggablesIsOff_ = !state;
    if (!state) {
        if (auto* input = KickStarter::playerInput<IPlayerInput>())
            input->LetGoOfDraggedObject();
    }
}

void StateHandler::SetEnforcePauseMode(bool value) {
    // IsPaused reads inScriptedPause_, so this test has to come before the assignment; afterwards
    // a new forced pause would count as already paused and the stamp would be skipped. Releasing a
    // forced pause normally leaves the stamp alone, since the state is still Paused at this point.
    if (!IsPaused()) {
        if (auto* menus = KickStarter::playerMenus<IPlayerMenus>())
            menus->StampTimeOfLastPause();
    }
    inScriptedPause_ = value;
}

void StateHandler::Register(IHotspot* hotspot) {
    // A repeated registration stops here, so listeners hear of each hotspot once per real change,
    // even though objects register both on enabling and on starting.
    if (!hotspots_.Add(hotspot))
        return;
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnRegisterHotspot(hotspot->AsHotspot(), true);
}

void StateHandler::Unregister(IHotspot* hotspot) {
    if (!hotspots_.Remove(hotspot))
        return;
    if (EventManager* events = KickStarter::eventManager()) {
        events->Call_OnRegisterHotspot(hotspot->AsHotspot(), false);
    }
}

void StateHandler::Register(IFollowSortingMap* followSortingMap) {
    if (!followSortingMap)
        return;
    followSortingMaps_.Add(followSortingMap);
    // Runs on repeated registrations too, unlike the nav mesh and background camera versions, so
    // the call made when the object starts looks for the map again.
    followSortingMap->UpdateSortingMap();
}

void StateHandler::Register(INavMeshBase* navMeshBase) {
    if (navMeshBases_.Add(navMeshBase))
        navMeshBase->IgnoreNavMeshCollisions();
}

void StateHandler::Register(IBackgroundCamera* backgroundCamera) {
    if (backgroundCameras_.Add(backgroundCamera))
        backgroundCamera->MatchMainCameraViewport();
}

void StateHandler::Register(ConstantID* constantID) {
    if (constantID)
        constantIDManager_.Register(*constantID);
}

void StateHandler::Unregister(ConstantID* constantID) {
    if (constantID)
        constantIDManager_.Unregister(*constantID);
}

void StateHandler::Register(KickStarter* kickStarter) {
    activeKickStarter_ = kickStarter;
}

void StateHandler::Unregister(KickStarter* kickStarter) {
    // When scenes overlap, the old scene's KickStarter may unregister after the new one has
    // registered. The comparison keeps that late call from clearing the new one and stopping the
    // loop.
    if (kickStarter && activeKickStarter_.Get() == kickStarter)
        activeKickStarter_.Reset();
}

KickStarter* StateHandler::GetActiveKickStarter() const {
    // The handle is typed as a plain component, but Register stores only a KickStarter in it,
    // which is what makes the static downcast valid.
    return static_cast<KickStarter*>(activeKickStarter_.Get());
}

// Constant IDs are registered and the time scale reset before any service starts. The player ID is
// set after the scene changer and before languages, options, variables and inventory, so those
// start with it in place. Keep this sequence when adding a service.
void StateHandler::Initialise(bool rebuildMenus) {
    RegisterInitialConstantIDs();
    Engine::Time::SetTimeScale(1.0);
    Engine::SceneObject& root = HandlerRootOf(GetSceneObject());
    if (!root.SurvivesSceneChanges())
        Engine::World::Instance().MarkSurvivesSceneChanges(&root);

    auto* menus = KickStarter::playerMenus<IPlayerMenus>();
    // Only the rebuild is optional; the menus are laid out again at the end either way.
    if (rebuildMenus)
        InitService(menus);
    InitService(KickStarter::sceneChanger<ISceneChanger>());
    if (auto* saveSystem = KickStarter::saveSystem<ISaveSystem>())
        saveSystem->SetInitialPlayerID();
    InitService(KickStarter::runtimeLanguages<IPersistentService>());
    InitService(KickStarter::options<IPersistentService>());
    InitService(KickStarter::levelStorage<ILevelStorage>());
    InitService(KickStarter::runtimeVariables<IPersistentService>());
    InitService(KickStarter::runtimeInventory<IRuntimeInventory>());
    InitService(KickStarter::runtimeDocuments<IPersistentService>());

    auto* camera = KickStarter::mainCamera<IMainCamera>();
    if (camera)
        camera->RecalculateRects();
    if (menus) {
        // Each menu is recalculated on both sides of the camera rect update, so its final layout
        // is worked out after the rect has been set.
        for (IMenu* menu : menus->GetMenus(true)) {
            menu->Recalculate();
            if (camera)
                camera->SetCameraRect();
            menu->Recalculate();
        }
    }
}

void StateHandler::RegisterInitialConstantIDs() {
    for (ConstantID* constantID : Engine::World::Instance().FindObjectsOfType<ConstantID>()) {
        constantIDManager_.Register(*constantID);
    }
}

// The latch is set before the settings are looked up, so a call that finds no settings, or no list
// to run, still uses up the turn. Later calls return false until CanGlobalOnStart clears it.
bool StateHandler::PlayGlobalOnStart() {
    if (runAtLeastOnce_)
        return false;
    runAtLeastOnce_ = true;
    SettingsManager* settings = KickStarter::settingsManager();
    if (!settings)
        return false;
    ActiveInput::Upgrade(settings->activeInputs);
    for (ActiveInput& input : settings->activeInputs)
        input.SetDefaultState();
    // The asset is held by a general type, so the cast checks that it can really be run; an unset
    // or unsuitable asset gives null and the result is false.
    if (auto* onStart = dynamic_cast<IInteractableList*>(settings->actionListOnStart.Get())) {
        onStart->Interact();
        return true;
    }
    return false;
}

void StateHandler::IgnoreNavMeshCollisions() {
    navMeshBases_.ForEach([](INavMeshBase& navMesh) { navMesh.IgnoreNavMeshCollisions(); });
}

void StateHandler::UpdateAllMaxVolumes() {
    sounds_.ForEach([](ISound& sound) { sound.SetMaxVolume(); });
}

void StateHandler::LimitHotspotsToCamera(ICamera* camera) {
    if (!camera)
        return;
    hotspots_.ForEach([camera](IHotspot& hotspot) { hotspot.LimitToCamera(*camera); });
}

Engine::Component* StateHandler::GetMusicEngine() {
    return SoundtrackEngine(music_, "MusicEngine", true);
}

Engine::Component* StateHandler::GetAmbienceEngine() {
    return SoundtrackEngine(ambience_, "AmbienceEngine", true);
}

// The engine parameter refers to music_ or ambience_, so an instance made here is remembered and
// later calls return it. The create flag separates callers that need an engine from those that
// only want one that already exists.
Engine::Component* StateHandler::SoundtrackEngine(Engine::Handle<Engine::Component>& engine,
                                                  const char* templateName, bool create) {
    if (Engine::Component* existing = engine.Get())
        return existing;
    if (!create)
        return nullptr;
    Engine::ContentStore* store = ResourceStore();
    if (!store)
        return nullptr;
    Engine::SceneObject* instance = store->InstantiateTemplate(templateName, nullptr, &GetSceneObject());
    if (!instance)
        return nullptr;
    auto* soundtrack = instance->GetComponentInChildren<ISoundtrack>(true);
    // ISoundtrack is the interface found on the instance, while the handle stores components,
    // hence the cross-cast. Callers cast back the same way.
    engine = dynamic_cast<Engine::Component*>(soundtrack);
    return engine.Get();
}

MainData& StateHandler::SaveMainData(MainData& mainData) {
    mainData.cursorIsOff = cursorIsOff_;
    mainData.inputIsOff = inputIsOff_;
    mainData.interactionIsOff = interactionIsOff_;
    mainData.menuIsOff = menuIsOff_;
    mainData.movementIsOff = movementIsOff_;
    mainData.cameraIsOff = cameraIsOff_;
    mainData.triggerIsOff = triggerIsOff_;
    mainData.playerIsOff = playerIsOff_;
    // Passing false means saving never creates an engine. A missing one comes back as null, fails
    // the cast below and leaves its fields in the record untouched.
    for (auto* engine : {SoundtrackEngine(music_, "MusicEngine", false),
                         SoundtrackEngine(ambience_, "AmbienceEngine", false)}) {
        if (auto* soundtrack = dynamic_cast<ISoundtrack*>(engine))
            soundtrack->SaveMainData(mainData);
    }
    if (auto* objectives = KickStarter::runtimeObjectives<IRuntimeObjectives>()) {
        objectives->SaveGlobalObjectives(mainData);
    }
    return mainData;
}

void StateHandler::LoadMainData(const MainData& mainData) {
    cursorIsOff_ = mainData.cursorIsOff;
    inputIsOff_ = mainData.inputIsOff;
    interactionIsOff_ = mainData.interactionIsOff;
    menuIsOff_ = mainData.menuIsOff;
    movementIsOff_ = mainData.movementIsOff;
    cameraIsOff_ = mainData.cameraIsOff;
    triggerIsOff_ = mainData.triggerIsOff;
    playerIsOff_ = mainData.playerIsOff;
    // An engine is made only when the save has something for it to play.
    const bool hasMusic = !mainData.musicQueueData.empty() || !mainData.lastMusicQueueData.empty();
    // Either queue is enough: with an empty current queue but a filled last queue, the engine is
    // still made so that the earlier tracks can be restored.
    const bool hasAmbience = !mainData.ambienceQueueData.empty() || !mainData.lastAmbienceQueueData.empty();
    // An engine that already exists loads even when its flag is false, because SoundtrackEngine
    // returns it before looking at create. That way a save without music also reaches an engine
    // left over from before the load.
    for (auto* engine : {SoundtrackEngine(music_, "MusicEngine", hasMusic),
                         SoundtrackEngine(ambience_, "AmbienceEngine", hasAmbience)}) {
        if (auto* soundtrack = dynamic_cast<ISoundtrack*>(engine))
            soundtrack->LoadMainData(mainData);
    }
    if (auto* objectives = KickStarter::runtimeObjectives<IRuntimeObjectives>()) {
        objectives->AssignGlobalObjectives(mainData);
    }
}

// The events are static and outlive this component, so every subscription here needs its match in
// OnDisable; otherwise an event could call into a destroyed handler.
void StateHandler::OnEnable() {
    EventManager::OnInitialiseScene.Subscribe(this, &StateHandler::OnInitialiseScene);
    EventManager::OnAddSubScene.Subscribe(this, &StateHandler::OnAddSubScene);
    EventManager::OnEnterGameState.Subscribe(this, &StateHandler::OnEnterGameState);
}

void StateHandler::OnDisable() {
    EventManager::OnInitialiseScene.Unsubscribe(this, &StateHandler::OnInitialiseScene);
    EventManager::OnAddSubScene.Unsubscribe(this, &StateHandler::OnAddSubScene);
    EventManager::OnEnterGameState.Unsubscribe(this, &StateHandler::OnEnterGameState);
}

void StateHandler::OnEnterGameState(GameState state) {
    // The engine has no audio listener yet, so only the time scale follows the pause.
    if (state == GameState::Paused) {
        // A game whose clock still reads zero is not frozen, so its first moments can run even if
        // it opens paused.
        if (Engine::Time::GameTime() > 0)
            Engine::Time::SetTimeScale(0.0);
        return;
    }
    // Only a frozen clock is restored. Moving from Normal to Cutscene at a scale of 0.5 leaves 0.5
    // in place, whereas leaving a pause at 0 goes on to fetch the input manager's scale.
    if (Engine::Time::TimeScale() > 0)
        return;
    const auto* input = KickStarter::playerInput<IPlayerInput>();
    // Without an input manager, or with a scale that breaks the rule, the game would stay frozen.
    const double restored = input ? input->GetTimeScale() : 1.0;
    Engine::Time::SetTimeScale(IsUsableTimeScale(restored) ? restored : 1.0);
}

// A forced cutscene ends with the scene that asked for it. A forced pause is not cleared here and
// carries over.
void StateHandler::OnInitialiseScene() {
    inScriptedCutscene_ = false;
}

void StateHandler::OnAddSubScene(SubScene* subScene) {
    (void)subScene;
    // Applies to all registered nav meshes, not just new ones, since Register does this only once
    // for each, when it is added.
    IgnoreNavMeshCollisions();
}

bool StateHandler::IsInLoadingScene() const {
    const SettingsManager* settings = KickStarter::settingsManager();
    return settings && settings->IsInLoadingScene();
}

// The loading scene is tested first, so the answer is true there even if the scene changer is
// missing or reports nothing in progress.
bool StateHandler::IsLoading() const {
    if (IsInLoadingScene())
        return true;
    const auto* sceneChanger = KickStarter::sceneChanger<ISceneChanger>();
    return sceneChanger && sceneChanger->IsLoading();
}

}  // namespace Tavo
