// Work tied to an object's lifetime: the world cancels it when the object goes, and an owner that
// names a destroyed object never reaches the work of the object that reuses its slot.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/tasks/TaskScheduler.h"
#include "tests/engine/tasks/FrameDriver.h"

using namespace Engine;
using Engine::Testing::FrameDriver;

namespace {

// Has no behaviour; it only serves as an owner distinct from the object it sits on.
class OwnedWorkProbe final : public Component {};

// Marks before it waits, so number 1 appears inside Start. Number 2 is the first proof that the
// task was resumed, which is why the tests look for "2".
Task OwnedWorkTicks(FrameDriver& driver, std::string label) {
    for (int i = 1;; ++i) {
        driver.Mark(label + " " + std::to_string(i));
        co_await NextFrame();
    }
}

// A scheduler wired to the process-wide world the way the Runtime wires it.
struct OwnedWorkFixture : ::testing::Test {
    FrameDriver driver;
    World& world = World::Instance();

    // From here on, destroying an object in the world also cancels the work it owns in this
    // scheduler.
    void SetUp() override { world.GetOwnedWork().Add(driver.scheduler); }
    void TearDown() override {
        // Reset comes first, so that objects destroyed by it can still end their work in the
        // scheduler. The scheduler must then be removed, because the world outlives the fixture
        // and would keep referring to a destroyed driver.
        world.Reset();
        world.GetOwnedWork().Remove(driver.scheduler);
    }
};

}  // namespace

TEST(WorkOwner, StaleOwnerOfAReusedSlotCancelsNothing) {
    FrameDriver driver;
    // Held by pointer so that it can be destroyed in the middle of the test and free its slot.
    auto first = std::make_unique<EngineObject>();
    const WorkOwner stale(*first);
    const std::uint32_t slot = first->SlotIndex();
    driver.scheduler.Start(OwnedWorkTicks(driver, "old"), stale);
    // No world is wired to this driver, so the work of the first object is cancelled by hand
    // before the object goes.
    driver.scheduler.CancelAll(stale);
    first.reset();
    EXPECT_EQ(stale.Get(), nullptr);

    const EngineObject second;
    // Must be an ASSERT: with a different slot, the checks below would pass without testing reuse.
    ASSERT_EQ(second.SlotIndex(), slot) << "the test needs the slot to be reused";
    EXPECT_NE(WorkOwner(second), stale);
    driver.scheduler.Start(OwnedWorkTicks(driver, "new"), WorkOwner(second));
    driver.scheduler.Calls().After(
        0.05, TimeKind::Game, [&driver] { driver.Mark("call"); }, WorkOwner(second));
    // The new object's work shares the slot number with the stale owner, so matching by slot alone
    // would cancel it here. The owners compare as different, and neither the task nor the call is
    // touched.
    EXPECT_EQ(driver.scheduler.CancelAll(stale), 0);
    EXPECT_EQ(driver.scheduler.Calls().CancelAll(stale), 0);
    driver.scheduler.CancelOwnedBy(stale);
    // A frame of 0.1 s is longer than the 0.05 s delay, so the call runs if it is still pending.
    driver.Frame();
    EXPECT_TRUE(driver.Has("new 2"));
    EXPECT_TRUE(driver.Has("call"));
    EXPECT_EQ(WorkOwner().Key(), 0u);
    EXPECT_FALSE(WorkOwner().IsSet());
}

TEST_F(OwnedWorkFixture, DestroyingAnObjectEndsTheWorkOfItAndOfItsComponents) {
    SceneObject* door = world.CreateObject("Door");
    SceneObject* lamp = world.CreateObject("Lamp");
    // The probe sits on a child of the door, so its task ends only if destruction reaches the
    // components of child objects too.
    auto* handle = world.CreateObject("Handle", nullptr, door)->AddComponent<OwnedWorkProbe>();
    auto* bulb = lamp->AddComponent<OwnedWorkProbe>();
    driver.scheduler.Start(OwnedWorkTicks(driver, "door"), WorkOwner(*door));
    driver.scheduler.Start(OwnedWorkTicks(driver, "handle"), WorkOwner(*handle));
    driver.scheduler.Start(OwnedWorkTicks(driver, "lamp"), WorkOwner(*lamp));
    driver.scheduler.Start(OwnedWorkTicks(driver, "nobody"), {});
    driver.scheduler.Calls().After(
        0.05, TimeKind::Game, [this] { driver.Mark("door call"); }, WorkOwner(*door));

    world.Destroy(door);
    EXPECT_EQ(driver.scheduler.Count(), 4) << "destruction waits for the end of the frame";
    world.FlushDestroys();
    // The tasks of the door and of the handle below it are gone, and so is the door's call; the
    // lamp's task and the one without an owner remain.
    EXPECT_EQ(driver.scheduler.Count(), 2);
    EXPECT_EQ(driver.scheduler.Calls().Count(), 0u);
    driver.Frame();
    EXPECT_TRUE(driver.Has("lamp 2"));
    EXPECT_TRUE(driver.Has("nobody 2"));
    EXPECT_FALSE(driver.Has("door 2") || driver.Has("handle 2") || driver.Has("door call"));

    // A component destroyed alone takes its own work with it, not its object's.
    driver.scheduler.Start(OwnedWorkTicks(driver, "bulb"), WorkOwner(*bulb));
    world.DestroyImmediate(bulb);
    // The bulb's task had raised the count to three. DestroyImmediate ends it at once, with no
    // flush.
    EXPECT_EQ(driver.scheduler.Count(), 2);
    EXPECT_EQ(driver.scheduler.CountFor(WorkOwner(*lamp)), 1);
}

TEST_F(OwnedWorkFixture, WorkOfObjectsMadeDuringADestroyEndsWithThem) {
    // A component that, as it is destroyed, makes a child that starts a task of its own.
    struct Spawner final : Component {
        FrameDriver* driver = nullptr;
        void OnDestroy() override {
            SceneObject* late = World::Instance().CreateObject("Late", nullptr, &GetSceneObject());
            // The owner is created while its parent is already being destroyed. The destroy must
            // include this late child, or its endless task would stay in the scheduler.
            driver->scheduler.Start(OwnedWorkTicks(*driver, "late"), WorkOwner(*late));
        }
    };
    SceneObject* room = world.CreateObject("Room");
    room->AddComponent<Spawner>()->driver = &driver;
    world.Destroy(room);
    world.FlushDestroys();
    EXPECT_EQ(driver.scheduler.Count(), 0);

    SceneObject* hall = world.CreateObject("Hall");
    hall->AddComponent<Spawner>()->driver = &driver;
    // Resetting the world has to follow the same rule as destroying a single object: the child
    // made on the way out goes too, along with its task.
    world.Reset();
    EXPECT_EQ(driver.scheduler.Count(), 0);
    driver.Frame();
    // "late 1" is marked as the task starts, so only "late 2" would show that one had survived.
    EXPECT_FALSE(driver.Has("late 2"));
}
