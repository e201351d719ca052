#pragma once
// The main loop: the one component the engine drives in every frame pass, which then drives the
// framework in a fixed order. It lives on the persistent engine object and owns
// - the derived game state and its change notification (announced at most once per frame, at the
//   end of the late update, as OnExitGameState(old) then OnEnterGameState(new));
// - nine system switches (cursor, input, interaction, draggables, menus, movement, camera,
//   triggers, player) and the master switch of the framework;
// - the registries of scene objects that need per-frame work, filled by the objects themselves
//   when they are enabled (and again when they start) and emptied when they are disabled;
// - the music and ambience engines, the once-per-game on-start list and its share of the save.
//
// Framework objects have no per-frame callbacks of their own; each is updated from here, in the
// order of Update / LateUpdate / FixedUpdate / OnImmediateDraw below. Objects are seen through the
// kernel's interfaces (tavo/kernel/services/). A service that is missing skips its step.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "tavo/kernel/ConstantID.h"
#include "tavo/kernel/EventTypes.h"
#include "tavo/kernel/GameState.h"
#include "tavo/kernel/MainData.h"
#include "tavo/kernel/Registry.h"
#include "tavo/kernel/services/ActionServices.h"
#include "tavo/kernel/services/AudioServices.h"
#include "tavo/kernel/services/CameraServices.h"
#include "tavo/kernel/services/CharacterServices.h"
#include "tavo/kernel/services/DisplayServices.h"
#include "tavo/kernel/services/InteractionServices.h"

namespace Tavo {

class KickStarter;

class StateHandler final : public Engine::Component {
public:
    // Runs before every other component in each pass.
    static constexpr int kExecutionOrder = -1000;

    StateHandler();

    // --- State -----------------------------------------------------------------------------------
    // Derived on every read; the first rule that applies: a forced pause; a pause menu (Cutscene
    // when a running list blocks gameplay and unfreezes pause menus); a forced cutscene; the main
    // camera's black overlay; a pre-interaction cutscene; a list blocking gameplay; a conversation
    // showing or pending options (DialogOptions); otherwise Normal.
    GameState gameState() const;
    // Framework on, and Normal, or DialogOptions while gameplay during conversations is allowed.
    bool IsInGameplay() const;
    bool IsInCutscene() const;
    bool IsPaused() const;
    bool IsTavoEnabled() const { return !isTavoDisabled_; }
    // Framework on and a scene's KickStarter registered.
    bool CanRun() const;
    bool CanInteract() const { return !interactionIsOff_; }
    bool CanInteractWithDraggables() const { return !draggablesIsOff_; }
    bool AreTriggersDisabled() const { return triggerIsOff_; }
    bool MovementIsOff() const { return movementIsOff_; }

    // --- Switches (true = on) --------------------------------------------------------------------
    void SetTavoState(bool state) { isTavoDisabled_ = !state; }
    void SetCursorSystem(bool state) { cursorIsOff_ = !state; }
    void SetInputSystem(bool state) { inputIsOff_ = !state; }
    // Turning it off deselects the selected hotspot at once (no fade).
    void SetInteractionSystem(bool state);
    // Turning it off makes the input manager let go of the dragged object.
    void SetDraggableSystem(bool state);
    void SetMenuSystem(bool state) { menuIsOff_ = !state; }
    void SetMovementSystem(bool state) { movementIsOff_ = !state; }
    void SetCameraSystem(bool state) { cameraIsOff_ = !state; }
    void SetTriggerSystem(bool state) { triggerIsOff_ = !state; }
    void SetPlayerSystem(bool state) { playerIsOff_ = !state; }
    bool IsCursorOff() const { return cursorIsOff_; }
    bool IsInputOff() const { return inputIsOff_; }
    bool IsMenuOff() const { return menuIsOff_; }
    bool IsCameraOff() const { return cameraIsOff_; }
    bool IsPlayerOff() const { return playerIsOff_; }

    bool EnforceCutsceneMode() const { return inScriptedCutscene_; }
    void SetEnforceCutsceneMode(bool value) { inScriptedCutscene_ = value; }
    bool EnforcePauseMode() const { return inScriptedPause_; }
    // Stamps the menus' time of last pause first, unless already paused.
    void SetEnforcePauseMode(bool value);

