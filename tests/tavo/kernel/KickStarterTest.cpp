// The registry: accessors without sources, the cache rules, switching the framework on and off,
// the player slot and restarting.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/log/ScopedLogCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SceneSettings.h"
#include "tavo/kernel/TavoScreen.h"
#include "tavo/kernel/services/CharacterServices.h"
#include "tests/tavo/kernel/LoopDoubles.h"
#include "tests/tavo/support/EventRecorder.h"

namespace {

using namespace Tavo;
using TavoTest::CallLog;

// Builds on the plain framework fixture instead of LoopFixture, so no service has been put in
// place before a test starts.
class EmptyRegistry : public TavoTest::FrameworkFixture {};

TEST_F(EmptyRegistry, EveryAccessorAnswersNoneAndCreatesNothing) {
    Engine::World& world = Engine::World::Instance();
    // Gives the accessors an active scene to search, so their empty answers don't come from having
    // no scene. The root count at the end needs it too.
    world.CreateScene("Empty");
    EXPECT_EQ(KickStarter::settingsManager(), nullptr);
    EXPECT_EQ(KickStarter::Manager(ManagerKind::Menu), nullptr);
    EXPECT_EQ(KickStarter::stateHandler(), nullptr);
    EXPECT_EQ(KickStarter::playerMenus<IPlayerMenus>(), nullptr);
    EXPECT_EQ(KickStarter::playerInput<IPlayerInput>(), nullptr);
    EXPECT_EQ(KickStarter::eventManager(), nullptr);
    EXPECT_EQ(KickStarter::kickStarter(), nullptr);
    EXPECT_EQ(KickStarter::mainCamera<IMainCamera>(), nullptr);
    EXPECT_EQ(KickStarter::music<ISoundtrack>(), nullptr);
    EXPECT_EQ(KickStarter::player<IPlayer>(), nullptr);
    EXPECT_EQ(KickStarter::GetGameEngine(), nullptr);
    // A lookup that made a missing engine object as a side effect would leave a root object in the
    // scene.
    EXPECT_EQ(world.GetActiveScene()->GetRootCount(), 0u);
}

TEST_F(EmptyRegistry, SwitchingTheFrameworkWithoutAStateHandlerWarns) {
    Engine::ScopedLogCapture capture;
    KickStarter::TurnOnTavo();
    KickStarter::TurnOffTavo();
    // The failed attempt to turn on must not create a state handler. If it did, turning off would
    // find one and its own warning would be missing.
    EXPECT_EQ(
        capture.Count(Engine::LogLevel::Warning,
                      "Cannot turn Tavo on because the PersistentEngine and GameEngine are not present!"),
        1);
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning, "Cannot turn Tavo off because it is not on!"), 1);
}

TEST_F(EmptyRegistry, WithoutContentNoPersistentEngineCanBeMade) {
    Engine::World::Instance().CreateScene("Empty");
    Engine::ScopedLogCapture capture;
    EXPECT_FALSE(KickStarter::SetPersistentEngine());
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error, "Creating the PersistentEngine failed"), 1);
}

// Starts without content as well; the test opens it itself, because the References it changes come
// from there.
class ManagerPackageTest : public TavoTest::FrameworkFixture {};

