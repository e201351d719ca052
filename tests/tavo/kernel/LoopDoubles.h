/*
 * Calls from the main loop end up as strings in one process-wide list, so a test can compare the
 * order of work across services and scene objects with a literal list. The answers the loop reads
 * back, such as the mouse state or a pause menu being open, are plain fields that a test sets
 * between passes. LoopFixture wires this up in its constructor: managers first, then the
 * persistent object, then the game-engine object with its services. Scene objects join later
 * through AddRegistered, and RunPasses or the frame runner then drives the state handler.
 */
#pragma once
// Stand-ins for the services and registered objects the main loop drives, for kernel tests. Each
// records its calls as "Service.Method" in a shared log and exposes the flags the game state reads.
// LoopFixture builds a persistent engine object and a game-engine object out of them in an empty
// scene (no content), with a settings asset owned by the test.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/PlayerMovement.h"
#include "tavo/kernel/SceneSettings.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/kernel/services/ActionServices.h"
#include "tavo/kernel/services/InventoryServices.h"
#include "tavo/kernel/services/MenuServices.h"
#include "tavo/kernel/services/SaveServices.h"
#include "tavo/kernel/services/SpeechServices.h"
#include "tests/tavo/support/FrameworkFixture.h"

namespace TavoTest {

// Being a static local of an inline function, the list is one object shared by every source file
// that includes this header. It outlives a single test, which is why the fixture's constructor
// empties it.
inline std::vector<std::string>& CallLog() {
    static std::vector<std::string> log;
    return log;
}
inline void Note(const std::string& call) {
    CallLog().push_back(call);
}

struct FakeInput final : Engine::Component, Tavo::IPlayerInput {
    Tavo::MouseState mouseState = Tavo::MouseState::Normal;
    bool inConversation = false;
    float timeScale = 1.0f;
    void DetectConversationInputs() override { Note("Input.DetectConversationInputs"); }
    void UpdateInput() override { Note("Input.UpdateInput"); }
    // The argument becomes part of the entry, so a test can tell "Input.UpdateDirectInput(true)"
    // from "Input.UpdateDirectInput(false)" by plain string comparison.
    void UpdateDirectInput(bool isInGameplay) override {
        Note(std::string("Input.UpdateDirectInput(") + (isInGameplay ? "true" : "false") + ")");
    }
    void _FixedUpdate() override { Note("Input._FixedUpdate"); }
    void DetectConversationNumerics() override { Note("Input.DetectConversationNumerics"); }
    void DrawDragLine() override { Note("Input.DrawDragLine"); }
    Tavo::MouseState GetMouseState() const override { return mouseState; }
    // A conversation is reported only to callers that also ask about pending options. With
    // inConversation set, IsInConversation(true) gives true and IsInConversation(false) still
    // gives false.
    bool IsInConversation(bool alsoPendingOption) const override {
        return alsoPendingOption && inConversation;
    }
    // The pause tests expect this value on the engine clock once a pause ends, or 1 if it is zero,
    // negative, NaN or infinite.
    float GetTimeScale() const override { return timeScale; }
    void LetGoOfDraggedObject() override { Note("Input.LetGoOfDraggedObject"); }
    void OnInitGameEngine() override { Note("Input.OnInitGameEngine"); }
};

// Calls are counted here rather than logged, so the exact call lists in the tests hold no entry
// for movement.
struct FakeMovement final : Engine::Component, Tavo::IPlayerMovement {
    int updates = 0;
    void UpdatePlayerMovement() override { ++updates; }
};

struct FakeQTE final : Engine::Component, Tavo::IPlayerQTE {
    void UpdateQTE() override { Note("QTE.UpdateQTE"); }
};

struct FakeInteraction final : Engine::Component, Tavo::IPlayerInteraction {
    bool inPreInteractionCutscene = false;
    void UpdateInteractionLabel() override { Note("Interaction.UpdateInteractionLabel"); }
    void UpdateInteraction() override { Note("Interaction.UpdateInteraction"); }
    void UpdateInventory() override { Note("Interaction.UpdateInventory"); }
    bool IsInPreInteractionCutscene() const override { return inPreInteractionCutscene; }
    // A fixed answer: for the loop, no hotspot is ever active, whatever has been registered.
    bool HasActiveHotspot() const override { return false; }
    void DeselectHotspotInstantly() override { Note("Interaction.DeselectHotspotInstantly"); }
};

struct FakeCursor final : Engine::Component, Tavo::IPlayerCursor {
    void UpdateCursor() override { Note("Cursor.UpdateCursor"); }
    void DrawCursor() override { Note("Cursor.DrawCursor"); }
};

struct FakeDialog final : Engine::Component, Tavo::IDialog {
    void _Update() override { Note("Dialog._Update"); }
    void _LateUpdate() override { Note("Dialog._LateUpdate"); }
};

struct FakeActionLists final : Engine::Component, Tavo::IActionListManager {
    // With this set the game state leaves normal play, which is how the tests start and end a
    // cutscene without running an action list.
    bool blocked = false;
    bool unfrozen = false;
    bool IsGameplayBlocked() const override { return blocked; }
    // The action is ignored. An entry is logged only when gameplay is blocked and the caller asked
    // for the save warning, so ordinary state queries leave the log untouched.
    bool IsGameplayBlocked(const Tavo::Action*, bool showSaveDebug) const override {
        if (blocked && showSaveDebug)
            Note("ActionLists.blockingWarning");
        return blocked;
    }
    // Setting unfrozen has no effect by itself; blocked must be set too.
    bool IsGameplayBlockedAndUnfrozen() const override { return blocked && unfrozen; }
};

// One component answers for both the menus and the manual save lock, so a lock set through
// SetLockSave is what IsSaveManuallyLocked reports.
struct FakeMenus final : Engine::Component, Tavo::IPlayerMenus, Tavo::IManualSaveLock {
    bool pauseMenuOn = false;
    bool lockSave = false;
    void SetLockSave(bool state) override { lockSave = state; }
    bool IsSaveManuallyLocked() const override { return lockSave; }
    void OnInitPersistentEngine() override { Note("Menus.OnInitPersistentEngine"); }
    void UpdateLoadingMenus() override { Note("Menus.UpdateLoadingMenus"); }
    void CheckForInput() override { Note("Menus.CheckForInput"); }
    void UpdateAllMenus() override { Note("Menus.UpdateAllMenus"); }
    void DrawMenus() override { Note("Menus.DrawMenus"); }
    void DrawLoadingMenus() override { Note("Menus.DrawLoadingMenus"); }
    // The menu passed in is ignored, so the single flag decides whether the game counts as paused
    // by a menu.
    bool ArePauseMenusOn(const Tavo::IMenu*) const override { return pauseMenuOn; }
    void StampTimeOfLastPause() override { Note("Menus.StampTimeOfLastPause"); }
    // An empty list, so code that walks the menus finds nothing to work on.
    std::vector<Tavo::IMenu*> GetMenus(bool) override { return {}; }
};

struct FakeMainCamera final : Engine::Component, Tavo::IMainCamera {
    bool overlay = false;
    void _LateUpdate() override { Note("MainCamera._LateUpdate"); }
    void DrawCameraFade() override { Note("MainCamera.DrawCameraFade"); }
    void DrawBorders() override { Note("MainCamera.DrawBorders"); }
    bool IsShowingForcedOverlay() const override { return overlay; }
    // This and the other empty overrides below write nothing to the log, so calls to them cannot
    // disturb a test that compares the whole list.
    void ForceOverlayForFrames(int) override {}
    void RecalculateRects() override {}
    void SetCameraRect() override {}
    void OnInitGameEngine(bool) override {}
    Engine::Transform* GetAttachedCameraTransform() const override { return nullptr; }
};

// An asset rather than a component: the fixture holds it as a member and hands it to KickStarter,
// instead of attaching it to a scene object.
struct FakeCursorManager final : Engine::Asset, Tavo::ICursorManager {
    Tavo::CursorRendering rendering = Tavo::CursorRendering::Software;
    Tavo::CursorRendering GetCursorRendering() const override { return rendering; }
};

// Registered objects, each named so the log tells them apart.
struct Named : Engine::Component {
    // Prefix of the log entries. It is empty until AddRegistered fills it in, so code that
    // attaches a component by hand has to set it before the object is driven.
    std::string label;
};

// Left open for derivation: FakePlayer and the spawning character in the loop tests inherit its
// logging.
struct FakeChar : Named, Tavo::IChar {
    void _Update() override { Note(label + "._Update"); }
    void _LateUpdate() override { Note(label + "._LateUpdate"); }
    void _FixedUpdate() override { Note(label + "._FixedUpdate"); }
};

// The three pass methods come from FakeChar, so the player appears in the log just as other
// characters do, for example as "Hero._Update".
struct FakePlayer final : FakeChar, Tavo::IPlayer {
    int id = 0;
    int GetID() const override { return id; }
    void SetID(int value) override { id = value; }
    std::string GetName() const override { return label; }
    void EndPathAndHalt() override { Note(label + ".EndPathAndHalt"); }
    Tavo::DetectHotspots* GetHotspotDetector() const override { return nullptr; }
    Engine::Transform* GetFirstPersonCameraTransform() const override { return nullptr; }
    // There is no full Player behind this double, so callers get null here, as they do for the
    // hotspot detector and the first-person camera.
    Tavo::Player* AsPlayer() override { return nullptr; }
};

struct FakeHotspot final : Named, Tavo::IHotspot {
    // Handed back by UpdateUnhandledVisibility after the call is logged; clear it to let a hotspot
    // report that it is not visible.
    bool visibleForInteraction = true;
    bool UpdateUnhandledVisibility() override {
        Note(label + ".UpdateUnhandledVisibility");
        return visibleForInteraction;
    }
    void UpdateIcon() override { Note(label + ".UpdateIcon"); }
    // The flag in the entry shows which pass drew the icon: the tests expect "(true)" from the
    // frame update in world space and "(false)" from the immediate draw in screen space.
    void DrawHotspotIcon(bool inWorldSpace) override {
        Note(label + ".DrawHotspotIcon(" + (inWorldSpace ? "true" : "false") + ")");
    }
    void UpdateProximity(Tavo::DetectHotspots*) override { Note(label + ".UpdateProximity"); }
    void SetProximity(bool isGameplay) override {
        Note(label + ".SetProximity(" + (isGameplay ? "true" : "false") + ")");
    }
    void LimitToCamera(Tavo::ICamera&) override { Note(label + ".LimitToCamera"); }
    Tavo::Hotspot* AsHotspot() override { return reinterpret_cast<Tavo::Hotspot*>(this); }
};

struct FakeHighlight final : Named, Tavo::IHighlight {
    void _Update() override { Note(label + "._Update"); }
};
struct FakeTrigger final : Named, Tavo::ITrigger {
    void _Update() override { Note(label + "._Update"); }
};
struct FakeDragBase final : Named, Tavo::IDragBase {
    void UpdateMovement() override { Note(label + ".UpdateMovement"); }
    void DrawGrabIcon() override { Note(label + ".DrawGrabIcon"); }
    void _FixedUpdate() override { Note(label + "._FixedUpdate"); }
};
struct FakeLimitVisibility final : Named, Tavo::ILimitVisibility {
    void _Update() override { Note(label + "._Update"); }
};
struct FakeSound final : Named, Tavo::ISound {
    void _Update() override { Note(label + "._Update"); }
    void SetMaxVolume() override { Note(label + ".SetMaxVolume"); }
};
struct FakeCamera final : Named, Tavo::ICamera {
    void _Update() override { Note(label + "._Update"); }
    void ResetTarget() override { Note(label + ".ResetTarget"); }
};
struct FakeParallax final : Named, Tavo::IParallax2D {
    void UpdateOffset() override { Note(label + ".UpdateOffset"); }
};
struct FakeSortingMap final : Named, Tavo::ISortingMap {
    void UpdateSimilarFollowers() override { Note(label + ".UpdateSimilarFollowers"); }
};
struct FakeArrowPrompt final : Named, Tavo::IArrowPrompt {
    void DrawArrows() override { Note(label + ".DrawArrows"); }
};

// An empty scene with a persistent engine object (StateHandler, menus) and a game-engine object
// (KickStarter, EventManager, the scene services), registered as the active registry.
class LoopFixture : public FrameworkFixture {
protected:
    LoopFixture() {
        // Entries left by an earlier test in the same process would otherwise show up in this one.
        CallLog().clear();
        Engine::World& world = Engine::World::Instance();
        scene = world.CreateScene("Test", "", 0);
        // Both managers are in place before the first component is created.
        Tavo::KickStarter::SetManager(Tavo::ManagerKind::Settings, &settings);
        Tavo::KickStarter::SetManager(Tavo::ManagerKind::Cursor, &cursorManager);

        Engine::SceneObject* persistent = world.CreateObject("PersistentEngine", scene);
        stateHandler = persistent->AddComponent<Tavo::StateHandler>();
        menus = persistent->AddComponent<FakeMenus>();
        // No object is passed to this call, so the state handler and the menus are attached
        // beforehand.
        Tavo::KickStarter::SetPersistentEngine();

        gameEngine = world.CreateObject("GameEngine", scene);
        kickStarter = gameEngine->AddComponent<Tavo::KickStarter>();
        gameEngine->AddComponent<Tavo::EventManager>();
        // No pointer is kept, since the count of movement updates is not read through the fixture.
        gameEngine->AddComponent<FakeMovement>();
        input = gameEngine->AddComponent<FakeInput>();
        qte = gameEngine->AddComponent<FakeQTE>();
        interaction = gameEngine->AddComponent<FakeInteraction>();
        cursor = gameEngine->AddComponent<FakeCursor>();
        dialog = gameEngine->AddComponent<FakeDialog>();
        actionLists = gameEngine->AddComponent<FakeActionLists>();
        camera = world.CreateObject("MainCamera", scene)->AddComponent<FakeMainCamera>();
        // Comes after the services have been attached, so the object is complete when it becomes
        // the current game engine.
        Tavo::KickStarter::SetGameEngine(gameEngine);
        stateHandler->Register(kickStarter);
    }

