// Changing scene: the order of events around a change, the one-load-at-a-time rule, the loading
// scene, asynchronous loads with progress and manual activation, preloads, sub-scenes, player
// placement and the build-list lookups.

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioChannel.h"
#include "engine/log/Log.h"
#include "engine/log/ScopedLogCapture.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "tavo/audio/Sound.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/services/CameraServices.h"
#include "tavo/kernel/services/InteractionServices.h"
#include "tavo/levelstorage/LevelStorage.h"
#include "tavo/scenes/PlayerStart.h"
#include "tavo/scenes/SubScene.h"
#include "tavo/speech/Dialog.h"
#include "tests/tavo/scenes/ScenesTestSupport.h"
#include "tests/tavo/support/EventRecorder.h"

namespace {

using namespace Tavo;
using ScenesTest::ScenesFixture;

using SceneChangerTest = ScenesFixture;

// A main camera that records what the scene changer asks of it.
class ExitStepsCamera final : public Engine::Component, public IMainCamera {
public:
    // Owned by the test, which must set it before a scene change because the recording methods use
    // it unchecked. The test's event handler appends to the same list, so the order between camera
    // calls and events can be compared.
    std::vector<std::string>* calls = nullptr;
    void _LateUpdate() override {}
    void DrawCameraFade() override {}
    void DrawBorders() override {}
    bool IsShowingForcedOverlay() const override { return false; }
    void ForceOverlayForFrames(int) override {}
    void RecalculateRects() override {}
    void SetCameraRect() override {}
    void OnInitGameEngine(bool) override {}
    Engine::Transform* GetAttachedCameraTransform() const override { return nullptr; }
    void FadeOutInstantly() override { calls->push_back("FadeOutInstantly"); }
    void TakeOverlayScreenshot() override { calls->push_back("TakeOverlayScreenshot"); }
};

TEST_F(SceneChangerTest, StoresTheOldSceneBeforeAnnouncingTheChangeThenLoadsAndAnnouncesTheEnd) {
    StartGame();
    TavoTest::EventRecorder recorder;
    recorder.Record(EventManager::OnBeforeChangeScene);
    recorder.Record(EventManager::OnInitialiseScene);
    recorder.Record(EventManager::OnAfterChangeScene);
    bool storedBeforeAnnouncement = false;
    std::string sceneAtAnnouncement;
    // The order can be proved only from inside the event: after the change, stored data for scene
    // 0 would be there whichever step came first. The active scene's name is taken here too, to
    // show that Start has not been left yet.
    EventManager::OnBeforeChangeScene.Subscribe(SubscriberKey(this), [&] {
        storedBeforeAnnouncement = KickStarter::levelStorage()->GetLevelData(0) != nullptr;
        sceneAtAnnouncement = ActiveName();
    });

    ChangeAndWait(1);
    // The handler captures locals by reference, so it has to be removed before they go out of
    // scope.
    EventManager::OnBeforeChangeScene.Unsubscribe(SubscriberKey(this));

    EXPECT_EQ(recorder.Names(),
              (std::vector<std::string>{"OnBeforeChangeScene", "OnInitialiseScene", "OnAfterChangeScene"}));
    EXPECT_TRUE(storedBeforeAnnouncement);
    EXPECT_EQ(sceneAtAnnouncement, "Start");
    EXPECT_EQ(ActiveName(), "Second");
    EXPECT_EQ(changer->PreviousSceneIndex(), 0);
    EXPECT_FALSE(changer->IsLoading());
}

TEST_F(SceneChangerTest, LeavingCoversTheScreenEndsSpeechAndDropsIdleSurvivingSoundsBeforeTheAnnouncement) {
    StartGame();
    std::vector<std::string> calls;
    Engine::World& world = Engine::World::Instance();
    auto* camera = world.CreateObject("RecordingCamera")->AddComponent<ExitStepsCamera>();
    camera->calls = &calls;
    KickStarter::SetMainCamera(camera);
    // Makes two sounds that differ only in surviveSceneChange. Both are marked to outlive the
    // scene and neither starts playing, so if one disappears the idle-sound clean-up removed it,
    // not the unloading of Start. The returned handle turns false once its object is destroyed,
    // where a raw pointer would dangle.
    auto makeSound = [&world](const char* name, bool survives) {
        Engine::SceneObject* object = world.CreateObject(name);
        object->AddComponent<Engine::AudioChannel>()->playOnStart = false;
        object->AddComponent<Sound>()->surviveSceneChange = survives;
        world.MarkSurvivesSceneChanges(object);
        return Engine::Handle<Engine::SceneObject>(object);
    };
    const auto idleSurvivor = makeSound("IdleChime", true);
    const auto ordinary = makeSound("KeptChime", false);
    Speech* speech = KickStarter::dialog<Dialog>()->StartDialog(nullptr, "Wait here.", true, -1);
    ASSERT_NE(speech, nullptr);
    EventManager::OnBeforeChangeScene.Subscribe(SubscriberKey(this), [&] {
        calls.push_back(std::string("OnBeforeChangeScene, speech ") + (speech->isAlive ? "alive" : "ended"));
    });
    const Engine::LogLevel minimum = Engine::Log::MinimumLevel();
    // Lets messages down to Info reach the capture, so the deletion notice is not filtered out.
    // The level is shared by the whole program, hence the restore after the loop.
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Info);
    Engine::ScopedLogCapture capture;

