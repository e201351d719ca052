// Destroying now, at the end of the frame and after a delay; handles after destruction.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/core/CoreTestTypes.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Checks how objects, components and whole scenes are taken apart: at once, at the next flush,
// once a delay has passed, or along with their scene or world. LifecycleRecorder components log
// their callbacks as "Object.Callback", and Take hands over that log and empties it. Creating
// objects logs too, so tests that compare callbacks call Take once just before the teardown.
// Handles stand in for the raw pointers, which must not be followed once the object is gone. Time
// does not pass by itself here: a test sets the game clock and then calls FlushDestroys.
class DestroyTest : public CoreTest {};

TEST_F(DestroyTest, HandlesReadAsEmptyAfterImmediateAndDeferredDestruction) {
    SceneObject* now = world.CreateObject("Now");
    SceneObject* later = world.CreateObject("Later");
    Handle<SceneObject> nowHandle = now;
    // Destroying an object must also empty the handles to its components, so one is held here
    // before the object goes.
    Handle<Component> componentHandle = now->AddComponent<Mover>();
    Handle<SceneObject> laterHandle = later;

    world.DestroyImmediate(now);
    EXPECT_FALSE(nowHandle);
    EXPECT_FALSE(componentHandle);
    EXPECT_EQ(nowHandle.Get(), nullptr);

    world.Destroy(later);
    EXPECT_TRUE(laterHandle) << "alive until the end of the frame";
    // Reading through the raw pointer is still valid here, because a deferred destroy leaves the
    // object whole until the flush.
    EXPECT_TRUE(later->IsDestroyRequested());
    world.FlushDestroys();
    EXPECT_FALSE(laterHandle);

    // A new object in the reused slot is not reachable through the old handle.
    Handle<SceneObject> fresh = world.CreateObject("Fresh");
    EXPECT_TRUE(fresh);
    EXPECT_FALSE(nowHandle);
    EXPECT_FALSE(laterHandle);
    // Two handles naming the same slot must still differ when they were taken for different
    // objects, or an old handle would pass for the new one.
    EXPECT_FALSE(fresh == nowHandle);
}

TEST_F(DestroyTest, DelayedDestroyWaitsForGameTime) {
    // The delay counts from the game time of the request: 10.0 + 0.5 = 10.5. A flush at 10.49
    // leaves the object alone, and one at exactly 10.5 takes it, so the due time itself counts as
    // reached.
    world.SetGameTime(10.0);
    Handle<SceneObject> marker = world.CreateObject("Marker");
    world.Destroy(marker.Get(), 0.5);

    world.SetGameTime(10.49);
    world.FlushDestroys();
    EXPECT_TRUE(marker);
    world.SetGameTime(10.5);
    world.FlushDestroys();
    EXPECT_FALSE(marker);
}

TEST_F(DestroyTest, AskingTwiceKeepsTheEarlierTime) {
    Handle<SceneObject> object = world.CreateObject("O");
    world.Destroy(object.Get(), 5.0);
    // The object now has two requests, for 5.0 and for 1.0. The sooner one decides, so a later
    // request can bring the end forward.
    world.Destroy(object.Get(), 1.0);
    world.SetGameTime(1.0);
    world.FlushDestroys();
    EXPECT_FALSE(object);
    world.SetGameTime(5.0);
    world.FlushDestroys();  // the stale entry finds nothing
}

