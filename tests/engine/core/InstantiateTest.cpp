// Deep copies through reflection.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log/ScopedLogCapture.h"
#include "tests/engine/core/CoreTestTypes.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

// Checks that Instantiate builds an independent copy of an object with its children and
// components. Field values are carried over, references that point inside the copied subtree are
// redirected to the matching parts of the copy, and references to the outside are kept. The copy's
// components are then activated together under the new parent. Unregistered is a component type
// that reflection does not know, used to show what happens when one cannot be copied.
class Unregistered final : public Component {};

class InstantiateTest : public CoreTest {};

TEST_F(InstantiateTest, CopiesFieldsAndRemapsReferencesIntoTheCopy) {
    SceneObject* outside = world.CreateObject("Outside");
    SceneObject* original = world.CreateObject("Enemy");
    original->SetLayer(5);
    original->SetTag("Baddie");
    original->GetTransform().SetLocalPlacement({1, 2, 3}, Quaternion::Euler(0, 0, 45), {2, 2, 2});
    SceneObject* eye = world.CreateObject("Eye", nullptr, original);
    eye->SetActive(false);

    // The asset is shared, not cloned: the copy's icon must point to this same object.
    TestAsset icon;
    icon.SetResourceName("Icons/Skull");
    auto* mover = original->AddComponent<Mover>();
    mover->speed = 7.25f;
    mover->title = "boss";
    mover->mode = MoveMode::Teleport;
    mover->stops = {4, 5};
    mover->route = {{Vector3(1, 1, 0), 0.5f}};
    mover->target = eye;   // inside: goes to the copy's eye
    mover->buddy = mover;  // inside component: goes to the copy's mover
    // The mover owns its brain through a unique pointer, so the copy needs a new object of the
    // same concrete type instead of the same pointer.
    auto chase = std::make_unique<Chase>();
    chase->quarry = "player";
    mover->brain = std::move(chase);
    mover->icon = &icon;
    mover->onArrive.entries = {{outside, "Receiver", "TurnOn", {}}};  // outside: kept
    mover->SetEnabled(false);
    auto* eyeMover = eye->AddComponent<Mover>();
    eyeMover->target = outside;

    // The position given here replaces the original's (1, 2, 3), while rotation and scale still
    // come from the original.
    SceneObject* copy = world.Instantiate(*original, nullptr, nullptr, Vector3(10, 0, 0));
    ASSERT_NE(copy, nullptr);
    // The suffix goes on the root of the copy alone; the child below is still called Eye.
    EXPECT_EQ(copy->GetName(), "Enemy(Clone)");
    EXPECT_EQ(copy->GetLayer(), 5);
    EXPECT_EQ(copy->GetTag(), "Baddie");
    EXPECT_EQ(copy->GetTransform().GetPosition(), Vector3(10, 0, 0));
    EXPECT_EQ(copy->GetTransform().GetLocalRotation(), Quaternion::Euler(0, 0, 45));
    EXPECT_EQ(copy->GetTransform().GetLocalScale(), Vector3(2, 2, 2));
    ASSERT_EQ(copy->GetChildCount(), 1u);
    SceneObject* copyEye = copy->GetChild(0);
    EXPECT_EQ(copyEye->GetName(), "Eye");
    EXPECT_FALSE(copyEye->IsActiveSelf());

    auto* copied = copy->GetComponent<Mover>();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, mover);
    EXPECT_FALSE(copied->IsEnabled());
    EXPECT_EQ(copied->speed, 7.25f);
    EXPECT_EQ(copied->title, "boss");
    EXPECT_EQ(copied->mode, MoveMode::Teleport);
    EXPECT_EQ(copied->stops, (std::vector<int>{4, 5}));
    ASSERT_EQ(copied->route.size(), 1u);
    EXPECT_EQ(copied->route[0].wait, 0.5f);
    EXPECT_EQ(copied->target.Get(), copyEye);
    EXPECT_EQ(copied->buddy.Get(), copied);
    // The cast succeeds only if the copy made a real Chase and not just some Behaviour, and the
    // next checks show that it is a separate one.
    auto* copiedBrain = dynamic_cast<Chase*>(copied->brain.get());
    ASSERT_NE(copiedBrain, nullptr);
    EXPECT_NE(copiedBrain, mover->brain.get());
    EXPECT_EQ(copiedBrain->quarry, "player");
    EXPECT_EQ(copied->icon.Get(), &icon);
    EXPECT_EQ(copied->icon.Name(), "Icons/Skull");
    ASSERT_EQ(copied->onArrive.entries.size(), 1u);
    EXPECT_EQ(copied->onArrive.entries[0].target.Get(), outside);
    // This reference sits on a child but points outside the subtree, so it stays as it is.
    EXPECT_EQ(copyEye->GetComponent<Mover>()->target.Get(), outside);

    // The original is untouched.
    EXPECT_EQ(mover->target.Get(), eye);
    EXPECT_EQ(original->GetName(), "Enemy");
}

