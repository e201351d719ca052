// Scene changes: the order of callbacks and notifications of a single-mode load, survivors,
// additive loads and unloads, the active scene, asynchronous loads with held activation, and
// requests for scenes that do not exist.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/log/ScopedLogCapture.h"
#include "engine/scene/ContentStore.h"
#include "engine/scene/Project.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives a scene manager over three small scenes and checks what changes and at which moment. A
// load or unload request is checked at once but takes effect only in ProcessPendingLoads, the
// frame boundary, which the tests call directly or through Frame after the component passes.
// Component callbacks and the manager's notifications go into one event list, so their order
// relative to each other can be compared. Take empties that list, so an expectation covers only
// what happened since the last Take. A null scene is written as "none", which lets a change of
// active scene be recorded when one side is missing.
std::string NameOf(const Scene* scene) {
    return scene ? scene->GetName() : "none";
}

class SceneManagerTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        content.Write("project.json", R"({"scenes": ["A", "B", "C"]})");
        content.Write("scenes/A.json", R"({"objects": [
            {"name": "A1", "components": [{"type": "Recorder"}]},
            {"name": "Keeper", "components": [{"type": "Recorder"}]}]})");
        // Awake order by execution order, then file order: B3 (early), B2, B4, B1 (late).
        content.Write("scenes/B.json", R"({"objects": [
            {"name": "B1", "components": [{"type": "LateRecorder"}]},
            {"name": "B2", "components": [{"type": "Recorder"}],
             "children": [{"name": "B3", "components": [{"type": "EarlyRecorder"}]}]},
            {"name": "B4", "components": [{"type": "Recorder"}]}]})");
        content.Write("scenes/C.json",
                      R"({"objects": [{"name": "C1", "components": [{"type": "Recorder"}]}]})");
        ContentErrors errors;
        project = Project::Load(content.Path(), errors);
        // A fatal failure here ends SetUp, and googletest then skips the test body, so no test
        // runs with a null manager.
        ASSERT_TRUE(errors.Empty());
        store = std::make_unique<ContentStore>(project);
        manager = std::make_unique<SceneManager>(*store, world);
        manager->onSceneLoaded.Subscribe([](Scene& scene, LoadSceneMode mode) {
            Record("loaded " + scene.GetName() + (mode == LoadSceneMode::Single ? " single" : " additive"));
        });
        manager->onSceneUnloaded.Subscribe([](Scene& scene) { Record("unloaded " + scene.GetName()); });
        manager->onActiveSceneChanged.Subscribe([](Scene* previous, Scene* current) {
            Record("active " + NameOf(previous) + " -> " + NameOf(current));
        });
    }
    void TearDown() override {
        // The manager goes before the base class resets the world, because it was made on that
        // world and on the store.
        manager.reset();
        SceneTest::TearDown();
    }

    static void Record(std::string event) { LifecycleRecorder::Events().push_back(std::move(event)); }

    // A frame as the frame driver runs it: the passes, the deferred destroys, then the scene steps.
    void Frame() {
        RunFrame();
        manager->ProcessPendingLoads();
    }
    // Loads `name` in single mode and forgets the events it caused.
    void Open(const char* name) {
        // A failed assertion leaves only this helper, not the calling test, which goes on with the
        // failure recorded.
        ASSERT_TRUE(manager->LoadScene(name));
        manager->ProcessPendingLoads();
        LifecycleRecorder::Take();
    }

    TempContent content;
    Project project;
    std::unique_ptr<ContentStore> store;
    std::unique_ptr<SceneManager> manager;
};

TEST_F(SceneManagerTest, BuildListComesFromTheProject) {
    EXPECT_EQ(manager->BuildSceneCount(), 3);
    EXPECT_EQ(manager->BuildSceneName(1), "B");
    EXPECT_EQ(manager->BuildScenePath(2), std::filesystem::path("scenes/C.json"));
    EXPECT_EQ(manager->BuildIndexOf("C"), 2);
    // An unknown name gives -1, which LoadScene refuses as an index.
    EXPECT_EQ(manager->BuildIndexOf("Z"), -1);
    EXPECT_EQ(SceneManager::Find(world), manager.get());
}

