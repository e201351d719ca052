// The sample content and its deliberately broken copy: the checker finds nothing in the first and
// exactly one error of each kind in the second; both still run, the broken one without its bad
// parts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/log/ScopedLogCapture.h"
#include "engine/scene/ContentChecker.h"
#include "engine/scene/ContentStore.h"
#include "engine/scene/LogOnStart.h"
#include "engine/scene/Project.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneTemplate.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace Engine::Testing {
namespace {

using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Runs the sample headlessly: a project, a store and a manager on the global world.
class SampleRun {
public:
    // Members are built in the order they are declared, not in the order written here.
    // projectErrors_ must come before project_ because Load fills it, then the store needs the
    // project and the manager needs the store. Reordering the fields would hand over objects that
    // do not exist yet.
    explicit SampleRun(const char* folder)
        : project_(Project::Load(folder, projectErrors_)),
          store_(project_),
          manager_(store_, World::Instance()) {}

    SceneManager& Manager() { return manager_; }
    ContentStore& Store() { return store_; }

    // Frames of 1/10 s of game time, as the frame driver would run them.
    void RunFrames(int count) {
        // The order within a frame matters: pending starts run before the updates, destroyed
        // objects are removed after the late update, and scene loads come last, so a scene change
        // asked for during a frame takes effect between frames.
        World& world = World::Instance();
        for (int i = 0; i < count; ++i) {
            // The time lives in a member, so it carries on over several calls: 5 frames and then
            // 10 more reach 1.5 s.
            time_ += 0.1;
            world.SetGameTime(time_);
            world.RunPendingStarts();
            world.RunUpdate();
            world.RunLateUpdate();
            world.FlushDestroys();
            manager_.ProcessPendingLoads();
        }
    }

private:
    ContentErrors projectErrors_;
    Project project_;
    ContentStore store_;
    SceneManager manager_;
    double time_ = 0;
};

class SampleContentTest : public SceneTest {};

TEST_F(SampleContentTest, CheckerFindsNothingInTheSample) {
    const ContentErrors errors = ContentChecker::Check("tests/fixtures/engine_sample");
    EXPECT_THAT(ErrorKeys(errors, "tests/fixtures/engine_sample"), IsEmpty());
}

TEST_F(SampleContentTest, SampleStartsAndChangesToTheRoomAfterASecond) {
    ScopedLogCapture log;
    // The lines looked for below are logged at Info, so the level has to be lowered before the
    // run; it is set back to Warning once the frames are done.
    Log::SetMinimumLevel(LogLevel::Info);
    SampleRun run("tests/fixtures/engine_sample");
    ASSERT_TRUE(run.Manager().LoadScene(run.Manager().BuildSceneName(0)));
    // After 5 frames only 0.5 s have passed, so Start must still be active. The next 10 frames go
    // well beyond the one-second mark, which avoids depending on how sums of 0.1 round.
    run.RunFrames(5);
    EXPECT_EQ(run.Manager().GetActiveScene()->GetName(), "Start");
    EXPECT_TRUE(log.Contains("Start scene started"));
    run.RunFrames(10);
    Log::SetMinimumLevel(LogLevel::Warning);

    Scene* room = run.Manager().GetActiveScene();
    ASSERT_EQ(room->GetName(), "Room");
    // A count of one shows that Start was unloaded when Room came in, not kept beside it.
    EXPECT_EQ(run.Manager().LoadedSceneCount(), 1u);
    EXPECT_TRUE(log.Contains("Entered the room: The room is lit by a single lamp. (target: Room/Door)"));
    EXPECT_TRUE(log.Contains("The door is here (target: Room/Floor)"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    SceneObject* lamp = run.Store().InstantiateTemplate("Templates/Lamp", room);
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->GetLayer(), run.Store().GetProject().LayerIndex("Hotspot"));
    // The target is printed as a path from the instance's root, which shows that the reference
    // points to this lamp's own bulb.
    EXPECT_EQ(lamp->GetComponent<LogOnStart>()->Line(), "A lamp was placed (target: Lamp/Bulb)");
}

TEST_F(SampleContentTest, CheckerFindsExactlyOneErrorOfEachKindInTheBrokenCopy) {
    ScopedLogCapture log;
    const std::filesystem::path folder = "tests/fixtures/broken_sample";
    const ContentErrors errors = ContentChecker::Check(folder);
    // The comparison takes no account of order but is exact, so an extra error, or a follow-up
    // error caused by one of these six, fails the test.
    EXPECT_THAT(
        ErrorKeys(errors, folder),
        UnorderedElementsAre("project.json|/scenes/2",                                     // missing scene
                             "resources/Settings/Broken.json|",                            // invalid JSON
                             "scenes/Start.json|/objects/0/components/0/mesage",           // unknown field
                             "scenes/Start.json|/objects/0/components/1/seconds",          // wrong type
                             "scenes/Room.json|/objects/0/children/1/components/0/type",   // unknown type
                             "scenes/Room.json|/objects/0/children/0/components/0/target"  // dangling
                             ));
    for (const ContentError& error : errors.All()) {
        EXPECT_FALSE(error.message.empty()) << error.ToString();
    }
}

TEST_F(SampleContentTest, GoodPartsOfTheBrokenCopyStillLoad) {
    ScopedLogCapture log;
    SampleRun run("tests/fixtures/broken_sample");
    // The scene that has no file still takes up a place in the build list, so the count is 3.
    EXPECT_EQ(run.Manager().BuildSceneCount(), 3);
    EXPECT_FALSE(run.Manager().LoadScene("Cellar"));
    ASSERT_TRUE(run.Manager().LoadScene("Room"));
    // One frame is enough for pending loads to be processed and for starts to run.
    run.RunFrames(1);

    Scene* room = run.Manager().GetActiveScene();
    ASSERT_EQ(room->GetName(), "Room");
    SceneObject* door = room->FindRoot("Room")->FindChild("Door");
    SceneObject* floor = room->FindRoot("Room")->FindChild("Floor");
    ASSERT_NE(door, nullptr);
    ASSERT_NE(floor, nullptr);
    // The object itself stays although its only component could not be made, so the rest of the
    // hierarchy keeps its shape.
    EXPECT_EQ(floor->GetComponentCount(), 0u) << "the unknown component is left out";
    auto* doorLog = door->GetComponent<LogOnStart>();
    ASSERT_NE(doorLog, nullptr);
    // A dangling target costs the component just that one reference; the message beside it is read
    // as usual.
    EXPECT_EQ(doorLog->message, "The door is here");
    EXPECT_EQ(doorLog->target.Get(), nullptr);
    EXPECT_NE(room->FindRoot("Room")->GetComponent<LogOnStart>()->text.Get(), nullptr);

    // The broken resource gives null without spoiling the store, which goes on to load the
    // template.
    EXPECT_EQ(run.Store().Load<TextAsset>("Settings/Broken"), nullptr);
    EXPECT_NE(run.Store().Load<SceneTemplate>("Templates/Lamp"), nullptr);
}

}  // namespace
}  // namespace Engine::Testing
