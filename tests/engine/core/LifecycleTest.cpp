// The order of lifecycle callbacks, activation cascades, batches, and stability of the passes
// while components come and go.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log/ScopedLogCapture.h"
#include "tests/engine/core/CoreTestTypes.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives a world by hand and compares the strings that recorders push into one shared static list
// with an exact expected sequence. A typical test builds objects, triggers a change or a frame,
// then calls Take, which returns and empties the list, so the next expectation sees only what
// happened since. Where a whole frame would blur the result, tests call RunPendingStarts or
// RunUpdate alone. Hooks run inside a callback just after its event is recorded, which lets a test
// change the world in the middle of a pass.
class LifecycleTest : public CoreTest {};

TEST_F(LifecycleTest, ComponentOnActiveObjectGoesThroughEveryStepInOrder) {
    SceneObject* object = world.CreateObject("A");
    object->AddComponent<LifecycleRecorder>();
    // Both callbacks run inside AddComponent, before any frame, while Start is left for later.
    EXPECT_THAT(LifecycleRecorder::Take(), ElementsAre("A.Awake", "A.OnEnable"));

    RunFrame(world);
    EXPECT_THAT(LifecycleRecorder::Take(),
                ElementsAre("A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate", "A.OnImmediateDraw"));

    // The second frame gives the same passes without Start, which runs once, ahead of the
    // component's first pass.
    RunFrame(world);
    EXPECT_THAT(LifecycleRecorder::Take(),
                ElementsAre("A.FixedUpdate", "A.Update", "A.LateUpdate", "A.OnImmediateDraw"));

    world.Destroy(object);
    EXPECT_THAT(LifecycleRecorder::Take(), IsEmpty()) << "destroy waits for the end of the frame";
    // Flushing by hand does the destruction that was only queued. The component was still enabled,
    // so OnDisable precedes OnDestroy.
    world.FlushDestroys();
    EXPECT_THAT(LifecycleRecorder::Take(), ElementsAre("A.OnDisable", "A.OnDestroy"));
}

TEST_F(LifecycleTest, InactiveObjectIsNotAwokenUntilItActivates) {
    SceneObject* object = world.CreateObject("A");
    // Switched off before the component is added, so AddComponent finds an inactive object and
    // even Awake is held back.
    object->SetActive(false);
    auto* recorder = object->AddComponent<LifecycleRecorder>();
    RunFrame(world);
    EXPECT_THAT(LifecycleRecorder::Take(), IsEmpty());

    object->SetActive(true);
    EXPECT_THAT(LifecycleRecorder::Take(), ElementsAre("A.Awake", "A.OnEnable"));

    // Awake runs once; re-activation only enables again.
    object->SetActive(false);
    // No frame has run since the first activation, so Start is still pending and does not show up
    // among these events.
    object->SetActive(true);
    EXPECT_THAT(LifecycleRecorder::Take(), ElementsAre("A.OnDisable", "A.OnEnable"));
    EXPECT_TRUE(recorder->IsActiveAndEnabled());
}

TEST_F(LifecycleTest, DisabledComponentIsAwokenButNotEnabledOrStarted) {
    SceneObject* object = world.CreateObject("A");
    // Built outside the object so it can be disabled before it is attached. Adding it by type
    // would run Awake and OnEnable before the test could touch the flag.
    auto recorder = std::make_unique<LifecycleRecorder>();
    recorder->SetEnabled(false);
    LifecycleRecorder* added = static_cast<LifecycleRecorder*>(object->AddComponent(std::move(recorder)));
    RunFrame(world);
    // Awake depends on the object being active, not on the component's enabled flag. A full frame
    // has passed and Start is still withheld.
    EXPECT_THAT(LifecycleRecorder::Take(), ElementsAre("A.Awake"));

    added->SetEnabled(true);
    RunFrame(world);
    EXPECT_THAT(LifecycleRecorder::Take(), ElementsAre("A.OnEnable", "A.Start", "A.FixedUpdate", "A.Update",
                                                       "A.LateUpdate", "A.OnImmediateDraw"));
}

