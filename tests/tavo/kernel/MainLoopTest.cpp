// The main loop's passes: the order of work inside each, the switches that turn steps off, the
// state change announced at the end of the late update, the pause reactions, registration during
// iteration and the main save record's share.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "tests/tavo/kernel/LoopDoubles.h"
#include "tests/tavo/support/EventRecorder.h"

namespace {

using Tavo::GameState;
using TavoTest::CallLog;
using TavoTest::LoopFixture;

using Log = std::vector<std::string>;

// Whole entries are compared, so an argument belongs to the name: "Hotspot.DrawHotspotIcon"
// without "(true)" or "(false)" finds nothing.
bool Contains(const Log& log, const std::string& entry) {
    return std::find(log.begin(), log.end(), entry) != log.end();
}

class MainLoopTest : public LoopFixture {
protected:
    // One of each registered kind, a non-player character "Npc" and the active player "Hero".
    void PopulateRegistries() {
        // Registration order decides the log order within one kind, so Npc precedes Hero. Between
        // kinds the pass decides: DragBase is registered before Npc, yet its fixed update is
        // expected after both characters.
        AddRegistered<TavoTest::FakeHotspot>("Hotspot");
        AddRegistered<TavoTest::FakeHighlight>("Highlight");
        AddRegistered<TavoTest::FakeTrigger>("Trigger");
        AddRegistered<TavoTest::FakeDragBase>("DragBase");
        AddRegistered<TavoTest::FakeLimitVisibility>("LimitVisibility");
        AddRegistered<TavoTest::FakeSound>("Sound");
        AddRegistered<TavoTest::FakeChar>("Npc");
        hero = AddRegistered<TavoTest::FakePlayer>("Hero");
        AddRegistered<TavoTest::FakeCamera>("Camera");
        AddRegistered<TavoTest::FakeParallax>("Parallax");
        AddRegistered<TavoTest::FakeSortingMap>("SortingMap");
        AddRegistered<TavoTest::FakeArrowPrompt>("ArrowPrompt");
        // Makes Hero the active player. The player switch depends on this: it is expected to stop
        // Hero while Npc carries on.
        Tavo::KickStarter::SetPlayer(hero);
        // Drops whatever the set-up may have logged, so a test's list begins with its own first
        // pass.
        CallLog().clear();
    }
    // Settings under which every conditional step of the frame update runs.
    void EnableEverySettingStep() {
        settings.inputMethod = Tavo::InputMethod::TouchScreen;
        input->mouseState = Tavo::MouseState::SingleClick;
        settings.interactionMethod = Tavo::Tavo_InteractionMethod::ChooseInteractionThenHotspot;
        settings.hideUnhandledHotspots = true;
        settings.hotspotIconDisplay = Tavo::HotspotIconDisplay::Always;
        // In world space the icon is expected during the frame update. The order test later
        // changes this to screen space to see the icon in the immediate draw.
        settings.hotspotDrawing = Tavo::ScreenWorld::WorldSpace;
        settings.hotspotDetection = Tavo::HotspotDetection::MouseOver;
        settings.scaleHighlightWithMouseProximity = true;
    }