    changer->ChangeScene(1, true, false, true);
    // The limit of 20 frames makes a load that never finishes fail the checks below and not hang
    // the run.
    for (int i = 0; i < 20 && changer->IsLoading(); ++i)
        RunFrames(1);
    Engine::Log::SetMinimumLevel(minimum);
    EventManager::OnBeforeChangeScene.Unsubscribe(SubscriberKey(this));

    // The fade comes before the announcement, by which time the speech has already ended, and the
    // overlay screenshot comes after it.
    EXPECT_EQ(calls, (std::vector<std::string>{"FadeOutInstantly", "OnBeforeChangeScene, speech ended",
                                               "TakeOverlayScreenshot"}));
    EXPECT_TRUE(
        capture.Contains("Deleting Sound object 'IdleChime' as it is not currently playing any sound."));
    EXPECT_FALSE(idleSurvivor);
    EXPECT_TRUE(ordinary);
    EXPECT_EQ(ActiveName(), "Second");
}

TEST_F(SceneChangerTest, OneLoadAtATimeAndChangesThatCannotStartLeaveNoFlagSet) {
    StartGame();
    Engine::ScopedLogCapture capture;
    TavoTest::EventRecorder recorder;
    recorder.Record(EventManager::OnBeforeChangeScene);

    // Three refusals: a negative index, the scene already open, and an index past the list. None
    // may raise OnBeforeChangeScene or leave IsLoading true, since a flag left set would block the
    // valid change below.
    changer->ChangeScene(-1, true);
    changer->ChangeScene(0, true);   // already active
    changer->ChangeScene(42, true);  // not in the build list
    EXPECT_TRUE(capture.Contains("The scene with build index 42 was not found in the Build settings."));
    EXPECT_FALSE(changer->IsLoading());
    EXPECT_EQ(recorder.Count("OnBeforeChangeScene"), 0);

    changer->ChangeScene(1, true);
    // The flag is set within ChangeScene itself, before a frame runs, so a second request in the
    // same frame is already refused. It is dropped, not queued: four frames later Second is active
    // and only one change was announced.
    EXPECT_TRUE(changer->IsLoading());
    changer->ChangeScene(3, true);
    EXPECT_TRUE(capture.Contains("Cannot switch scene while another scene-loading operation is underway."));
    RunFrames(4);
    EXPECT_EQ(ActiveName(), "Second");
    EXPECT_FALSE(changer->IsLoading());
    EXPECT_EQ(recorder.Count("OnBeforeChangeScene"), 1);
}