TEST_F(ManagerPackageTest, AssigningCopiesTheSetManagersIntoReferencesAndSaysHowMany) {
    ASSERT_TRUE(OpenContent("kernel/game"));
    References* references = AdvGame::GetReferences();
    ASSERT_NE(references, nullptr);
    // This read also puts the original manager into the registry's slot. Without it, the last
    // expectation could pass on a first read and would not show that the assignment made the
    // registry read again.
    ASSERT_NE(KickStarter::settingsManager(), nullptr);
    const Engine::LogLevel minimum = Engine::Log::MinimumLevel();
    // The summaries are logged at Info, so the minimum is set to let them through. It is a static
    // setting that outlives the test, which is why the old value is kept and put back before the
    // expectations.
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Info);
    Engine::ScopedLogCapture capture;

    SettingsManager replacement;
    ManagerPackage package;
    package.SetResourceName("Packages/Night");
    EXPECT_FALSE(package.IsFullyAssigned());
    package.AssignManagers();
    package.settingsManager.Set(&replacement);
    package.AssignManagers();
    package.menuManager.Set(references->Get(ManagerKind::Menu));
    package.AssignManagers();
    Engine::Log::SetMinimumLevel(minimum);

    // The three calls to AssignManagers give one line each, for none, one and two managers set.
    // The name is the last part of "Packages/Night". The menu manager is the one References
    // already holds, yet it counts, so the number tells how many are set and not how many changed.
    EXPECT_EQ(capture.Count(Engine::LogLevel::Info, "Night No Mangers assigned."), 1);
    EXPECT_EQ(capture.Count(Engine::LogLevel::Info, "Night - (1) Manager assigned."), 1);
    EXPECT_EQ(capture.Count(Engine::LogLevel::Info, "Night - (2) Managers assigned."), 1);
    EXPECT_EQ(references->Get(ManagerKind::Settings), &replacement);
    // The registry reads the managers again.
    EXPECT_EQ(KickStarter::settingsManager(), &replacement);
}

class KickStarterTest : public TavoTest::LoopFixture {};

TEST_F(KickStarterTest, SceneSlotsAreEmptiedWhenTheGameEngineChanges) {
    // These reads fill the slots, so the test is about emptying them and not about a first lookup.
    EXPECT_EQ(KickStarter::playerInput<IPlayerInput>(), input);
    EXPECT_EQ(KickStarter::kickStarter(), kickStarter);

    Engine::SceneObject* other = Engine::World::Instance().CreateObject("OtherGameEngine", scene);
    auto* otherInput = other->AddComponent<TavoTest::FakeInput>();
    // The cache answers until the game-engine object changes.
    EXPECT_EQ(KickStarter::playerInput<IPlayerInput>(), input);
    // The new object has an input but no KickStarter. Both outcomes are covered: a slot that finds
    // a replacement, and one that must become empty instead of keeping the old answer.
    KickStarter::SetGameEngine(other);
    EXPECT_EQ(KickStarter::playerInput<IPlayerInput>(), otherInput);
    EXPECT_EQ(KickStarter::kickStarter(), nullptr);
    // Game-wide services stay where they are.
    EXPECT_EQ(KickStarter::stateHandler(), stateHandler);
}

TEST_F(KickStarterTest, ADestroyedServiceIsNotAnsweredFromTheCache) {
    ASSERT_EQ(KickStarter::playerInput<IPlayerInput>(), input);
    // Only the component goes and the game engine stays the same object, so no change of game
    // engine empties the slot. The registry has to notice the destroyed component itself.
    Engine::World::Instance().DestroyImmediate(input);
    EXPECT_EQ(KickStarter::playerInput<IPlayerInput>(), nullptr);
}

// Reads keep their answers between changes (no search or cast per read), yet see every change.
TEST_F(KickStarterTest, ServicesMissingOrReplacedAreFoundAgainAfterTheHolderChanges) {
    EXPECT_EQ(KickStarter::sceneSettings(), nullptr);
    // Asked twice so that the second answer may come from a remembered "none". Adding the
    // component below has to undo that memory.
    EXPECT_EQ(KickStarter::sceneSettings(), nullptr);
    auto* sceneSettings = gameEngine->AddComponent<SceneSettings>();
    EXPECT_EQ(KickStarter::sceneSettings(), sceneSettings);

    ASSERT_EQ(KickStarter::playerInput<IPlayerInput>(), input);
    Engine::World::Instance().DestroyImmediate(input);
    EXPECT_EQ(KickStarter::playerInput<IPlayerInput>(), nullptr);
    // The replacement arrives on the same object after a failed read, so both the destroyed input
    // and the remembered miss must give way.
    auto* replacement = gameEngine->AddComponent<TavoTest::FakeInput>();
    EXPECT_EQ(KickStarter::playerInput<IPlayerInput>(), replacement);
}