    // --- Registration ----------------------------------------------------------------------------
    // Registering twice keeps one entry; unregistering an absent object does nothing.
    void Register(IArrowPrompt* arrowPrompt) { arrowPrompts_.Add(arrowPrompt); }
    void Unregister(IArrowPrompt* arrowPrompt) { arrowPrompts_.Remove(arrowPrompt); }
    void Register(IDragBase* dragBase) { dragBases_.Add(dragBase); }
    void Unregister(IDragBase* dragBase) { dragBases_.Remove(dragBase); }
    void Register(IParallax2D* parallax2D) { parallax2Ds_.Add(parallax2D); }
    void Unregister(IParallax2D* parallax2D) { parallax2Ds_.Remove(parallax2D); }
    // Raises OnRegisterHotspot / OnUnregisterHotspot when the registry changes.
    void Register(IHotspot* hotspot);
    void Unregister(IHotspot* hotspot);
    void Register(IHighlight* highlight) { highlights_.Add(highlight); }
    void Unregister(IHighlight* highlight) { highlights_.Remove(highlight); }
    void Register(ITrigger* trigger) { triggers_.Add(trigger); }
    void Unregister(ITrigger* trigger) { triggers_.Remove(trigger); }
    void Register(ICamera* camera) { cameras_.Add(camera); }
    void Unregister(ICamera* camera) { cameras_.Remove(camera); }
    void Register(ISound* sound) { sounds_.Add(sound); }
    void Unregister(ISound* sound) { sounds_.Remove(sound); }
    void Register(ILimitVisibility* limitVisibility) { limitVisibilitys_.Add(limitVisibility); }
    void Unregister(ILimitVisibility* limitVisibility) { limitVisibilitys_.Remove(limitVisibility); }
    void Register(IChar* character) { characters_.Add(character); }
    void Unregister(IChar* character) { characters_.Remove(character); }
    // After adding, lets it find its sorting map.
    void Register(IFollowSortingMap* followSortingMap);
    void Unregister(IFollowSortingMap* followSortingMap) { followSortingMaps_.Remove(followSortingMap); }
    // When newly added, applies its collision-ignoring.
    void Register(INavMeshBase* navMeshBase);
    void Unregister(INavMeshBase* navMeshBase) { navMeshBases_.Remove(navMeshBase); }
    void Register(ISortingMap* sortingMap) { sortingMaps_.Add(sortingMap); }
    void Unregister(ISortingMap* sortingMap) { sortingMaps_.Remove(sortingMap); }
    // When newly added, gives its camera the main camera's viewport.
    void Register(IBackgroundCamera* backgroundCamera);
    void Unregister(IBackgroundCamera* backgroundCamera) { backgroundCameras_.Remove(backgroundCamera); }
    void Register(IBackgroundImage* backgroundImage) { backgroundImages_.Add(backgroundImage); }
    void Unregister(IBackgroundImage* backgroundImage) { backgroundImages_.Remove(backgroundImage); }
    void Register(ConstantID* constantID);
    void Unregister(ConstantID* constantID);
    // The active scene's registry; the loop runs only while one is registered. Unregister clears
    // it only when it is that same component.
    void Register(KickStarter* kickStarter);
    void Unregister(KickStarter* kickStarter);

    Registry<IChar>& Characters() { return characters_; }
    Registry<ISound>& Sounds() { return sounds_; }
    Registry<IHotspot>& Hotspots() { return hotspots_; }
    Registry<IFollowSortingMap>& FollowSortingMaps() { return followSortingMaps_; }
    Registry<ISortingMap>& SortingMaps() { return sortingMaps_; }
    Registry<IBackgroundCamera>& BackgroundCameras() { return backgroundCameras_; }
    Registry<IBackgroundImage>& BackgroundImages() { return backgroundImages_; }
    Registry<ICamera>& Cameras() { return cameras_; }
    Registry<IArrowPrompt>& ArrowPrompts() { return arrowPrompts_; }
    Registry<IDragBase>& DragBases() { return dragBases_; }
    Registry<IParallax2D>& Parallax2Ds() { return parallax2Ds_; }
    Registry<IHighlight>& Highlights() { return highlights_; }
    Registry<ITrigger>& Triggers() { return triggers_; }
    Registry<ILimitVisibility>& LimitVisibilitys() { return limitVisibilitys_; }
    Registry<INavMeshBase>& NavMeshBases() { return navMeshBases_; }
    const Registry<ConstantID>& ConstantIDs() const { return constantIDManager_.ConstantIDs(); }
    ConstantIDManager& GetConstantIDManager() { return constantIDManager_; }
    KickStarter* GetActiveKickStarter() const;