TEST_F(SceneChangerTest, ForceReloadReloadsTheActiveSceneAtOnceEvenWithAsynchronousLoading) {
    StartGame();
    settings->useAsyncLoading = true;
    Engine::SceneObject* before = Engine::World::Instance().FindObject("Lamp");
    ASSERT_NE(before, nullptr);
    // The active scene is called Start before and after, so its name cannot show a reload. The old
    // Lamp's handle going false does.
    const Engine::Handle<Engine::SceneObject> lamp(before);
    // The third argument forces the reload; without it a request for the active scene is ignored.
    changer->ChangeScene(0, false, true);
    RunFrames(1);  // the synchronous routine completes at the first frame boundary
    EXPECT_FALSE(lamp);
    EXPECT_EQ(ActiveName(), "Start");
}

TEST_F(SceneChangerTest, AsynchronousLoadsReportProgressAndManualActivationHoldsAtOne) {
    StartGame();
    settings->useAsyncLoading = true;
    settings->manualSceneActivation = true;
    TavoTest::EventRecorder recorder;
    recorder.Record(EventManager::OnAwaitSceneActivation);
    changer->ChangeScene(1, true);
    std::vector<float> progress;
    // Far enough for the load to finish but not activate: progress climbs without falling back and
    // ends at 1, while Start stays active until ActivateLoadedScene is called.
    for (int i = 0; i < 8; ++i) {
        RunFrames(1);
        progress.push_back(changer->GetLoadingProgress());
    }
    EXPECT_EQ(ActiveName(), "Start");
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_LT(progress.front(), 1.0f);
    for (std::size_t i = 1; i < progress.size(); ++i)
        EXPECT_GE(progress[i], progress[i - 1]);
    ASSERT_EQ(recorder.Count("OnAwaitSceneActivation"), 1);
    // The event carries the build index of the waiting scene, recorded as text.
    EXPECT_EQ(recorder.Calls()[0].args, (std::vector<std::string>{"1"}));

    changer->ActivateLoadedScene();
    RunFrames(4);
    EXPECT_EQ(ActiveName(), "Second");
    EXPECT_FALSE(changer->IsLoading());
}

TEST_F(SceneChangerTest, TheLoadingSceneShowsWhileTheNextLoadsAndItsDelayIsRealTimeBeforeAndAfter) {
    StartGame();
    settings->useLoadingScreen = true;
    settings->loadingSceneIs = ChooseSceneBy::Name;
    settings->loadingSceneName = "Loading";
    settings->useAsyncLoading = true;
    // The delay is waited out twice, once before the next scene loads and once after, so arrival
    // takes at least 2 + 2 = 4 seconds of real time.
    settings->loadingDelay = 2.0f;
    const double start = Engine::Time::RealTime();
    changer->ChangeScene(1, true);
    bool sawLoadingScene = false;
    bool loadingWhileShown = true;
    double arrived = -1;
    // Ends on arrival or after 400 frames. If Second never opens, arrived stays at -1 and the
    // assertion after the loop ends the test.
    for (int i = 0; i < 400 && arrived < 0; ++i) {
        RunFrames(1);
        if (ActiveName() == "Loading") {
            sawLoadingScene = true;
            // One frame with IsLoading false turns this false for good, so the loading scene must
            // count as part of the change for as long as it is seen.
            loadingWhileShown = loadingWhileShown && changer->IsLoading();
        }
        if (ActiveName() == "Second")
            arrived = Engine::Time::RealTime();
    }
    EXPECT_TRUE(sawLoadingScene);
    EXPECT_TRUE(loadingWhileShown);
    ASSERT_GE(arrived, 0);
    EXPECT_GE(arrived - start, 4.0);
    RunFrames(2);
    EXPECT_FALSE(changer->IsLoading());
}

