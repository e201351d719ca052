// Starting the framework in a scene: the reference check, the persistent engine made from its
// template, the registry, the main loop running headless, and a scene change.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/log/ScopedLogCapture.h"
#include "engine/scene/SceneManager.h"
#include "tavo/interaction/PlayerInput.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SceneSettings.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/menus/PlayerMenus.h"
#include "tavo/save/SaveSystem.h"
#include "tavo/scenes/MultiSceneChecker.h"
#include "tests/tavo/support/EventRecorder.h"
#include "tests/tavo/support/FrameworkFixture.h"

namespace {

using namespace Tavo;

// Opens small sets of content and follows the framework from scene opening to running frames,
// reading the outcome through KickStarter's accessors, the captured log and the recorded events.
// Successful starts leave a persistent object carrying the StateHandler, which later scenes reuse
// while scene services are looked up afresh. Loading scenes and incomplete content leave that
// object out, and the accessors then answer null. Content must be opened before a scene, and
// frames run before start-up events can be expected.
class MultiSceneCheckerTest : public TavoTest::FrameworkFixture {
protected:
    // Counts StateHandler components over the world's objects. KickStarter hands out a single one,
    // so a duplicate made by a second scene would go unnoticed without this count.
    static int CountPersistentEngines() {
        int count = 0;
        Engine::World::Instance().ForEachObject([&](Engine::SceneObject& object) {
            count += object.GetComponent<StateHandler>() ? 1 : 0;
            return true;
        });
        return count;
    }
};

TEST_F(MultiSceneCheckerTest, StartsTheFrameworkAndCreatesThePersistentEngineFromItsTemplate) {
    ASSERT_TRUE(OpenContent("kernel/game"));
    // Capture and recorder are set up before the scene opens, so messages and events from the
    // opening itself are included in the checks.
    Engine::ScopedLogCapture capture;
    TavoTest::EventRecorder recorder;
    recorder.Record(EventManager::OnInitialiseScene);
    recorder.Record(EventManager::OnStartScene);
    recorder.Record(EventManager::OnAfterChangeScene);
    ASSERT_TRUE(OpenScene("Start"));

    Engine::SceneObject* persistent = KickStarter::GetPersistentEngine();
    ASSERT_NE(persistent, nullptr);
    EXPECT_EQ(persistent->GetName(), "PersistentEngine");
    EXPECT_TRUE(persistent->SurvivesSceneChanges());
    StateHandler* stateHandler = KickStarter::stateHandler();
    ASSERT_NE(stateHandler, nullptr);
    // The handler sits on the persistent object itself, so it shares that object's life across
    // scenes.
    EXPECT_EQ(&stateHandler->GetSceneObject(), persistent);
    EXPECT_NE(stateHandler->GetActiveKickStarter(), nullptr);
    EXPECT_TRUE(stateHandler->CanRun());

    // The registry answers for managers, game-wide and scene services.
    EXPECT_NE(KickStarter::settingsManager(), nullptr);
    EXPECT_NE(KickStarter::playerMenus(), nullptr);
    EXPECT_NE(KickStarter::playerInput(), nullptr);
    EXPECT_NE(KickStarter::eventManager(), nullptr);
    EXPECT_NE(KickStarter::sceneSettings(), nullptr);
    EXPECT_EQ(KickStarter::kickStarter(), stateHandler->GetActiveKickStarter());
    // The scene's constant IDs are registered.
    EXPECT_NE(stateHandler->GetConstantIDManager().GetConstantID(1234, false), nullptr);

    // The scene start-up runs with the first frame.
    EXPECT_TRUE(recorder.Calls().empty());
    // More frames are run than the start-up needs. The exact list then also shows that these
    // events are raised once and not on each frame.
    RunFrames(3);
    EXPECT_EQ(recorder.Names(),
              (std::vector<std::string>{"OnInitialiseScene", "OnStartScene", "OnAfterChangeScene"}));
    // The failure text quotes the first captured record. The empty test keeps index 0 from being
    // read when nothing was captured.
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 0)
        << (capture.Records().empty() ? "" : capture.Records()[0].message);
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), 0)
        << (capture.Records().empty() ? "" : capture.Records()[0].message);
}