    // --- Game-level operations -------------------------------------------------------------------
    // Game-level start, when the persistent engine object is created and on restart: registers the
    // constant IDs present, sets the time scale to 1, makes the object survive scene changes,
    // rebuilds the menus (when asked), initialises the game-wide services in their fixed order
    // and recalculates the screen layout.
    void Initialise(bool rebuildMenus);
    // Registers every ConstantID component present in the open scenes.
    void RegisterInitialConstantIDs();
    // Only the first call after game start (or after CanGlobalOnStart) acts: it resets the active
    // inputs and runs the settings' on-start list; true when that list was run.
    bool PlayGlobalOnStart();
    void CanGlobalOnStart() { runAtLeastOnce_ = false; }
    void IgnoreNavMeshCollisions();
    void UpdateAllMaxVolumes();
    // Every registered hotspot limits itself to the camera; nullptr does nothing.
    void LimitHotspotsToCamera(ICamera* camera);
    // The music / ambience engine: made on demand from the template "MusicEngine" /
    // "AmbienceEngine" as a child of this object; nullptr when the template is missing.
    Engine::Component* GetMusicEngine();
    Engine::Component* GetAmbienceEngine();

    // The main save record's share: the eight system switches (not draggables, the master switch,
    // the forced modes or the state), then the music and ambience engines' fields (when they
    // exist) and the global objectives.
    MainData& SaveMainData(MainData& mainData);
    // Sets the eight switches, makes the music and ambience engines if missing and lets them load,
    // then the global objectives.
    void LoadMainData(const MainData& mainData);

    // --- Engine passes ---------------------------------------------------------------------------
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnImmediateDraw() override;

private:
    void OnEnterGameState(GameState state);
    void OnInitialiseScene();
    void OnAddSubScene(SubScene* subScene);
    // The loading scene is open, or a scene change is loading.
    bool IsLoading() const;
    bool IsInLoadingScene() const;
    // Visits each character, leaving out the player while the player system is off.
    template <class F>
    void ForEachCharacter(F&& visit);
    Engine::Component* SoundtrackEngine(Engine::Handle<Engine::Component>& engine, const char* templateName,
                                        bool create);

    Engine::Handle<Engine::Component> music_;
    Engine::Handle<Engine::Component> ambience_;
    bool inScriptedCutscene_ = false;
    bool inScriptedPause_ = false;
    GameState previousUpdateState_ = GameState::Normal;
    bool isTavoDisabled_ = false;
    bool cursorIsOff_ = false;
    bool inputIsOff_ = false;
    bool interactionIsOff_ = false;
    bool draggablesIsOff_ = false;
    bool menuIsOff_ = false;
    bool movementIsOff_ = false;
    bool cameraIsOff_ = false;
    bool triggerIsOff_ = false;
    bool playerIsOff_ = false;
    bool runAtLeastOnce_ = false;
    Engine::Handle<Engine::Component> activeKickStarter_;

    Registry<IArrowPrompt> arrowPrompts_;
    Registry<IDragBase> dragBases_;
    Registry<IParallax2D> parallax2Ds_;
    Registry<IHotspot> hotspots_;
    Registry<IHighlight> highlights_;
    Registry<ITrigger> triggers_;
    Registry<ICamera> cameras_;
    Registry<ISound> sounds_;
    Registry<ILimitVisibility> limitVisibilitys_;
    Registry<IChar> characters_;
    Registry<IFollowSortingMap> followSortingMaps_;
    Registry<INavMeshBase> navMeshBases_;
    Registry<ISortingMap> sortingMaps_;
    Registry<IBackgroundCamera> backgroundCameras_;
    Registry<IBackgroundImage> backgroundImages_;
    ConstantIDManager constantIDManager_;
};

}  // namespace Tavo