TEST_F(SceneChangerTest, APreloadIsUsedByAChangeToItAndScrappedByAChangeElsewhere) {
    StartGame();
    settings->useAsyncLoading = true;
    TavoTest::EventRecorder recorder;
    recorder.Record(EventManager::OnCompleteScenePreload);
    changer->PreloadScene(1);
    RunFrames(5);
    EXPECT_EQ(recorder.Count("OnCompleteScenePreload"), 1);
    EXPECT_EQ(changer->preloadSceneIndex, 1);
    EXPECT_EQ(ActiveName(), "Start");
    // Holding the pointer keeps the first load's object alive, so a new load could not reuse its
    // address. Equal pointers later therefore prove that the second request started nothing.
    const std::shared_ptr<Engine::AsyncSceneLoad> held = changer->preloadAsync;
    changer->PreloadScene(1);  // already preloaded: skipped
    RunFrames(2);
    EXPECT_EQ(changer->preloadAsync, held);
    // Going to the preloaded scene uses the preload up, which resets preloadSceneIndex to -1.
    ChangeAndWait(1);
    EXPECT_EQ(ActiveName(), "Second");
    EXPECT_EQ(changer->preloadSceneIndex, -1);

    changer->PreloadScene(0);
    RunFrames(5);
    Engine::ScopedLogCapture capture;
    // The held preload is for scene 0, so it is of no use to a change to scene 3. It is dropped
    // with a warning, and the index must return to -1 here as well.
    ChangeAndWait(3, 40);
    EXPECT_TRUE(
        capture.Contains("Opening scene 3, but have preloaded scene 0.  Preloaded data will be scrapped."));
    EXPECT_EQ(ActiveName(), "Attic");
    EXPECT_EQ(changer->preloadSceneIndex, -1);
}

TEST_F(SceneChangerTest, SubScenesAreAddedDormantAndRemoved) {
    StartGame();
    TavoTest::EventRecorder recorder;
    recorder.Record(EventManager::OnAddSubScene);
    // True means only that the request was accepted; the sub-scene is listed once frames have run.
    // Requests for the active scene or one already open return false.
    EXPECT_TRUE(changer->AddSubScene(3));
    EXPECT_FALSE(changer->AddSubScene(0));  // the active scene
    RunFrames(2);
    ASSERT_EQ(changer->SubScenes().size(), 1u);
    SubScene* sub = changer->GetSubScene(3);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->GetSceneObject().GetName(), "SubScene 3");
    EXPECT_EQ(recorder.Count("OnAddSubScene"), 1);
    EXPECT_FALSE(changer->AddSubScene(3));  // already open
    EXPECT_EQ(changer->GetOpenSubScenesText(), "3");
    EXPECT_EQ(ActiveName(), "Start");
    Engine::Scene* attic = sub->GetScene();
    ASSERT_NE(attic, nullptr);
    // The added scene has a GameEngine of its own. It is kept inactive so that KickStarter goes on
    // using the one in Start.
    EXPECT_FALSE(attic->FindRoot("GameEngine")->IsActiveSelf());
    EXPECT_EQ(KickStarter::kickStarter()->GetSceneObject().GetScene()->GetName(), "Start");

    EXPECT_TRUE(changer->RemoveScene(3));
    RunFrames(2);
    EXPECT_TRUE(changer->SubScenes().empty());
    EXPECT_EQ(Engine::World::Instance().FindScene("Attic"), nullptr);
    EXPECT_FALSE(changer->RemoveScene(3));

    Engine::ScopedLogCapture capture;
    // Attic has gone by now, so Start is the only scene left and removing it is refused.
    EXPECT_FALSE(changer->RemoveScene(0));
    EXPECT_TRUE(capture.Contains("Cannot remove scene 0, as it is the only one open!"));
}

TEST_F(SceneChangerTest, RemovingTheActiveSceneMakesTheOpenSubSceneMain) {
    StartGame();
    changer->AddSubScene(3);
    RunFrames(2);
    // Allowed here because Attic is open to take over. It leaves the sub-scene list, becomes the
    // active scene, and its dormant GameEngine is switched on.
    ASSERT_TRUE(changer->RemoveScene(0));
    RunFrames(3);
    EXPECT_EQ(ActiveName(), "Attic");
    EXPECT_TRUE(changer->SubScenes().empty());
    Engine::SceneObject* engine = Engine::World::Instance().GetActiveScene()->FindRoot("GameEngine");
    ASSERT_NE(engine, nullptr);
    EXPECT_TRUE(engine->IsActiveSelf());
}