TEST_F(SceneManagerTest, SingleLoadTakesEffectAtTheBoundaryInTheDocumentedOrder) {
    Open("A");
    // Runs the Start calls of scene A now, so the frame compared below holds only its regular
    // passes.
    RunFrame();
    LifecycleRecorder::Take();

    ASSERT_TRUE(manager->LoadScene(1));
    EXPECT_EQ(NameOf(manager->GetActiveScene()), "A") << "nothing changes before the frame boundary";
    Frame();
    // The old scene is gone before the new objects wake, so the active scene passes through none
    // and the last event reads "none -> B". Each old object is disabled and destroyed before the
    // next one is touched.
    EXPECT_THAT(LifecycleRecorder::Take(),
                ElementsAre(
                    // the frame itself
                    "A1.FixedUpdate", "Keeper.FixedUpdate", "A1.Update", "Keeper.Update", "A1.LateUpdate",
                    "Keeper.LateUpdate", "A1.OnImmediateDraw", "Keeper.OnImmediateDraw",
                    // the old scene goes
                    "A1.OnDisable", "A1.OnDestroy", "Keeper.OnDisable", "Keeper.OnDestroy", "unloaded A",
                    // the new one comes, by execution order then file order
                    "B3.Awake", "B3.OnEnable", "B2.Awake", "B2.OnEnable", "B4.Awake", "B4.OnEnable",
                    "B1.Awake", "B1.OnEnable", "loaded B single", "active none -> B"));

    // Start is not part of the load. It belongs to the next frame's first pass and follows the
    // same execution order as Awake.
    world.RunPendingStarts();
    EXPECT_THAT(LifecycleRecorder::Take(), ElementsAre("B3.Start", "B2.Start", "B4.Start", "B1.Start"));
    ASSERT_EQ(manager->LoadedSceneCount(), 1u);
    Scene* scene = manager->GetLoadedScene(0);
    EXPECT_EQ(scene, manager->GetActiveScene());
    EXPECT_EQ(scene->GetBuildIndex(), 1);
    EXPECT_EQ(scene->GetName(), "B");
    ASSERT_EQ(scene->GetRootCount(), 3u);
    // Execution order affects callbacks only: the roots stay in file order, B1, B2, B4.
    EXPECT_EQ(scene->GetRoot(2)->GetName(), "B4");
}

TEST_F(SceneManagerTest, SurvivorsAreKeptAcrossASingleLoad) {
    Open("A");
    SceneObject* keeper = manager->GetActiveScene()->FindRoot("Keeper");
    world.MarkSurvivesSceneChanges(keeper);
    // The handle can be tested after the loads to see whether the object still exists, which a raw
    // pointer cannot tell.
    const Handle<SceneObject> kept(keeper);

    Open("B");
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->SurvivesSceneChanges());
    EXPECT_TRUE(kept->IsActiveInHierarchy());
    // A second load shows that the mark stays in force and is not used up by the first.
    Open("C");
    EXPECT_TRUE(kept);
    EXPECT_EQ(world.FindObject("A1"), nullptr);
    EXPECT_NE(world.FindObject("C1"), nullptr);
}