TEST_F(DestroyTest, SubtreeIsDisabledThenDestroyedParentFirst) {
    SceneObject* root = world.CreateObject("Root");
    SceneObject* child = world.CreateObject("Child", nullptr, root);
    SceneObject* asleep = world.CreateObject("Asleep", nullptr, root);
    // With recordFrames off, frame callbacks such as Update stay out of the log, which keeps the
    // expected lists down to lifecycle steps.
    for (SceneObject* o : {root, child, asleep})
        o->AddComponent<LifecycleRecorder>()->recordFrames = false;
    // Asleep is switched off only after its recorder has awoken, so it is owed an OnDestroy but no
    // second OnDisable. NeverActive is made under the inactive Asleep, so its recorder never
    // awakes.
    asleep->SetActive(false);
    SceneObject* neverActive = world.CreateObject("NeverActive", nullptr, asleep);
    neverActive->AddComponent<LifecycleRecorder>();
    LifecycleRecorder::Take();

    // Teardown makes two passes over the subtree: the enabled components are disabled first,
    // parent before child, and OnDestroy follows in the same order. No OnDestroy therefore runs
    // while another part of the subtree is still enabled.
    world.DestroyImmediate(root);
    // Never-awoken components get no OnDestroy.
    EXPECT_THAT(LifecycleRecorder::Take(), ElementsAre("Root.OnDisable", "Child.OnDisable", "Root.OnDestroy",
                                                       "Child.OnDestroy", "Asleep.OnDestroy"));
    EXPECT_EQ(world.GetActiveScene()->GetRootCount(), 0u);
}

TEST_F(DestroyTest, RemoveComponentIsDeferred) {
    SceneObject* object = world.CreateObject("O");
    auto* recorder = object->AddComponent<LifecycleRecorder>();
    recorder->recordFrames = false;
    object->AddComponent<Mover>();
    LifecycleRecorder::Take();

    object->RemoveComponent(*recorder);
    // The removed component still counts until the flush, so the pointer stays usable for the rest
    // of the frame. The transform is not part of this count: two components were added and two are
    // reported.
    EXPECT_EQ(object->GetComponentCount(), 2u);
    world.FlushDestroys();
    EXPECT_THAT(LifecycleRecorder::Take(), ElementsAre("O.OnDisable", "O.OnDestroy"));
    ASSERT_EQ(object->GetComponentCount(), 1u);
    EXPECT_NE(object->GetComponent<Mover>(), nullptr);
}

TEST_F(DestroyTest, DestroyFromOwnCallbacksIsSafe) {
    SceneObject* object = world.CreateObject("Self");
    auto* recorder = object->AddComponent<LifecycleRecorder>();
    recorder->recordFrames = false;
    // This object's Update comes after Self's in the same pass, so it shows that the pass carries
    // on when a member vanishes in mid-visit.
    world.CreateObject("After")->AddComponent<LifecycleRecorder>();
    // Destroying itself from Update, and again from OnDestroy, runs each step once.
    recorder->onUpdate = [&](LifecycleRecorder& self) { world.DestroyImmediate(&self.GetSceneObject()); };
    // This call arrives while the object is already being destroyed. It must do nothing, or
    // OnDestroy would call itself without end.
    recorder->onDestroy = [&](LifecycleRecorder& self) { world.DestroyImmediate(&self.GetSceneObject()); };
    // Pending starts run first and their log is dropped, leaving just the update pass to compare.
    world.RunPendingStarts();
    LifecycleRecorder::Take();
    world.RunUpdate();
    EXPECT_THAT(LifecycleRecorder::Take(), ElementsAre("Self.OnDisable", "Self.OnDestroy", "After.Update"));
}

TEST_F(DestroyTest, DestroyRequestedDuringFlushIsFlushedToo) {
    SceneObject* first = world.CreateObject("First");
    SceneObject* second = world.CreateObject("Second");
    auto* recorder = first->AddComponent<LifecycleRecorder>();
    recorder->recordFrames = false;
    second->AddComponent<LifecycleRecorder>()->recordFrames = false;
    // The request is queued from inside the running flush. The single FlushDestroys below must
    // pick it up, and finishes First before it begins Second.
    recorder->onDestroy = [&](LifecycleRecorder&) { world.Destroy(second); };
    Handle<SceneObject> secondHandle = second;
    LifecycleRecorder::Take();
    world.Destroy(first);
    world.FlushDestroys();
    EXPECT_FALSE(secondHandle);
    EXPECT_THAT(LifecycleRecorder::Take(),
                ElementsAre("First.OnDisable", "First.OnDestroy", "Second.OnDisable", "Second.OnDestroy"));
}