TEST_F(KickStarterTest, AMissingMainCameraIsFoundOnceOneArrives) {
    Engine::World& world = Engine::World::Instance();
    // Destroys the whole object, not just the component, so nothing in the scene can answer until
    // another camera arrives.
    world.DestroyImmediate(&camera->GetSceneObject());
    EXPECT_EQ(KickStarter::mainCamera<IMainCamera>(), nullptr);
    EXPECT_EQ(KickStarter::mainCamera<IMainCamera>(), nullptr);

    // A new object in the scene.
    auto* arrived = world.CreateObject("MainCamera", scene)->AddComponent<TavoTest::FakeMainCamera>();
    EXPECT_EQ(KickStarter::mainCamera<IMainCamera>(), arrived);
    world.DestroyImmediate(&arrived->GetSceneObject());
    EXPECT_EQ(KickStarter::mainCamera<IMainCamera>(), nullptr);

    // An existing object that becomes a camera.
    Engine::SceneObject* holder = world.CreateObject("Holder", scene);
    // Leaves a remembered miss while the holder already exists. From here on, only its components
    // change, so watching for new objects alone would not find the camera.
    EXPECT_EQ(KickStarter::mainCamera<IMainCamera>(), nullptr);
    auto* onHolder = holder->AddComponent<TavoTest::FakeMainCamera>();
    // Added after the FakeMainCamera, so the holder becomes a camera with the last change before
    // the read.
    holder->AddComponent<Engine::Camera>();
    EXPECT_EQ(KickStarter::mainCamera<IMainCamera>(), onHolder);

    // A camera set by hand.
    holder->SetActive(false);
    // Empties the slot while the holder is inactive, so the search that follows must pass over it
    // and find nothing.
    KickStarter::SetMainCamera(nullptr);
    EXPECT_EQ(KickStarter::mainCamera<IMainCamera>(), nullptr);
    // No object or component is added here. Activation alone has to make the registry search again
    // after the miss above.
    holder->SetActive(true);
    EXPECT_EQ(KickStarter::mainCamera<IMainCamera>(), onHolder) << "its camera was enabled again";
}

TEST_F(KickStarterTest, WithoutAStoredGameEngineTheActiveScenesKickStarterIsAdopted) {
    // Makes the registry forget its game engine while the object stays in the scene. The next read
    // has to find it through the KickStarter on it, and the event manager read then shows that
    // service lookups use the adopted object.
    kickStarter->ClearVariables();
    EXPECT_EQ(KickStarter::GetGameEngine(), gameEngine);
    EXPECT_EQ(KickStarter::eventManager(), gameEngine->GetComponent<EventManager>());
}

TEST_F(KickStarterTest, ManagerSlotsAreReadAgainAfterClearingTheCache) {
    EXPECT_EQ(KickStarter::settingsManager(), &settings);
    // The fixture's settings were held only by the registry's slot, so once it is cleared there is
    // nowhere to read them from again.
    KickStarter::ClearManagerCache();
    // No "References" is open, so the managers are gone.
    EXPECT_EQ(KickStarter::settingsManager(), nullptr);
    EXPECT_EQ(KickStarter::cursorManager<ICursorManager>(), nullptr);
}