TEST_F(LifecycleTest, SetActiveCascadesToEveryComponentBeneathInOrder) {
    SceneObject* root = world.CreateObject("Root");
    SceneObject* child = world.CreateObject("Child", nullptr, root);
    SceneObject* grandchild = world.CreateObject("Grandchild", nullptr, child);
    SceneObject* sibling = world.CreateObject("Sibling", nullptr, root);
    for (SceneObject* o : {root, child, grandchild, sibling})
        o->AddComponent<LifecycleRecorder>()->recordFrames = false;
    // A second recorder on the same object needs its own label, since both would otherwise record
    // as "Child" and their relative order could not be checked.
    child->AddComponent<LifecycleRecorder>("Child2")->recordFrames = false;
    // An object switched off itself stays off when its parent comes back.
    sibling->SetActive(false);
    RunFrame(world);
    // Drops the setup events, among them the sibling's own OnDisable, so that the lists below hold
    // only what the root's switch causes.
    LifecycleRecorder::Take();

    // The walk is depth first: an object's components in the order they were added, then its
    // children. Sibling is absent because it was already disabled.
    root->SetActive(false);
    EXPECT_THAT(LifecycleRecorder::Take(),
                ElementsAre("Root.OnDisable", "Child.OnDisable", "Child2.OnDisable", "Grandchild.OnDisable"));
    // The object's own flag is untouched by the cascade; only the state combined with its
    // ancestors changes. That is what lets the tree come back as it was.
    EXPECT_FALSE(grandchild->IsActiveInHierarchy());
    EXPECT_TRUE(grandchild->IsActiveSelf());

    // Enabling uses the same parent-first order as disabling, not the reverse.
    root->SetActive(true);
    EXPECT_THAT(LifecycleRecorder::Take(),
                ElementsAre("Root.OnEnable", "Child.OnEnable", "Child2.OnEnable", "Grandchild.OnEnable"));
    EXPECT_FALSE(sibling->IsActiveInHierarchy());
}

TEST_F(LifecycleTest, ReparentingUnderInactiveParentDisables) {
    SceneObject* off = world.CreateObject("Off");
    off->SetActive(false);
    SceneObject* mover = world.CreateObject("Mover");
    mover->AddComponent<LifecycleRecorder>()->recordFrames = false;
    LifecycleRecorder::Take();

    // Mover's own flag stays on, but its active state now includes an inactive parent, so the move
    // alone fires OnDisable. Making it a root again enables it without a second Awake.
    mover->SetParent(off);
    EXPECT_THAT(LifecycleRecorder::Take(), ElementsAre("Mover.OnDisable"));
    mover->SetParent(nullptr);
    EXPECT_THAT(LifecycleRecorder::Take(), ElementsAre("Mover.OnEnable"));
}

TEST_F(LifecycleTest, LoadedBatchAwakensByExecutionOrderThenFileOrderAndStartsAfterAll) {
    Scene* scene = world.CreateScene("Level");
    // Unlike CreateObject, this holds back the callbacks of added components until
    // ActivateNewObjects, so a whole batch can be built first.
    SceneObject* first = world.CreateObjectForLoad("First", *scene);
    SceneObject* second = world.CreateObjectForLoad("Second", *scene);
    SceneObject* child = world.CreateObjectForLoad("Child", *scene, first);
    SceneObject* hidden = world.CreateObjectForLoad("Hidden", *scene);
    first->AddComponent<LifecycleRecorder>("First.plain")->recordFrames = false;
    second->AddComponent<LateRecorder>("Second.late")->recordFrames = false;
    second->AddComponent<EarlyRecorder>("Second.early")->recordFrames = false;
    child->AddComponent<LifecycleRecorder>("Child.plain")->recordFrames = false;
    hidden->AddComponent<LifecycleRecorder>("Hidden.plain");
    // Switched off while the batch still waits, so there is no OnDisable now and activation passes
    // this object over entirely.
    hidden->SetActive(false);
    EXPECT_THAT(LifecycleRecorder::Take(), IsEmpty()) << "no callbacks before activation";

    // The early type has order -10 and the late one 10, with plain recorders between. First and
    // Child tie and keep creation order. Awake and OnEnable run as a pair for one component before
    // the next component awakes.
    world.ActivateNewObjects(*scene);
    EXPECT_THAT(LifecycleRecorder::Take(),
                ElementsAre("Second.early.Awake", "Second.early.OnEnable", "First.plain.Awake",
                            "First.plain.OnEnable", "Child.plain.Awake", "Child.plain.OnEnable",
                            "Second.late.Awake", "Second.late.OnEnable"));

    // Starts run in the same sorted order, but only after the whole batch is awake, so a Start can
    // rely on what the other active components did in Awake.
    world.RunPendingStarts();
    EXPECT_THAT(LifecycleRecorder::Take(), ElementsAre("Second.early.Start", "First.plain.Start",
                                                       "Child.plain.Start", "Second.late.Start"));
}