TEST_F(DestroyTest, UnloadSceneDestroysItsObjectsAndPicksAnotherActiveScene) {
    Scene* first = world.CreateScene("First");
    Scene* second = world.CreateScene("Second");
    Handle<Scene> firstHandle = first;
    world.CreateObject("InFirst", first)->AddComponent<LifecycleRecorder>()->recordFrames = false;
    SceneObject* kept = world.CreateObject("Kept", first);
    // Marking takes the object out of the reach of its scene's unload, so Kept is still found
    // afterwards and adds nothing to the log.
    world.MarkSurvivesSceneChanges(kept);
    EXPECT_TRUE(kept->SurvivesSceneChanges());
    LifecycleRecorder::Take();

    ASSERT_EQ(world.GetActiveScene(), first);
    world.UnloadScene(first);
    EXPECT_THAT(LifecycleRecorder::Take(), ElementsAre("InFirst.OnDisable", "InFirst.OnDestroy"));
    EXPECT_FALSE(firstHandle);
    EXPECT_EQ(world.GetActiveScene(), second);
    // Only Second is counted: the scene that holds the survivors is not part of GetSceneCount.
    EXPECT_EQ(world.GetSceneCount(), 1u);
    EXPECT_EQ(world.FindObject("Kept"), kept);
}

TEST_F(DestroyTest, ObjectsMadeDuringDestroyCallbacksAreDestroyedToo) {
    Scene* scene = world.CreateScene("Doomed");
    SceneObject* root = world.CreateObject("Root", scene);
    auto* recorder = root->AddComponent<LifecycleRecorder>();
    recorder->recordFrames = false;
    // Two objects are made while the scene is going down. Orphan hangs under the dying root and is
    // never awoken; Late is a new root, so it awakes normally and the same unload then has to
    // destroy it.
    recorder->onDestroy = [&](LifecycleRecorder& self) {
        world.CreateObject("Orphan", nullptr, &self.GetSceneObject())->AddComponent<LifecycleRecorder>();
        world.CreateObject("Late", scene)->AddComponent<LifecycleRecorder>()->recordFrames = false;
    };
    LifecycleRecorder::Take();
    world.UnloadScene(scene);
    // The child made under the dying root gets no callbacks at all.
    EXPECT_THAT(LifecycleRecorder::Take(), ElementsAre("Root.OnDisable", "Root.OnDestroy", "Late.Awake",
                                                       "Late.OnEnable", "Late.OnDisable", "Late.OnDestroy"));
    // An empty update pass shows that no component of the unloaded scene is still registered; the
    // frame run next would visit any that was.
    EXPECT_EQ(world.PassSize(FramePass::Update), 0u);
    RunFrame(world);
}

TEST_F(DestroyTest, ResetDestroysEverything) {
    world.CreateObject("A")->AddComponent<LifecycleRecorder>()->recordFrames = false;
    SceneObject* survivor = world.CreateObject("S");
    survivor->AddComponent<LifecycleRecorder>()->recordFrames = false;
    world.MarkSurvivesSceneChanges(survivor);
    LifecycleRecorder::Take();
    // Unlike unloading a scene, a reset also takes the objects marked as survivors, after those of
    // the ordinary scene.
    world.Reset();
    EXPECT_THAT(LifecycleRecorder::Take(),
                ElementsAre("A.OnDisable", "A.OnDestroy", "S.OnDisable", "S.OnDestroy"));
    EXPECT_EQ(world.GetSceneCount(), 0u);
    // The survivors scene outlives the reset as an empty scene and can still be asked for,
    // although the scene count is 0.
    EXPECT_EQ(world.GetSurvivorsScene().GetRootCount(), 0u);
    EXPECT_EQ(world.PassSize(FramePass::Update), 0u);
    RunFrame(world);
    EXPECT_THAT(LifecycleRecorder::Take(), IsEmpty());
}

}  // namespace
}  // namespace Engine::Testing