TEST_F(KickStarterTest, TurningOffRaisesItsEventBeforeTheChangeAndTurningOnAfter) {
    std::vector<bool> enabledWhenRaised;
    int owner = 0;
    // Records the switch as a listener sees it during the raise. If "off" were raised after the
    // change, the first value would be false; if "on" were raised before it, the second would be.
    // The address of a plain int is enough for a key.
    EventManager::OnManuallyTurnTavoOff.Subscribe(
        SubscriberKey(&owner), [&] { enabledWhenRaised.push_back(stateHandler->IsTavoEnabled()); });
    EventManager::OnManuallyTurnTavoOn.Subscribe(
        SubscriberKey(&owner), [&] { enabledWhenRaised.push_back(stateHandler->IsTavoEnabled()); });
    KickStarter::TurnOffTavo();
    EXPECT_FALSE(stateHandler->IsTavoEnabled());
    KickStarter::TurnOnTavo();
    EXPECT_TRUE(stateHandler->IsTavoEnabled());
    // Listeners of "off" still see the framework running; those of "on" see it running again.
    EXPECT_EQ(enabledWhenRaised, (std::vector<bool>{true, true}));
}

TEST_F(KickStarterTest, SettingThePlayerItAlreadyHoldsDoesNothing) {
    auto* hero = Engine::World::Instance().CreateObject("Hero", scene)->AddComponent<TavoTest::FakePlayer>();
    // Registered so that the call made on the camera when the player changes appears in the log.
    AddRegistered<TavoTest::FakeCamera>("Camera");
    TavoTest::EventRecorder recorder;
    recorder.Record(EventManager::OnSetPlayer);
    hero->id = 0;
    KickStarter::SetPlayer(hero);
    EXPECT_EQ(KickStarter::player<IPlayer>(), hero);
    EXPECT_EQ(recorder.Count("OnSetPlayer"), 1);
    EXPECT_TRUE(CallLog() == std::vector<std::string>{"Camera.ResetTarget"});
    // A spawned player survives scene changes.
    EXPECT_TRUE(hero->GetSceneObject().SurvivesSceneChanges());

    // The count has to stay at one: setting the same player again must not tell listeners that the
    // player changed.
    KickStarter::SetPlayer(hero);
    EXPECT_EQ(recorder.Count("OnSetPlayer"), 1);
}

TEST_F(KickStarterTest, APlayerPlacedByHandIsTheSceneOnlyPlayer) {
    Engine::World& world = Engine::World::Instance();
    auto* local = world.CreateObject("Local", scene)->AddComponent<TavoTest::FakePlayer>();
    auto* other = world.CreateObject("Other", scene)->AddComponent<TavoTest::FakePlayer>();
    local->label = "Local";
    // The -1 marks the player to be kept for this scene only, while 4 is an ordinary id. Preparing
    // has to choose between the two and drop the other.
    local->id = -1;
    other->id = 4;
    settings.movementMethod = MovementMethod::PointAndClick;

    KickStarter::PreparePlayer();
    EXPECT_EQ(KickStarter::player<IPlayer>(), local);
    // The new id is worked out from the scene's build index: index 0 gives -2 and index 3 gives
    // -5. Scenes with different indices therefore give their own players different ids.
    EXPECT_EQ(local->id, -2 - scene->GetBuildIndex());
    // Destruction is only requested at this point, so the object can still be asked about it.
    EXPECT_TRUE(other->GetSceneObject().IsDestroyRequested());
    EXPECT_FALSE(local->GetSceneObject().SurvivesSceneChanges());
}

TEST_F(KickStarterTest, PreparingWithoutAPlayerWarnsInAWalkableSceneUnlessThereIsNoMovement) {
    // One capture covers all three calls and its counts add up. The two checks for zero are what
    // tie the single warning at the end to the last call.
    Engine::ScopedLogCapture capture;
    // No walkable ground and no player in the settings: a playerless scene by design.
    settings.movementMethod = MovementMethod::PointAndClick;
    KickStarter::PreparePlayer();
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), 0);

    auto* sceneSettings = gameEngine->AddComponent<SceneSettings>();
    // Walkable ground turns a missing player into something worth a warning. It is in place before
    // the next two calls, so only the movement method differs between them.
    sceneSettings->navMesh = Engine::World::Instance().CreateObject("Floor", scene);
    settings.movementMethod = MovementMethod::None;
    KickStarter::PreparePlayer();
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), 0);
    settings.movementMethod = MovementMethod::PointAndClick;
    KickStarter::PreparePlayer();
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning,
                            "No Player found - this can be assigned in the Settings Manager."),
              1);
}