TEST_F(LifecycleTest, ExecutionOrderDecidesUpdateOrderThenCreationOrder) {
    SceneObject* object = world.CreateObject("O");
    object->AddComponent<LateRecorder>("late");
    object->AddComponent<LifecycleRecorder>("plain1");
    object->AddComponent<EarlyRecorder>("early");
    world.CreateObject("P")->AddComponent<LifecycleRecorder>("plain2");
    // Clears the pending Starts first, so that the single update pass below records nothing but
    // Update.
    world.RunPendingStarts();
    LifecycleRecorder::Take();

    // The late recorder was added first yet runs last. The tie between plain1 and plain2 spans two
    // objects, so sorting covers the whole pass, not one object at a time.
    world.RunUpdate();
    EXPECT_THAT(LifecycleRecorder::Take(),
                ElementsAre("early.Update", "plain1.Update", "plain2.Update", "late.Update"));
}

TEST_F(LifecycleTest, ComponentsAddedDuringAPassJoinFromTheNextPass) {
    SceneObject* spawner = world.CreateObject("Spawner");
    auto* recorder = spawner->AddComponent<LifecycleRecorder>();
    // Silences the spawner's per-frame events only; RecordFrame still calls the hook when
    // recording is off.
    recorder->recordFrames = false;
    int spawned = 0;
    recorder->onUpdate = [&](LifecycleRecorder&) {
        // Spawns on the first update only: the counter is 0 then and 1 in the second frame, so one
        // "New" exists throughout.
        if (spawned++ == 0)
            world.CreateObject("New")->AddComponent<LifecycleRecorder>();
    };
    RunFrame(world);
    // Awake/OnEnable at once; Start before its first per-frame callback (late update, same frame).
    EXPECT_THAT(LifecycleRecorder::Take(),
                ElementsAre("Spawner.Awake", "Spawner.OnEnable", "Spawner.Start", "New.Awake", "New.OnEnable",
                            "New.Start", "New.LateUpdate", "New.OnImmediateDraw"));
    RunFrame(world);
    EXPECT_THAT(LifecycleRecorder::Take(),
                ElementsAre("New.FixedUpdate", "New.Update", "New.LateUpdate", "New.OnImmediateDraw"));
}

TEST_F(LifecycleTest, ComponentsDestroyedOrDisabledDuringAPassAreSkippedAtOnce) {
    // Created first so that its Update comes before the others' turns; the hook then removes
    // components the running pass has yet to reach.
    auto* killer = world.CreateObject("Killer")->AddComponent<LifecycleRecorder>();
    SceneObject* victim = world.CreateObject("Victim");
    victim->AddComponent<LifecycleRecorder>();
    auto* sleeper = world.CreateObject("Sleeper")->AddComponent<LifecycleRecorder>();
    world.CreateObject("Survivor")->AddComponent<LifecycleRecorder>();
    world.RunPendingStarts();
    killer->onUpdate = [&](LifecycleRecorder&) {
        // Destroys on the spot, so both of the victim's callbacks appear between Killer.Update and
        // the next component's turn.
        world.DestroyImmediate(victim);
        sleeper->SetEnabled(false);
    };
    LifecycleRecorder::Take();

    world.RunUpdate();
    EXPECT_THAT(LifecycleRecorder::Take(),
                ElementsAre("Killer.Update", "Victim.OnDisable", "Victim.OnDestroy", "Sleeper.OnDisable",
                            "Survivor.Update"));
    // Four components joined the pass and two remain, Killer and Survivor, so removed entries are
    // gone from the list once the pass ends.
    EXPECT_EQ(world.PassSize(FramePass::Update), 2u);
}