TEST_F(SceneChangerTest, OpenSubScenesTextsOpenTheScenesTheyName) {
    StartGame();
    Engine::ScopedLogCapture capture;
    changer->LoadOpenSubScenesText("", true);
    RunFrames(2);
    EXPECT_TRUE(changer->SubScenes().empty());
    // Entries are separated by '|' and handled one by one: the bad 'x' is skipped with a warning,
    // while the entry before it still opens scene 3.
    changer->LoadOpenSubScenesText("2:3|x", true);
    RunFrames(2);
    EXPECT_NE(changer->GetSubScene(3), nullptr);
    EXPECT_TRUE(capture.Contains("Skipping the sub-scene entry 'x' of the open sub-scenes text '2:3|x'"));
}

TEST_F(SceneChangerTest, ThePlayerEntersAtTheStartMatchingTheSceneItCameFrom) {
    StartGame();
    ScenesTest::StandInPlayer* player = AddPlayer();
    // The start used depends on the scene being left: coming from Start the player lands at (-3,
    // 0, 0), and on the way back from Second at (5, 1, 0). The player is also halted, so an old
    // path does not carry on in the new scene.
    ChangeAndWait(1);
    EXPECT_EQ(player->GetSceneObject().GetTransform().GetPosition(), Engine::Vector3(-3, 0, 0));
    EXPECT_GE(player->halts, 1);

    ChangeAndWait(0);
    EXPECT_EQ(player->GetSceneObject().GetTransform().GetPosition(), Engine::Vector3(5, 1, 0));

    // A relative offset applies to the next placement only.
    player->GetSceneObject().GetTransform().SetPosition(Engine::Vector3(6, 1, 0));
    // The offset is the player's position less the marker's: (6, 1, 0) - (5, 1, 0) = (1, 0, 0).
    // Added to the start at (-3, 0, 0) it gives (-2, 0, 0). Afterwards GetStartPosition returns
    // its input unchanged, so the offset has been used up.
    changer->SetRelativePosition(Engine::World::Instance().FindObject("FromSecond"));
    ChangeAndWait(1);
    EXPECT_EQ(player->GetSceneObject().GetTransform().GetPosition(), Engine::Vector3(-2, 0, 0));
    EXPECT_EQ(changer->GetStartPosition(Engine::Vector3(1, 1, 0)), Engine::Vector3(1, 1, 0));
}

TEST_F(SceneChangerTest, PlayerStartsMatchByNameOrNumberAndAnEmptyNameNeverMatches) {
    StartGame();
    auto* byName = Engine::World::Instance().FindObject("FromSecond")->GetComponent<PlayerStart>();
    auto* byNumber = Engine::World::Instance().FindObject("FromNumberTwo")->GetComponent<PlayerStart>();
    ASSERT_TRUE(byName && byNumber);
    // Sets the previous scene directly, with no real change. Index 1 is Second, which the start
    // set up by name accepts and the one set up by number does not; index 2 suits the latter.
    changer->previousGlobalSceneIndex = 1;
    EXPECT_TRUE(byName->MatchesPreviousScene(0));
    EXPECT_FALSE(byNumber->MatchesPreviousScene(0));
    changer->previousGlobalSceneIndex = 2;
    EXPECT_TRUE(byNumber->MatchesPreviousScene(0));
    byName->previousSceneName.clear();
    changer->previousGlobalSceneIndex = 0;
    EXPECT_FALSE(byName->MatchesPreviousScene(0));
}

TEST_F(SceneChangerTest, TheBuildListByIndexAndName) {
    StartGame();
    ASSERT_EQ(changer->buildScenes.size(), 4u);
    EXPECT_EQ(changer->IndexToName(2), "Loading");
    EXPECT_EQ(changer->IndexToName(9), "");
    EXPECT_EQ(changer->NameToIndex("Attic"), 3);
    Engine::ScopedLogCapture capture;
    // An unknown name gives 0, which is also the index of Start, so only the warning tells the two
    // apart. FindSceneIndex returns -1 for it, and callers that must refuse a bad name need that
    // result.
    EXPECT_EQ(changer->NameToIndex("Cellar"), 0);
    EXPECT_TRUE(capture.Contains("The scene named 'Cellar' was not found in the Build settings."));
    EXPECT_EQ(changer->FindSceneIndex("Cellar"), -1);
    EXPECT_EQ(changer->GetSceneInfo(9), nullptr);
}

