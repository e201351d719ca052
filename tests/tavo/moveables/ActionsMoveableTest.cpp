// The Moveable Actions on a draggable drawer: checking its position and snap region, setting it
// at once or over time (waiting), and checking that the finger holds it.

#include <gtest/gtest.h>

#include "engine/input/InputEvents.h"
#include "tavo/actions/library/moveable/ActionMoveableCheck.h"
#include "tavo/actions/library/moveable/ActionTrackCheck.h"
#include "tavo/actions/library/moveable/ActionTrackSet.h"
#include "tavo/moveables/DragTrack_Straight.h"
#include "tavo/moveables/Moveable_Drag.h"
#include "tests/tavo/moveables/MoveablesTestSupport.h"

namespace TavoTest {
namespace {

// Runs the track and hold Actions against one drawer on a straight rail of length 1.5. Each Action
// is a local object filled in by hand; AssignValues must come before CheckCondition or Run, since
// it prepares the object they work on. The drawer is then moved directly, by the setter Action or
// by touch input, and the result is read from the Action or from trackValue.
class ActionsMoveableTest : public MoveablesFixture {
protected:
    void SetUp() override {
        MoveablesFixture::SetUp();
        track = Make<Tavo::DragTrack_Straight>("Rail", {0, -1, 0});
        track->maxDistance = 1.5f;
        // Snap region 0 lies around position 1.0: 0.95 is inside it and 0.5 is not.
        track->allTrackSnapData = {{1.0f, 0.1f, 0}};
        drawer = MakeDraggable("Drawer", track);
        // Gives the drawer frames to settle on its track before a test moves it.
        RunFrames(2);
    }
    Tavo::DragTrack_Straight* track = nullptr;
    Tavo::Moveable_Drag* drawer = nullptr;
};

TEST_F(ActionsMoveableTest, TheTrackCheckComparesThePositionWithStrictMarginsAndReadsSnapRegions) {
    // A speed of 0 places the drawer at once, so no frames are needed before the checks.
    drawer->AutoMoveAlongTrack(0.5f, 0.0f, false);
    struct CheckCase {
        Tavo::IntCondition condition;
        float position;
        float margin;
        bool expected;
    };
    // The drawer is at 0.5. EqualTo needs a distance below the margin: 0.02 against 0.05 passes, 0
    // against 0 does not. NotEqualTo needs one above it: 0.1 against 0.05 passes, 0 against 0 does
    // not. With a margin of 0 an exact match therefore satisfies neither.
    const CheckCase cases[] = {
        {Tavo::IntCondition::EqualTo, 0.52f, 0.05f, true},
        {Tavo::IntCondition::EqualTo, 0.5f, 0.0f, false},
        {Tavo::IntCondition::NotEqualTo, 0.5f, 0.0f, false},
        {Tavo::IntCondition::NotEqualTo, 0.6f, 0.05f, true},
        {Tavo::IntCondition::LessThan, 0.6f, 0.05f, true},
        {Tavo::IntCondition::MoreThan, 0.6f, 0.05f, false},
    };
    for (const CheckCase& c : cases) {
        Tavo::ActionTrackCheck check;
        check.dragObject = &drawer->GetSceneObject();
        check.condition = c.condition;
        check.checkPosition = c.position;
        check.errorMargin = c.margin;
        check.AssignValues(nullptr);
        EXPECT_EQ(check.CheckCondition(), c.expected) << static_cast<int>(c.condition) << " " << c.position;
    }
    Tavo::ActionTrackCheck region;
    region.dragObject = &drawer->GetSceneObject();
    region.method = Tavo::TrackCheckMethod::WithinSnapRegion;
    region.snapID = 0;
    region.AssignValues(nullptr);
    EXPECT_FALSE(region.CheckCondition());
    drawer->AutoMoveAlongTrack(0.95f, 0.0f, false);
    // The same check sees the new position without another AssignValues, as the track value is
    // read on each call.
    EXPECT_TRUE(region.CheckCondition());
}

TEST_F(ActionsMoveableTest, ACheckOfAMissingObjectOrOneWithoutATrackIsFalse) {
    Tavo::ActionTrackCheck missing;
    missing.AssignValues(nullptr);
    EXPECT_FALSE(missing.CheckCondition());
    Tavo::Moveable_Drag* loose = MakeDraggable("Loose", nullptr);
    RunFrames(2);
    Tavo::ActionTrackCheck trackless;
    trackless.dragObject = &loose->GetSceneObject();
    trackless.AssignValues(nullptr);
    EXPECT_FALSE(trackless.CheckCondition());
    // Only the object without a track logs this warning; the check without an object adds none.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "is not on a track"), 1);
}

TEST_F(ActionsMoveableTest, SetTrackPositionPlacesAtOnceOrWaitsUntilTheObjectArrives) {
    Tavo::ActionTrackSet slide;
    slide.dragObject = &drawer->GetSceneObject();
    slide.positionAlong = 1.0f;
    slide.speed = 200.0f;
    slide.willWait = true;
    slide.AssignValues(nullptr);
    // A negative result means the Action is still waiting and has to be run again.
    EXPECT_LT(slide.Run(), 0.0f);
    EXPECT_TRUE(slide.isRunning);
    int frames = 0;
    // Run is repeated after each frame until it clears isRunning. The cap of 120 ends the loop if
    // the drawer never arrives.
    while (slide.isRunning && frames < 120) {
        RunFrames(1);
        slide.Run();
        ++frames;
    }
    EXPECT_FALSE(slide.isRunning);
    // Shows that the drawer travelled over several frames and did not jump.
    EXPECT_GT(frames, 3);
    EXPECT_NEAR(drawer->trackValue, 1.0f, 0.01f);

    // A speed of 0 or less places it at once and cancels a move under way.
    drawer->AutoMoveAlongTrack(0.0f, 5.0f, false);
    Tavo::ActionTrackSet jump;
    jump.dragObject = &drawer->GetSceneObject();
    jump.positionAlong = 0.4f;
    jump.speed = -1.0f;
    jump.willWait = true;
    jump.AssignValues(nullptr);
    // Zero means there is nothing to wait for, even with willWait set.
    EXPECT_EQ(jump.Run(), 0.0f);
    EXPECT_FALSE(drawer->HasAutoMove());
    EXPECT_FLOAT_EQ(drawer->trackValue, 0.4f);
}

TEST_F(ActionsMoveableTest, HeldByPlayerIsTrueOnlyWhileTheFingerHoldsTheObject) {
    Tavo::ActionMoveableCheck held;
    held.dragObject = &drawer->GetSceneObject();
    held.AssignValues(nullptr);
    EXPECT_FALSE(held.CheckCondition());
    // The view shows 100 pixels per unit around (640, 360), so the drawer at y = -1 is touched at
    // y = 360 - 100 = 260.
    const std::vector<Engine::InputEvent> down{Engine::InputEvents::TouchDown{0, {640, 260}}};
    GetRuntime().QueueInput(down);
    RunFrames(3);
    EXPECT_TRUE(held.CheckCondition());
    const std::vector<Engine::InputEvent> up{Engine::InputEvents::TouchUp{0, {640, 260}}};
    GetRuntime().QueueInput(up);
    RunFrames(2);
    EXPECT_FALSE(held.CheckCondition());
}

}  // namespace
}  // namespace TavoTest