    // T must have a label, as the types derived from Named do, and must be a kind that
    // StateHandler::Register accepts. The scene object owns the component; the returned pointer is
    // for the test to use, not to delete.
    template <class T>
    T* AddRegistered(const std::string& label) {
        auto* object = Engine::World::Instance().CreateObject(label, scene);
        T* added = object->AddComponent<T>();
        // Set before registration, so that entries logged from then on carry the name.
        added->label = label;
        stateHandler->Register(added);
        return added;
    }

    // Runs the four passes once, in the engine's order, as a frame does.
    void RunPasses() {
        // The handler is called directly and no frame is run, so tests that need game time to
        // advance use RunFrames instead.
        stateHandler->FixedUpdate();
        stateHandler->Update();
        stateHandler->LateUpdate();
        stateHandler->OnImmediateDraw();
    }

    // Tests change these settings after the constructor has passed on their address, and the loop
    // works with the new values.
    Tavo::SettingsManager settings;
    FakeCursorManager cursorManager;
    // The pointers from here down refer to things the world created, and the fixture does not
    // delete them.
    Engine::Scene* scene = nullptr;
    Engine::SceneObject* gameEngine = nullptr;
    Tavo::StateHandler* stateHandler = nullptr;
    Tavo::KickStarter* kickStarter = nullptr;
    FakeMenus* menus = nullptr;
    FakeInput* input = nullptr;
    FakeQTE* qte = nullptr;
    FakeInteraction* interaction = nullptr;
    FakeCursor* cursor = nullptr;
    FakeDialog* dialog = nullptr;
    FakeActionLists* actionLists = nullptr;
    FakeMainCamera* camera = nullptr;
};

}  // namespace TavoTest