TEST_F(LifecycleTest, ObjectsCreatedAndDestroyedInsideAwake) {
    SceneObject* object = world.CreateObject("Parent");
    auto recorder = std::make_unique<LifecycleRecorder>();
    recorder->recordFrames = false;
    // The hook has to be in place before attaching, because Awake runs inside AddComponent.
    recorder->onAwake = [&](LifecycleRecorder& self) {
        SceneObject* helper = world.CreateObject("Helper", nullptr, &self.GetSceneObject());
        helper->AddComponent<LifecycleRecorder>()->recordFrames = false;
        world.DestroyImmediate(helper);
    };
    object->AddComponent(std::move(recorder));
    RunFrame(world);
    // The helper's whole life nests between the parent's Awake and OnEnable. It has no Start
    // because it is gone before pending starts run.
    EXPECT_THAT(LifecycleRecorder::Take(),
                ElementsAre("Parent.Awake", "Helper.Awake", "Helper.OnEnable", "Helper.OnDisable",
                            "Helper.OnDestroy", "Parent.OnEnable", "Parent.Start"));
    EXPECT_EQ(object->GetChildCount(), 0u);
}

TEST_F(LifecycleTest, ComponentThatDeactivatesItsObjectInOnEnableIsLeftDisabled) {
    SceneObject* object = world.CreateObject("Shy");
    auto recorder = std::make_unique<LifecycleRecorder>();
    recorder->recordFrames = false;
    // OnEnable is recorded before the hook runs, so the nested OnDisable follows it in the list.
    // Start never comes, as the component is inactive when the frame begins.
    recorder->onEnable = [](LifecycleRecorder& self) { self.GetSceneObject().SetActive(false); };
    auto* added = object->AddComponent(std::move(recorder));
    RunFrame(world);
    EXPECT_THAT(LifecycleRecorder::Take(), ElementsAre("Shy.Awake", "Shy.OnEnable", "Shy.OnDisable"));
    EXPECT_FALSE(added->IsActiveAndEnabled());
    // Deactivation in the middle of enabling must not leave the component registered in a pass.
    EXPECT_EQ(world.PassSize(FramePass::Update), 0u);
}

TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedWithTheObjectAndTheFrameGoesOn) {
    auto* thrower = world.CreateObject("Thrower")->AddComponent<LifecycleRecorder>();
    auto* other = world.CreateObject("Other")->AddComponent<LifecycleRecorder>();
    thrower->onUpdate = [](LifecycleRecorder&) { throw std::runtime_error("Objectが見つかりません"); };
    ScopedLogCapture log;
    RunFrame(world);
    RunFrame(world);
    EXPECT_EQ(other->updates, 2);
    // One error per frame: a component that throws stays in the pass and is called again in the
    // next frame.
    ASSERT_EQ(log.Count(LogLevel::Error), 2);
    const LogRecord& record = log.Records().front();
    EXPECT_EQ(record.context.name, "Thrower");
    EXPECT_EQ(record.context.instanceId, thrower->GetSceneObject().GetInstanceId());
    // The message joins callback, type, object name and exception text, and the non-ASCII text
    // must come through unchanged.
    EXPECT_EQ(record.message, "Update of LifecycleRecorder on 'Thrower' failed: Objectが見つかりません");
}

TEST_F(LifecycleTest, ExceptionInAwakeStillEnablesAndLeavesOthersAlone) {
    ScopedLogCapture log;
    SceneObject* object = world.CreateObject("A");
    auto recorder = std::make_unique<LifecycleRecorder>();
    recorder->onAwake = [](LifecycleRecorder&) { throw std::runtime_error("broken"); };
    object->AddComponent(std::move(recorder));
    object->AddComponent<LifecycleRecorder>("second");
    // The event is recorded before the hook throws, so A.Awake is present. The exception stops
    // neither A's OnEnable nor the component added next.
    EXPECT_THAT(LifecycleRecorder::Take(),
                ElementsAre("A.Awake", "A.OnEnable", "second.Awake", "second.OnEnable"));
    EXPECT_EQ(log.Count(LogLevel::Error, "Awake of LifecycleRecorder on 'A' failed: broken"), 1);
}

TEST_F(LifecycleTest, StartIsDeferredForComponentsDisabledBeforeIt) {
    auto* recorder = world.CreateObject("A")->AddComponent<LifecycleRecorder>();
    recorder->recordFrames = false;
    recorder->SetEnabled(false);
    // The pending Start must be skipped while the component is disabled, yet not lost: it runs
    // after re-enabling.
    world.RunPendingStarts();
    recorder->SetEnabled(true);
    world.RunPendingStarts();
    // A repeated call shows that a Start which has run is no longer pending.
    world.RunPendingStarts();
    EXPECT_THAT(LifecycleRecorder::Take(),
                ElementsAre("A.Awake", "A.OnEnable", "A.OnDisable", "A.OnEnable", "A.Start"));
}

}  // namespace
}  // namespace Engine::Testing