TEST_F(MultiSceneCheckerTest, ThePersistentEngineIsMadeOnceAndSurvivesASceneChange) {
    ASSERT_TRUE(OpenContent("kernel/game"));
    ASSERT_TRUE(OpenScene("Start"));
    RunFrames(2);
    // Kept to compare addresses after the change: the same handler must still be answering in the
    // second scene.
    StateHandler* before = KickStarter::stateHandler();
    ASSERT_NE(before, nullptr);
    // The old game engine belongs to the first scene, so this pointer is good for comparing only
    // and must not be dereferenced once that scene is gone.
    Engine::SceneObject* oldGameEngine = KickStarter::GetGameEngine();

    ASSERT_TRUE(GetRuntime().Scenes()->LoadScene("Second"));
    RunFrames(2);

    // The second scene finds the existing persistent object and does not make another from the
    // template.
    EXPECT_EQ(CountPersistentEngines(), 1);
    EXPECT_EQ(KickStarter::stateHandler(), before);
    EXPECT_NE(KickStarter::GetGameEngine(), nullptr);
    EXPECT_NE(KickStarter::GetGameEngine(), oldGameEngine);
    // The scene services are found again in the new scene, never kept from the old one.
    ASSERT_NE(KickStarter::sceneSettings(), nullptr);
    EXPECT_EQ(KickStarter::sceneSettings()->GetSceneObject().GetScene()->GetName(), "Second");
    EXPECT_EQ(before->GetActiveKickStarter(), KickStarter::kickStarter());
    // The old scene's constant ID left the registry with its scene.
    EXPECT_EQ(before->GetConstantIDManager().GetConstantID(1234, false), nullptr);
}

TEST_F(MultiSceneCheckerTest, TheGlobalOnStartRunsOncePerGame) {
    ASSERT_TRUE(OpenContent("kernel/game"));
    ASSERT_TRUE(OpenScene("Start"));
    RunFrames(1);
    StateHandler* stateHandler = KickStarter::stateHandler();
    ASSERT_NE(stateHandler, nullptr);
    // The first frame has already used up this game's run, so a direct call reports that nothing
    // was played.
    EXPECT_FALSE(stateHandler->PlayGlobalOnStart());
    stateHandler->CanGlobalOnStart();
    // Without an on-start list the first call after a reset runs nothing, and the next does nothing.
    EXPECT_FALSE(stateHandler->PlayGlobalOnStart());
}

TEST_F(MultiSceneCheckerTest, TheLoadingSceneBypassesTheStartUp) {
    ASSERT_TRUE(OpenContent("kernel/game"));
    // The minimum level is shared by the whole process, so it is remembered here and put back
    // after the frames. It is set to Info before the scene opens because the expected message is
    // logged at that level during the opening.
    const Engine::LogLevel minimum = Engine::Log::MinimumLevel();
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Info);
    Engine::ScopedLogCapture capture;
    ASSERT_TRUE(OpenScene("Loading"));
    RunFrames(2);
    Engine::Log::SetMinimumLevel(minimum);
    // From the registry's start-up at creation; the scene start-up then finds no save system.
    EXPECT_EQ(
        capture.Count(Engine::LogLevel::Info,
                      "Bypassing regular Tavo startup because the current scene is the 'Loading' scene."),
        1);
    // The bypass comes before the persistent engine is created, so neither the accessor nor a
    // search of the world finds one.
    EXPECT_EQ(KickStarter::GetPersistentEngine(), nullptr);
    EXPECT_EQ(CountPersistentEngines(), 0);
}

TEST_F(MultiSceneCheckerTest, AMissingReferencesAssetStopsTheStartUpWithItsError) {
    ASSERT_TRUE(OpenContent("kernel/no_references"));
    Engine::ScopedLogCapture capture;
    ASSERT_TRUE(OpenScene("Start"));
    RunFrames(2);
    // The error is expected once although two frames run, so the failed start-up is not reported
    // again on later frames.
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error,
                            "No References object found. Please set one using the main Quillon window"),
              1);
    // After the failure the accessors answer null, for the handler and for the managers alike.
    EXPECT_EQ(KickStarter::stateHandler(), nullptr);
    EXPECT_EQ(KickStarter::settingsManager(), nullptr);
}

TEST_F(MultiSceneCheckerTest, UnassignedManagersAreNamedInOrder) {
    ASSERT_TRUE(OpenContent("kernel/missing_managers"));
    Engine::ScopedLogCapture capture;
    ASSERT_TRUE(OpenScene("Start"));
    RunFrames(1);
    // The missing managers are gathered into one error in a fixed order, Scene before Speech
    // before Cursor, instead of one error each. Being incomplete is enough to stop the start-up,
    // so no handler exists afterwards.
    EXPECT_EQ(capture.Count(
                  Engine::LogLevel::Error,
                  "Unassigned Tavo Manager(s): Scene, Speech, Cursor - all Managers must be assigned in the "
                  "Tavo Game Editor window for Tavo to initialise\n\n -> Tavo debug logger"),
              1);
    EXPECT_EQ(KickStarter::stateHandler(), nullptr);
}

}  // namespace