TEST_F(SceneChangerTest, ResettingTheSceneForgetsItsStoredStateAndReloadsIt) {
    StartGame();
    Engine::World::Instance().FindObject("Sign")->SetName("Changed");
    // Stores the renamed object as scene 0's state, so the reset has something to forget. Finding
    // 'Sign' again afterwards shows that the scene came back from its content and not from this
    // stored state.
    KickStarter::levelStorage()->StoreCurrentLevelData();
    const Engine::Handle<Engine::SceneObject> old(Engine::World::Instance().FindObject("Changed"));
    changer->ResetCurrentScene();
    RunFrames(4);
    EXPECT_FALSE(old);
    EXPECT_NE(Engine::World::Instance().FindObject("Sign"), nullptr);
    EXPECT_EQ(KickStarter::levelStorage()->GetLevelData(0), nullptr);
    EXPECT_FALSE(changer->IsLoading());
}

TEST_F(SceneChangerTest, ScheduledObjectsGoAtTheEndOfTheFrame) {
    StartGame();
    Engine::SceneObject* lamp = Engine::World::Instance().FindObject("Lamp");
    const Engine::Handle<Engine::SceneObject> handle(lamp);
    changer->ScheduleForDeletion(lamp);
    // The object is still valid right after the call, so code later in the same frame can go on
    // using it.
    EXPECT_TRUE(handle);
    RunFrames(1);
    EXPECT_FALSE(handle);
}

// The cursor's position is kept when a scene is left; a keyboard or controller cursor starts the
// next scene where it was, not where it was at start-up.
TEST_F(SceneChangerTest, TheCursorIsKeptWhenASceneIsLeftAndAControllerCursorIsPutBack) {
    StartGame();
    Engine::Screen::SetSize(640, 360);
    auto* input = KickStarter::playerInput<IPlayerInput>();
    ASSERT_NE(input, nullptr);
    // (-1, -1) means that no scene has been left yet and there is no position to put back.
    EXPECT_EQ(changer->simulatedCursorPositionOnExit, Engine::Vector2(-1, -1));
    settings->inputMethod = InputMethod::KeyboardOrController;
    input->SetSimulatedCursorPosition({120, 80});
    RunFrames(1);
    const Engine::Vector2 before = input->GetCursorPosition();
    ASSERT_EQ(before, Engine::Vector2(120, 80));
    changer->ChangeScene(1, true);
    // The position is saved inside ChangeScene, before a frame runs and while the old scene's
    // input still exists.
    EXPECT_EQ(changer->simulatedCursorPositionOnExit, before);
    // The next scene's own player input starts its cursor at the corner.
    for (int i = 0; i < 20 && (changer->IsLoading() || SceneChanger::CurrentSceneIndex() != 1); ++i)
        RunFrames(1);
    RunFrames(2);  // the scene's start
    ASSERT_EQ(ActiveName(), "Second");
    // Each scene has its own player input, so the pointer is fetched again after a change; the
    // earlier one belonged to the scene that was left.
    input = KickStarter::playerInput<IPlayerInput>();
    EXPECT_EQ(input->GetCursorPosition(), before);

    // Other input methods keep the cursor where the device puts it.
    settings->inputMethod = InputMethod::MouseAndKeyboard;
    changer->ChangeScene(0, true);
    for (int i = 0; i < 20 && (changer->IsLoading() || SceneChanger::CurrentSceneIndex() != 0); ++i)
        RunFrames(1);
    RunFrames(2);
    input = KickStarter::playerInput<IPlayerInput>();
    EXPECT_NE(input->GetCursorPosition(), before);
    // The screen size is shared between tests, so it is put back for those that follow.
    Engine::Screen::Reset();
}

}  // namespace