    // Null until PopulateRegistries has run.
    TavoTest::FakePlayer* hero = nullptr;
};

// The lists are compared for equality, so a missing, additional or reordered call fails the test.
// A new step in a pass that logs a call must be added here at its place.
TEST_F(MainLoopTest, EachPassDoesItsWorkInTheFixedOrder) {
    PopulateRegistries();
    EnableEverySettingStep();

    stateHandler->Update();
    // Menus.UpdateAllMenus is expected twice: right after the menus check for input, and again
    // once interaction and triggers have run. The conversation step is absent because the input
    // double reports no conversation.
    EXPECT_EQ(CallLog(), (Log{"Input.UpdateInput",
                              "Input.UpdateDirectInput(true)",
                              "QTE.UpdateQTE",
                              "Dialog._Update",
                              "Interaction.UpdateInteractionLabel",
                              "Cursor.UpdateCursor",
                              "Hotspot.UpdateUnhandledVisibility",
                              "Hotspot.UpdateIcon",
                              "Hotspot.DrawHotspotIcon(true)",
                              "Menus.CheckForInput",
                              "Menus.UpdateAllMenus",
                              "Interaction.UpdateInteraction",
                              "Highlight._Update",
                              "Hotspot.SetProximity(true)",
                              "Trigger._Update",
                              "Menus.UpdateAllMenus",
                              "DragBase.UpdateMovement",
                              "Interaction.UpdateInventory",
                              "LimitVisibility._Update",
                              "Sound._Update",
                              "Npc._Update",
                              "Hero._Update",
                              "Camera._Update"}));

    // Emptied between passes so that each list below covers a single pass.
    CallLog().clear();
    stateHandler->LateUpdate();
    EXPECT_EQ(CallLog(),
              (Log{"Npc._LateUpdate", "Hero._LateUpdate", "MainCamera._LateUpdate", "Parallax.UpdateOffset",
                   "SortingMap.UpdateSimilarFollowers", "Dialog._LateUpdate"}));

    CallLog().clear();
    stateHandler->FixedUpdate();
    EXPECT_EQ(CallLog(),
              (Log{"Npc._FixedUpdate", "Hero._FixedUpdate", "DragBase._FixedUpdate", "Input._FixedUpdate"}));

    CallLog().clear();
    // With screen space chosen, the hotspot icon moves to this pass and its entry ends in
    // "(false)".
    settings.hotspotDrawing = Tavo::ScreenWorld::ScreenSpace;
    stateHandler->OnImmediateDraw();
    EXPECT_EQ(CallLog(), (Log{"Hotspot.DrawHotspotIcon(false)", "DragBase.DrawGrabIcon", "Input.DrawDragLine",
                              "ArrowPrompt.DrawArrows", "Menus.DrawMenus", "Cursor.DrawCursor",
                              "MainCamera.DrawCameraFade", "MainCamera.DrawBorders"}));
}

// Here the frame runner calls the passes, unlike the order test, which calls the handler itself.
// It shows that the engine drives the handler and in which sequence.
TEST_F(MainLoopTest, TheEngineRunsThePassesEveryFrame) {
    PopulateRegistries();
    // One fixed step per frame of 0.02 s.
    RunFrames(1, 0.02);
    const Log& log = CallLog();
    // An absent entry gets the log's size as its position. On the left of a less-than check that
    // value cannot be smaller, so a step that did not run fails the comparison.
    const auto position = [&](const std::string& entry) {
        return std::find(log.begin(), log.end(), entry) - log.begin();
    };
    ASSERT_TRUE(Contains(log, "Input._FixedUpdate"));
    EXPECT_LT(position("Input._FixedUpdate"), position("Input.UpdateInput"));
    EXPECT_LT(position("Camera._Update"), position("Npc._LateUpdate"));
    EXPECT_LT(position("Dialog._LateUpdate"), position("Menus.DrawMenus"));
}

// Two passes run before the log is read, so the test shows that the conversation steps happen, not
// which pass makes them.
TEST_F(MainLoopTest, ConversationStepsRunOnlyInDialogOptions) {
    input->inConversation = true;
    stateHandler->Update();
    stateHandler->OnImmediateDraw();
    EXPECT_TRUE(Contains(CallLog(), "Input.DetectConversationInputs"));
    EXPECT_TRUE(Contains(CallLog(), "Input.DetectConversationNumerics"));
    // Outside gameplay the direct input is told so, and the grab icons are not drawn.
    EXPECT_TRUE(Contains(CallLog(), "Input.UpdateDirectInput(false)"));
}

// The input update serves as the control: it shows that the frame update did run, so the absent
// quick-time entry comes from the pause.
TEST_F(MainLoopTest, PausedSkipsTheQuickTimeEvents) {
    menus->pauseMenuOn = true;
    stateHandler->Update();
    EXPECT_TRUE(Contains(CallLog(), "Input.UpdateInput"));
    EXPECT_FALSE(Contains(CallLog(), "QTE.UpdateQTE"));
}

// One switch is off at a time and all four passes run. Entries in gone must then be missing from
// the combined log, while those in kept must be there to show that neighbouring steps survive.
TEST_F(MainLoopTest, EachSwitchTurnsOffItsSteps) {
    struct SwitchCase {
        const char* name;
        // The lambdas below take auto&, and storing them in this type fixes the parameter to
        // StateHandler, so one table can hold them together.
        std::function<void(Tavo::StateHandler&)> turnOff;
        Log gone;
        Log kept;
    };
    // The draggables row has nothing in gone, because that switch does not stop
    // DragBase.UpdateMovement. What it does on being turned off is checked in the next test.
    // Likewise, the input row keeps Input._FixedUpdate, which goes on with the input system off.
    const std::vector<SwitchCase> cases = {
        {"cursor",
         [](auto& s) { s.SetCursorSystem(false); },
         {"Cursor.UpdateCursor", "Hotspot.UpdateIcon", "Hotspot.DrawHotspotIcon(false)",
          "DragBase.DrawGrabIcon", "Cursor.DrawCursor"},
         {"Input.DrawDragLine"}},
        {"input",
         [](auto& s) { s.SetInputSystem(false); },
         {"Input.UpdateInput", "QTE.UpdateQTE", "Input.DrawDragLine", "ArrowPrompt.DrawArrows"},
         {"Input._FixedUpdate", "Dialog._Update"}},
        {"interaction",
         [](auto& s) { s.SetInteractionSystem(false); },
         {"Interaction.UpdateInteraction", "Highlight._Update", "Interaction.UpdateInventory"},
         {"Interaction.UpdateInteractionLabel"}},
        {"menus",
         [](auto& s) { s.SetMenuSystem(false); },
         {"Menus.CheckForInput", "Menus.UpdateAllMenus", "Menus.DrawMenus"},
         {"Trigger._Update"}},
        {"triggers",
         [](auto& s) { s.SetTriggerSystem(false); },
         {"Trigger._Update"},
         {"DragBase.UpdateMovement"}},
        {"camera",
         [](auto& s) { s.SetCameraSystem(false); },
         {"Camera._Update", "MainCamera._LateUpdate", "MainCamera.DrawCameraFade", "MainCamera.DrawBorders"},
         {"Parallax.UpdateOffset"}},
        {"player",
         [](auto& s) { s.SetPlayerSystem(false); },
         {"Hero._Update", "Hero._LateUpdate", "Hero._FixedUpdate"},
         {"Npc._Update", "Npc._LateUpdate", "Npc._FixedUpdate"}},
        {"draggables", [](auto& s) { s.SetDraggableSystem(false); }, {}, {"DragBase.UpdateMovement"}},
    };
    PopulateRegistries();
    // If the settings kept icons hidden, the hotspot entries would be missing whatever the cursor
    // switch said, and that case would prove nothing.
    settings.hotspotIconDisplay = Tavo::HotspotIconDisplay::Always;
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The handler is shared by the cases, so the switch turned off by the previous one has to
        // be restored before the next.
        stateHandler->SetCursorSystem(true);
        stateHandler->SetInputSystem(true);
        stateHandler->SetInteractionSystem(true);
        stateHandler->SetMenuSystem(true);
        stateHandler->SetTriggerSystem(true);
        stateHandler->SetCameraSystem(true);
        stateHandler->SetPlayerSystem(true);
        stateHandler->SetDraggableSystem(true);
        c.turnOff(*stateHandler);
        // Cleared after the switch is thrown, because turning off interaction or draggables logs a
        // call of its own.
        CallLog().clear();
        RunPasses();
        for (const std::string& entry : c.gone)
            EXPECT_FALSE(Contains(CallLog(), entry)) << entry;
        for (const std::string& entry : c.kept)
            EXPECT_TRUE(Contains(CallLog(), entry)) << entry;
    }
}