TEST_F(KickStarterTest, RestartingReinitialisesAndRunsTheGlobalOnStartAgain) {
    ActiveInput activeInput;
    activeInput.enabledOnStart = true;
    // The list holds a copy of the local input, so later changes and checks go through the
    // settings and not through activeInput.
    settings.activeInputs = {activeInput};
    stateHandler->PlayGlobalOnStart();
    // Switched off by hand so that finding it on at the end shows that the start values were
    // applied again.
    settings.activeInputs[0].isEnabled = false;
    // The global start has already run, so it answers false until a restart resets it.
    EXPECT_FALSE(stateHandler->PlayGlobalOnStart());

    TavoTest::EventRecorder recorder;
    recorder.Record(EventManager::OnRestartGame);
    KickStarter::RestartGame(true, 0);
    EXPECT_EQ(recorder.Count("OnRestartGame"), 1);
    // Searched for and not compared with the whole log, so other calls logged up to this point do
    // not matter.
    EXPECT_TRUE(std::find(CallLog().begin(), CallLog().end(), "Menus.OnInitPersistentEngine") !=
                CallLog().end());

    stateHandler->PlayGlobalOnStart();
    EXPECT_TRUE(settings.activeInputs[0].isEnabled);
}

TEST_F(KickStarterTest, TheEngineMainCameraIsKeptOnlyWhenCachingIsOn) {
    Engine::World& world = Engine::World::Instance();
    // Makes an enabled camera with the tag that the lookup of the engine's main camera relies on.
    // Both cameras get the same tag, so only their enabled state decides between them.
    auto makeCamera = [&](const char* name) {
        Engine::SceneObject* object = world.CreateObject(name, scene);
        object->SetTag("MainCamera");
        return object->AddComponent<Engine::Camera>();
    };
    Engine::Camera* first = makeCamera("First");
    EXPECT_EQ(KickStarter::CameraMain(), first);
    settings.cacheCameraMain = true;
    // The first read with caching on, which is the one that stores the camera.
    EXPECT_EQ(KickStarter::CameraMain(), first);

    Engine::Camera* second = makeCamera("Second");
    // A fresh search would now give the second camera, so the next two answers tell the kept value
    // from a new lookup.
    first->SetEnabled(false);
    EXPECT_EQ(KickStarter::CameraMain(), first);
    settings.cacheCameraMain = false;
    // With caching off the stored camera is passed over, although it still exists.
    EXPECT_EQ(KickStarter::CameraMain(), second);
}

TEST_F(KickStarterTest, TheSafeAreaIsTheWholeScreenUnlessTheSettingsRelyOnIt) {
    Engine::Screen::SetSize(800, 600);
    // Starts 10 pixels in and is 780 wide, so it differs from the full 800 by 600 screen in both
    // values checked below.
    Engine::Screen::SetSafeArea(Engine::Rect(10, 0, 780, 600));
    EXPECT_EQ(TavoScreen::width(), 800);
    EXPECT_EQ(TavoScreen::height(), 600);
    EXPECT_EQ(TavoScreen::safeArea().x, 10.0f);
    settings.relyOnSafeArea = false;
    // Without relying on the safe area, x goes from 10 to 0 and the width is the full 800, not
    // 780.
    EXPECT_EQ(TavoScreen::safeArea().x, 0.0f);
    EXPECT_EQ(TavoScreen::safeArea().width, 800.0f);
    // The screen size is static and outlives the test, so later tests would otherwise run at 800
    // by 600.
    Engine::Screen::SetSize(1280, 720);
}

}  // namespace