TEST_F(InstantiateTest, CopyIsActivatedAsABatchUnderItsParent) {
    SceneObject* original = world.CreateObject("Template");
    // The late recorder is added first yet expected second, so the log shows that activation does
    // not simply follow the order of adding.
    original->AddComponent<LateRecorder>("late")->recordFrames = false;
    original->AddComponent<LifecycleRecorder>("plain")->recordFrames = false;
    SceneObject* off = world.CreateObject("Off", nullptr, original);
    off->AddComponent<LifecycleRecorder>("off")->recordFrames = false;
    // The child's inactive state is copied too, so its recorder stays out of both expected lists.
    off->SetActive(false);
    SceneObject* holder = world.CreateObject("Holder");
    holder->GetTransform().SetLocalPosition({5, 0, 0});
    original->GetTransform().SetLocalPosition({1, 0, 0});
    // The original's own Start calls are used up here; otherwise they would mix with those of the
    // copy.
    world.RunPendingStarts();
    LifecycleRecorder::Take();

    // Awake and OnEnable run before Instantiate returns, while Start waits for RunPendingStarts.
    // The local (1, 0, 0) under a holder at (5, 0, 0) gives (6, 0, 0) in the world.
    SceneObject* copy = world.Instantiate(*original, nullptr, holder);
    EXPECT_THAT(LifecycleRecorder::Take(),
                ElementsAre("plain.Awake", "plain.OnEnable", "late.Awake", "late.OnEnable"));
    EXPECT_EQ(copy->GetParent(), holder);
    EXPECT_EQ(copy->GetTransform().GetPosition(), Vector3(6, 0, 0))
        << "local placement kept under the parent";
    world.RunPendingStarts();
    EXPECT_THAT(LifecycleRecorder::Take(), ElementsAre("plain.Start", "late.Start"));
}

TEST_F(InstantiateTest, CopyOfACopyAndUnregisteredComponents) {
    SceneObject* original = world.CreateObject("Box");
    original->AddComponent<Unregistered>();
    original->AddComponent<Mover>()->count = 9;
    ScopedLogCapture log;
    // The component that cannot be copied is logged and dropped, and the rest goes on: two
    // components in the original, one in the copy.
    SceneObject* copy = world.Instantiate(*original);
    EXPECT_EQ(log.Count(LogLevel::Error, "left out of the copy"), 1);
    ASSERT_EQ(copy->GetComponentCount(), 1u);
    // A copy is an ordinary object and can be copied again. The suffix is added to whatever name
    // it has, and the scene passed in decides where the new copy lives.
    SceneObject* second = world.Instantiate(*copy, world.CreateScene("Other"));
    EXPECT_EQ(second->GetName(), "Box(Clone)(Clone)");
    EXPECT_EQ(second->GetScene()->GetName(), "Other");
    EXPECT_EQ(second->GetComponent<Mover>()->count, 9);
}

}  // namespace
}  // namespace Engine::Testing