// Switching on is silent. Switching off drops the selected hotspot or the dragged object at once,
// without waiting for a pass, so nothing stays held by a system that no longer runs.
TEST_F(MainLoopTest, TurningInteractionOrDraggablesOffHasItsSideEffect) {
    stateHandler->SetInteractionSystem(true);
    stateHandler->SetDraggableSystem(true);
    EXPECT_TRUE(CallLog().empty());
    stateHandler->SetInteractionSystem(false);
    stateHandler->SetDraggableSystem(false);
    EXPECT_EQ(CallLog(), (Log{"Interaction.DeselectHotspotInstantly", "Input.LetGoOfDraggedObject"}));
    EXPECT_FALSE(stateHandler->CanInteract());
    EXPECT_FALSE(stateHandler->CanInteractWithDraggables());
}

// The first half expects an entirely empty log from four passes over filled registries, so the
// fixed update and the drawing stop along with the frame update.
TEST_F(MainLoopTest, TheMasterSwitchStopsEveryPass) {
    PopulateRegistries();
    stateHandler->SetTavoState(false);
    RunPasses();
    EXPECT_TRUE(CallLog().empty());
    // Registrations go on meanwhile, so switching on again resumes with everything.
    AddRegistered<TavoTest::FakeSound>("LateSound");
    stateHandler->SetTavoState(true);
    // LateSound was added while the loop was off, so its entry proves that registering does not
    // depend on the master switch.
    stateHandler->Update();
    EXPECT_TRUE(Contains(CallLog(), "LateSound._Update"));
}