TEST_F(SceneManagerTest, AdditiveLoadsActiveSceneAndUnloads) {
    Open("A");
    Scene* a = manager->GetActiveScene();
    ASSERT_TRUE(manager->LoadScene("C", LoadSceneMode::Additive));
    manager->ProcessPendingLoads();
    EXPECT_THAT(LifecycleRecorder::Take(), ElementsAre("C1.Awake", "C1.OnEnable", "loaded C additive"));
    ASSERT_EQ(manager->LoadedSceneCount(), 2u);
    Scene* c = manager->GetLoadedScene(1);
    EXPECT_EQ(manager->GetActiveScene(), a) << "an additive scene does not become active";
    // The number here is the build index, 2 for C, while GetLoadedScene above takes the position
    // among the loaded scenes, 1 for C.
    EXPECT_EQ(manager->FindLoadedScene(2), c);
    EXPECT_EQ(manager->FindLoadedScene("A"), a);

    EXPECT_TRUE(manager->SetActiveScene(c));
    EXPECT_TRUE(manager->SetActiveScene(c));
    EXPECT_THAT(LifecycleRecorder::Take(), ElementsAre("active A -> C")) << "no event when nothing changes";
    // The scene that holds survivors cannot become the active one.
    EXPECT_FALSE(manager->SetActiveScene(&world.GetSurvivorsScene()));

    auto unload = manager->UnloadSceneAsync("C");
    ASSERT_NE(unload, nullptr);
    EXPECT_FALSE(unload->IsDone());
    manager->ProcessPendingLoads();
    EXPECT_TRUE(unload->IsDone());
    // C was active when it was unloaded, so A takes over. C no longer exists by then, which is why
    // the previous scene reads as none.
    EXPECT_THAT(LifecycleRecorder::Take(),
                ElementsAre("C1.OnDisable", "C1.OnDestroy", "unloaded C", "active none -> A"));
    EXPECT_EQ(manager->GetActiveScene(), a);

    ScopedLogCapture log;
    // At least one scene must stay loaded, so this request is refused with null and a logged
    // error.
    EXPECT_EQ(manager->UnloadSceneAsync(a), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "the only loaded scene"), 1);
    EXPECT_EQ(manager->UnloadSceneAsync("C"), nullptr);
}

TEST_F(SceneManagerTest, AsyncLoadHeldAt09UntilActivationIsAllowed) {
    Open("A");
    auto load = manager->LoadSceneAsync("B");
    ASSERT_NE(load, nullptr);
    load->SetAllowSceneActivation(false);
    EXPECT_FLOAT_EQ(load->Progress(), 0.0f);
    std::vector<float> progress;
    // Eight boundaries are more than loading needs: three bring progress to 0.9, and the other
    // five show that it stays there.
    for (int frame = 0; frame < 8; ++frame) {
        manager->ProcessPendingLoads();
        progress.push_back(load->Progress());
    }
    // These floats are compared exactly. Adding 0.3f three times gives the float just above 0.9f,
    // so progress cannot simply be summed up that way.
    EXPECT_THAT(progress, ElementsAre(0.3f, 0.6f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f));
    EXPECT_GE(load->Progress(), 0.9f) << "callers compare progress with 0.9";
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(NameOf(manager->GetActiveScene()), "A");
    EXPECT_EQ(load->GetScene(), nullptr);

    // A request made behind a held load waits for it.
    ASSERT_TRUE(manager->LoadScene("C", LoadSceneMode::Additive));
    manager->ProcessPendingLoads();
    EXPECT_EQ(manager->FindLoadedScene("C"), nullptr);
    EXPECT_THAT(LifecycleRecorder::Take(), IsEmpty());

    load->SetAllowSceneActivation(true);
    // One boundary finishes both requests in the order they were made. C has to come second, since
    // the single-mode load of B would otherwise unload it again.
    manager->ProcessPendingLoads();
    EXPECT_TRUE(load->IsDone());
    EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
    EXPECT_EQ(load->GetScene(), manager->FindLoadedScene("B"));
    EXPECT_THAT(LifecycleRecorder::Take(),
                ElementsAre("A1.OnDisable", "A1.OnDestroy", "Keeper.OnDisable", "Keeper.OnDestroy",
                            "unloaded A", "B3.Awake", "B3.OnEnable", "B2.Awake", "B2.OnEnable", "B4.Awake",
                            "B4.OnEnable", "B1.Awake", "B1.OnEnable", "loaded B single", "active none -> B",
                            "C1.Awake", "C1.OnEnable", "loaded C additive"));
}