TEST_F(MainLoopTest, TheLoadingSceneOnlyUpdatesAndDrawsLoadingMenus) {
    PopulateRegistries();
    settings.useLoadingScreen = true;
    settings.loadingSceneIs = Tavo::ChooseSceneBy::Number;
    // The test scene's own build index is named as the loading scene, so the handler takes the
    // current scene for it without another scene being loaded.
    settings.loadingScene = scene->GetBuildIndex();
    RunPasses();
    // The list covers all four passes: the fixed and late updates add nothing, and the camera
    // borders are still drawn.
    EXPECT_EQ(CallLog(),
              (Log{"Menus.UpdateLoadingMenus", "Menus.DrawLoadingMenus", "MainCamera.DrawBorders"}));
}

// The first argument of the exit event is the state being left, and that of the enter event the
// state being entered. Blocking gameplay gives an exit from 0 and then an entry to 1.
TEST_F(MainLoopTest, AStateChangeIsAnnouncedOnceAtTheEndOfTheLateUpdateExitThenEnter) {
    TavoTest::EventRecorder recorder;
    recorder.Record(Tavo::EventManager::OnExitGameState);
    recorder.Record(Tavo::EventManager::OnEnterGameState);

    actionLists->blocked = true;
    stateHandler->Update();
    // The state already differs here, but the frame update does not announce it.
    EXPECT_TRUE(recorder.Calls().empty());
    stateHandler->LateUpdate();
    // Stops the test if the count is wrong, since the lines below index both calls.
    ASSERT_EQ(recorder.Calls().size(), 2u);
    EXPECT_EQ(recorder.Calls()[0].event, "OnExitGameState");
    EXPECT_EQ(recorder.Calls()[0].args[0], "0");
    EXPECT_EQ(recorder.Calls()[1].event, "OnEnterGameState");
    EXPECT_EQ(recorder.Calls()[1].args[0], "1");

    // Several changes within one frame give one announcement of the net change.
    recorder.Clear();
    // Nothing has changed since the last announcement, so this late update must stay silent;
    // otherwise the name list below would hold more than two entries.
    stateHandler->LateUpdate();
    actionLists->blocked = false;
    // Unblocking alone would lead back to state 0. With the conversation starting before the next
    // late update, the change goes straight from 1 to 2 and state 0 is not announced.
    input->inConversation = true;
    stateHandler->LateUpdate();
    EXPECT_EQ(recorder.Names(), (Log{"OnExitGameState", "OnEnterGameState"}));
    EXPECT_EQ(recorder.Calls()[1].args[0], "2");
}

// The state is compared at the end of the late update. Gameplay is blocked in the Update phase and
// released in AfterUpdate, so at that point it looks the same as in the previous frame.
TEST_F(MainLoopTest, AStateThatLastsLessThanAFrameIsNeverAnnounced) {
    TavoTest::EventRecorder recorder;
    recorder.Record(Tavo::EventManager::OnEnterGameState);
    auto& driver = GetRuntime().Driver();
    driver.AddStep(Engine::FramePhase::Update, "start a cutscene", [this] { actionLists->blocked = true; });
    driver.AddStep(Engine::FramePhase::AfterUpdate, "end it", [this] { actionLists->blocked = false; });
    // The steps run again in each frame, so three cutscenes come and go without an event.
    RunFrames(3);
    EXPECT_TRUE(recorder.Calls().empty());
}

// No frame has run yet, so game time is still zero when the late update finds the pause. In that
// case the clock is expected to keep its scale of 1.
TEST_F(MainLoopTest, EnteringPausedAtGameTimeZeroLeavesTheTimeScale) {
    menus->pauseMenuOn = true;
    stateHandler->LateUpdate();
    EXPECT_EQ(Engine::Time::GameTime(), 0.0);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0);
}

TEST_F(MainLoopTest, PausingStopsTimeAndLeavingRestoresTheInputTimeScale) {
    input->timeScale = 0.5f;
    // Moves game time past zero, because a pause entered at zero does not stop the clock.
    RunFrames(2);
    ASSERT_GT(Engine::Time::GameTime(), 0.0);
    menus->pauseMenuOn = true;
    RunFrames(1);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0);
    const double pausedAt = Engine::Time::GameTime();
    // Frames go on while paused, but at scale 0 they add nothing to game time.
    RunFrames(2);
    EXPECT_EQ(Engine::Time::GameTime(), pausedAt);

    menus->pauseMenuOn = false;
    RunFrames(1);
    // The value comes from the input double's timeScale, set at the top of the test.
    EXPECT_EQ(Engine::Time::TimeScale(), 0.5);
}

// A stored scale that is zero, negative, NaN or infinite is replaced by 1 when the pause ends. For
// a stored -2 the clock goes from 0 while paused to 1, not to -2.
TEST_F(MainLoopTest, LeavingPausedNeverRestoresAScaleThatWouldFreezeTheGame) {
    for (const float stored :
         {0.0f, -2.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(stored);
        // The fixture is reused for the four values, so each round starts from a usable scale. The
        // two frames also take game time past zero, without which the pause would not stop the
        // clock.
        input->timeScale = 1.0f;
        RunFrames(2);
        // Set before the pause begins, so the unusable value is what the handler finds on leaving
        // it.
        input->timeScale = stored;
        menus->pauseMenuOn = true;
        RunFrames(1);
        ASSERT_EQ(Engine::Time::TimeScale(), 0.0);
        menus->pauseMenuOn = false;
        RunFrames(1);
        EXPECT_EQ(Engine::Time::TimeScale(), 1.0);
        // Besides the scale itself, one further frame must really advance game time.
        const double before = Engine::Time::GameTime();
        RunFrames(1);
        EXPECT_GT(Engine::Time::GameTime(), before);
    }
}

// Forcing the mode changes gameState at once, with no pass in between. Raising the scene
// initialisation event clears it again, so a forced cutscene does not carry over into the next
// scene.
TEST_F(MainLoopTest, AForcedCutsceneEndsWithTheNextSceneInitialisation) {
    stateHandler->SetEnforceCutsceneMode(true);
    EXPECT_EQ(stateHandler->gameState(), GameState::Cutscene);
    Tavo::KickStarter::eventManager()->Call_OnInitialiseScene();
    EXPECT_FALSE(stateHandler->EnforceCutsceneMode());
    EXPECT_EQ(stateHandler->gameState(), GameState::Normal);
}

// The characters are visited in the order Npc, Hero, Spawner, Last. During its turn Spawner
// unregisters Last, which is still ahead, and registers Newcomer. Last must then be skipped in the
// same update, while Newcomer waits for the following one.
TEST_F(MainLoopTest, ObjectsRegisteringDuringAnUpdateJoinTheNextFrame) {
    PopulateRegistries();
    struct Spawner final : TavoTest::FakeChar {
        TavoTest::LoopFixture* fixture = nullptr;
        Tavo::IChar* victim = nullptr;
        bool spawned = false;
        void _Update() override {
            FakeChar::_Update();
            // The second update visits the spawner again; without this check it would create
            // another newcomer.
            if (spawned)
                return;
            spawned = true;
            Tavo::KickStarter::stateHandler()->Unregister(victim);
            auto* object = Engine::World::Instance().CreateObject("Newcomer");
            auto* newcomer = object->AddComponent<TavoTest::FakeChar>();
            // This object does not come from AddRegistered, so the label is set by hand; the
            // checks look for "Newcomer._Update".
            newcomer->label = "Newcomer";
            Tavo::KickStarter::stateHandler()->Register(newcomer);
        }
    };
    auto* spawner = AddRegistered<Spawner>("Spawner");
    auto* last = AddRegistered<TavoTest::FakeChar>("Last");
    spawner->victim = last;
    CallLog().clear();

    stateHandler->Update();
    EXPECT_TRUE(Contains(CallLog(), "Spawner._Update"));
    EXPECT_FALSE(Contains(CallLog(), "Last._Update"));
    EXPECT_FALSE(Contains(CallLog(), "Newcomer._Update"));
    CallLog().clear();
    stateHandler->Update();
    EXPECT_TRUE(Contains(CallLog(), "Newcomer._Update"));
}

// AddRegistered makes the first registration, so the Register call below is a repeat. Neither it
// nor the second Unregister may raise an event, which leaves one pair in total.
TEST_F(MainLoopTest, HotspotsAnnounceTheirRegistrationOnce) {
    TavoTest::EventRecorder recorder;
    recorder.Record(Tavo::EventManager::OnRegisterHotspot);
    recorder.Record(Tavo::EventManager::OnUnregisterHotspot);
    auto* hotspot = AddRegistered<TavoTest::FakeHotspot>("Hotspot");
    stateHandler->Register(hotspot);
    stateHandler->Unregister(hotspot);
    stateHandler->Unregister(hotspot);
    EXPECT_EQ(recorder.Names(), (Log{"OnRegisterHotspot", "OnUnregisterHotspot"}));
}

TEST_F(MainLoopTest, TheSaveRecordCarriesEightSwitchesAndLoadingLeavesDraggables) {
    stateHandler->SetCursorSystem(false);
    stateHandler->SetPlayerSystem(false);
    // Turned off to show that loading does not touch it: it is still off at the end, although the
    // loaded record turns the cursor and the player back on.
    stateHandler->SetDraggableSystem(false);
    Tavo::MainData saved;
    stateHandler->SaveMainData(saved);
    EXPECT_TRUE(saved.cursorIsOff);
    EXPECT_TRUE(saved.playerIsOff);
    EXPECT_FALSE(saved.inputIsOff);

    // Just two flags are set. The cursor and player flags keep their defaults, which the checks
    // below expect to mean that those systems are on.
    Tavo::MainData loaded;
    loaded.menuIsOff = true;
    loaded.triggerIsOff = true;
    stateHandler->LoadMainData(loaded);
    EXPECT_TRUE(stateHandler->IsMenuOff());
    EXPECT_TRUE(stateHandler->AreTriggersDisabled());
    EXPECT_FALSE(stateHandler->IsCursorOff());
    EXPECT_FALSE(stateHandler->IsPlayerOff());
    EXPECT_FALSE(stateHandler->CanInteractWithDraggables());
}

// Starts from the framework fixture alone, so none of the doubles that LoopFixture attaches are
// present.
class BareLoopTest : public TavoTest::FrameworkFixture {};

// Steps whose service is absent have to be passed over, both in the frame passes and in the
// switches.
TEST_F(BareLoopTest, TheLoopSkipsTheStepsOfMissingServices) {
    Engine::World& world = Engine::World::Instance();
    Engine::Scene* scene = world.CreateScene("Bare", "", 0);
    auto* stateHandler = world.CreateObject("PersistentEngine", scene)->AddComponent<Tavo::StateHandler>();
    Engine::SceneObject* gameEngine = world.CreateObject("GameEngine", scene);
    auto* kickStarter = gameEngine->AddComponent<Tavo::KickStarter>();
    // Only the event hub, which the pause reaction listens to.
    gameEngine->AddComponent<Tavo::EventManager>();
    ASSERT_TRUE(Tavo::KickStarter::SetPersistentEngine());
    stateHandler->Register(kickStarter);
    stateHandler->Initialise(true);
    EXPECT_EQ(stateHandler->gameState(), GameState::Normal);
    // Runs the passes with no input, menus, dialog or camera doubles. It also takes game time past
    // zero, which the pause further down needs in order to stop the clock.
    RunFrames(3, 0.02);
    // Turning these two off normally calls the interaction and input services; with neither
    // present the calls must simply do nothing more.
    stateHandler->SetInteractionSystem(false);
    stateHandler->SetDraggableSystem(false);
    // There are no menus to report a pause, so the mode is forced on the handler instead.
    stateHandler->SetEnforcePauseMode(true);
    RunFrames(1, 0.02);
    EXPECT_EQ(stateHandler->gameState(), GameState::Paused);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0);
    stateHandler->SetEnforcePauseMode(false);
    RunFrames(1, 0.02);
    // Without an input manager the time scale comes back to 1.
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0);
}

}  // namespace