TEST_F(SceneManagerTest, AsyncLoadWithActivationAllowedCompletesWhenReady) {
    auto load = manager->LoadSceneAsync(2);
    ASSERT_NE(load, nullptr);
    // No scene is open beforehand. Two boundaries leave the load unfinished, and the third
    // completes it without an extra one for activation.
    manager->ProcessPendingLoads();
    manager->ProcessPendingLoads();
    EXPECT_FALSE(load->IsDone());
    manager->ProcessPendingLoads();
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(NameOf(manager->GetActiveScene()), "C");
}

TEST_F(SceneManagerTest, RequestsMadeByCallbacksWaitForTheNextBoundary) {
    // This subscriber runs inside ProcessPendingLoads, so its request arrives while the queue is
    // being worked on. Leaving it for the next call means that scenes which keep requesting each
    // other cannot trap a single call in a loop.
    manager->onSceneLoaded.Subscribe([this](Scene& scene, LoadSceneMode) {
        if (scene.GetName() == "A")
            manager->LoadScene("B");
    });
    ASSERT_TRUE(manager->LoadScene("A"));
    manager->ProcessPendingLoads();
    EXPECT_EQ(NameOf(manager->GetActiveScene()), "A");
    EXPECT_TRUE(manager->HasPendingRequests());
    manager->ProcessPendingLoads();
    EXPECT_EQ(NameOf(manager->GetActiveScene()), "B");
}

TEST_F(SceneManagerTest, UnknownScenesAreRefusedByNameAndChangeNothing) {
    Open("A");
    ScopedLogCapture log;
    // Valid indices run from 0 to 2. The checks cover one far above, one negative and, with 3
    // below, the first one past the end.
    EXPECT_FALSE(manager->LoadScene(7));
    EXPECT_FALSE(manager->LoadScene(-1));
    EXPECT_FALSE(manager->LoadScene("Cellar"));
    EXPECT_EQ(manager->LoadSceneAsync("Cellar"), nullptr);
    EXPECT_EQ(manager->LoadSceneAsync(3), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "build index 7"), 1);
    // The name is logged once by LoadScene and once by LoadSceneAsync.
    EXPECT_EQ(log.Count(LogLevel::Error, "'Cellar'"), 2);
    EXPECT_FALSE(manager->HasPendingRequests());
    manager->ProcessPendingLoads();
    EXPECT_EQ(NameOf(manager->GetActiveScene()), "A");
    EXPECT_THAT(LifecycleRecorder::Take(), IsEmpty());
}

TEST_F(SceneManagerTest, UnreadableSceneFileIsRefusedWhenAsked) {
    // Replaces the valid file from SetUp with cut-off JSON after the manager was made, so the
    // refusal shows that the file is read when the load is requested.
    content.Write("scenes/C.json", R"({"objects": [)");
    Open("A");
    ScopedLogCapture log;
    EXPECT_FALSE(manager->LoadScene("C"));
    // Two messages are expected: one with the parse problem and one saying that the load was
    // refused because of it.
    EXPECT_EQ(log.Count(LogLevel::Error, "invalid JSON"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "its file cannot be read"), 1);
    EXPECT_EQ(manager->Errors().Count(), 1u);
    EXPECT_FALSE(manager->HasPendingRequests());
}

TEST_F(SceneManagerTest, SubscribersChangedDuringARaiseTakeEffectNextTime) {
    int later = 0;
    SubscriptionId self = 0;
    // The id is known only once Subscribe returns, so the callback captures self by reference and
    // reads it when the event is raised.
    self = manager->onSceneLoaded.Subscribe([&](Scene&, LoadSceneMode) {
        manager->onSceneLoaded.Unsubscribe(self);
        manager->onSceneLoaded.Subscribe([&](Scene&, LoadSceneMode) { ++later; });
    });
    Open("A");
    // The first raise removes the outer callback and adds the counter, which must not run in that
    // same raise. Loading B is the second raise and brings later to 1.
    EXPECT_EQ(later, 0);
    Open("B");
    EXPECT_EQ(later, 1);
    // The two left are the fixture's recording callback and the counter.
    EXPECT_EQ(manager->onSceneLoaded.Count(), 2u);
}

}  // namespace
}  // namespace Engine::Testing
