// Timed moves of a Moveable: channels that finish at once, channels left running, the easing over
// game time, and what RememberMoveable stores and restores, also through level storage.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "tavo/actions/library/object/ActionTransform.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/services/MoveableRiderServices.h"
#include "tavo/levelstorage/LevelStorage.h"
#include "tavo/moveables/DragTrack_Hinge.h"
#include "tavo/moveables/Moveable.h"
#include "tavo/moveables/Moveable_Drag.h"
#include "tavo/moveables/RememberMoveable.h"
#include "tests/tavo/moveables/MoveablesTestSupport.h"

namespace TavoTest {
namespace {

using Tavo::MoveMethod;
using Tavo::TransformType;

// A character stand-in that records the facings it is given.
class MoveableTestRider final : public Engine::Component, public Tavo::IMoveableRider {
public:
    // Facings are kept in call order, so a test can count how often the rider was told as well as
    // check what it was told.
    void FaceInstantly(const Engine::Vector3& facing) override { facings.push_back(facing); }
    std::vector<Engine::Vector3> facings;
};

class MoveableTest : public MoveablesFixture {
protected:
    // The object goes into the active scene, which the fixture's SetUp has opened, and keeps the
    // position, rotation and scale it was created with.
    Tavo::Moveable* NewMoveable() {
        Engine::SceneObject* object =
            Engine::World::Instance().CreateObject("Crate", Engine::World::Instance().GetActiveScene());
        return object->AddComponent<Tavo::Moveable>();
    }
};

TEST_F(MoveableTest, ATimedMoveToWhereItAlreadyIsEndsAtOnceAndClearsTheOtherChannels) {
    Tavo::Moveable* crate = NewMoveable();
    // No frame runs in this test, so the two-second turn cannot end by itself. Its last argument
    // is false; in the next call it is true, which also stops the channels the call does not
    // drive.
    crate->Move({0, 0, 90}, MoveMethod::Linear, true, 2.0f, TransformType::Rotate, false,
                Engine::AnimationCurve(), false);
    ASSERT_TRUE(crate->IsMoving(TransformType::Rotate));
    // The crate still stands at the origin, so this target is no change, and the two seconds asked
    // for are not waited out.
    crate->Move({0, 0, 0}, MoveMethod::Linear, true, 2.0f, TransformType::Translate, false,
                Engine::AnimationCurve(), true);
    EXPECT_FALSE(crate->IsMoving(TransformType::Translate));
    EXPECT_FALSE(crate->IsMoving(TransformType::Rotate));
}

TEST_F(MoveableTest, AnInstantChangeWithoutClearingLeavesTheOtherChannelsRunning) {
    Tavo::Moveable* crate = NewMoveable();
    // The one-second scale change is the channel that the two instant moves below must first leave
    // alone and then stop.
    crate->Move({2, 2, 1}, MoveMethod::Linear, false, 1.0f, TransformType::Scale, false,
                Engine::AnimationCurve(), false);
    // A time of 0 applies the position inside the call itself: x is read as 1 below without a
    // frame having run.
    crate->Move({1, 0, 0}, MoveMethod::Linear, true, 0.0f, TransformType::Translate, false,
                Engine::AnimationCurve(), false);
    EXPECT_TRUE(crate->IsMoving(TransformType::Scale));
    EXPECT_NEAR(crate->GetSceneObject().GetTransform().GetPosition().x, 1.0f, 1e-5f);
    // The same kind of instant move, now with true as its last argument, ends the scale change
    // that the earlier one left running.
    crate->Move({3, 0, 0}, MoveMethod::Linear, true, 0.0f, TransformType::Translate, false,
                Engine::AnimationCurve(), true);
    EXPECT_FALSE(crate->IsMoving(TransformType::Scale));
}

TEST_F(MoveableTest, ACharacterOnTheObjectFacesItsNewFacingOnceATurnEnds) {
    Tavo::Moveable* turntable = NewMoveable();
    // The rider sits on the same object as the Moveable, which is how the end of a turn reaches
    // it.
    auto* rider = turntable->GetSceneObject().AddComponent<MoveableTestRider>();
    turntable->Move({0, 90, 0}, MoveMethod::Linear, true, 0.5f, TransformType::Rotate, true,
                    Engine::AnimationCurve(), true);
    // At 60 frames a second, 15 frames are 0.25 s of the 0.5 s turn.
    RunFrames(15);
    EXPECT_TRUE(rider->facings.empty());  // still turning
    // That makes 45 frames, or 0.75 s, well past the end. A size of exactly 1 shows that the rider
    // is told once and not again in the frames after the turn.
    RunFrames(30);
    ASSERT_EQ(rider->facings.size(), 1u);
    EXPECT_NEAR(rider->facings[0].x, 1.0f, 1e-4f);  // forward turned a quarter about up
    EXPECT_NEAR(rider->facings[0].z, 0.0f, 1e-4f);
    // A move of position only tells it nothing.
    turntable->Move({1, 0, 0}, MoveMethod::Linear, true, 0.2f, TransformType::Translate, false,
                    Engine::AnimationCurve(), true);
    // The move takes 0.2 s, about 12 frames, so it has ended by now and a facing sent at its end
    // would have been counted.
    RunFrames(30);
    EXPECT_EQ(rider->facings.size(), 1u);
}

TEST_F(MoveableTest, APositionChangeFollowsItsEasingOnGameTimeAndEndsAtItsTarget) {
    Tavo::Moveable* crate = NewMoveable();
    crate->Move({2, 0, 0}, MoveMethod::Linear, true, 1.0f, TransformType::Translate, false,
                Engine::AnimationCurve(), true);
    RunFrames(30);  // half a second
    // Halfway through a linear move from 0 to 2, x is 1. The tolerance of 0.05 leaves room for
    // about one frame, which moves the crate 2/60, or 0.033.
    EXPECT_NEAR(crate->GetSceneObject().GetTransform().GetPosition().x, 1.0f, 0.05f);
    RunFrames(40);
    // After 70 frames the 60-frame move is over. The strict comparison needs the end value to be
    // the target itself, not a sum of steps that comes close to it.
    EXPECT_FLOAT_EQ(crate->GetSceneObject().GetTransform().GetPosition().x, 2.0f);
    EXPECT_FALSE(crate->IsMoving());
    // Smooth starts slower than linear.
    crate->Move({0, 0, 0}, MoveMethod::Smooth, true, 1.0f, TransformType::Translate, false,
                Engine::AnimationCurve(), true);
    // Twelve frames are 0.2 s. A linear move from 2 to 0 would be at 1.6 by then, so a value above
    // 1.65 shows the slower start.
    RunFrames(12);
    EXPECT_GT(crate->GetSceneObject().GetTransform().GetPosition().x, 1.65f);
}

TEST_F(MoveableTest, TheTransformActionMovesItAndWaitsUntilItArrives) {
    Tavo::Moveable* crate = NewMoveable();
    Tavo::ActionTransform transform;
    transform.linkedProp.object = &crate->GetSceneObject();
    transform.newVector = {0, 2, 0};
    transform.inWorldSpace = true;
    transform.transitionTime = 0.5f;
    transform.willWait = true;
    // The linked object is set before AssignValues and Run comes after it, the order used wherever
    // these tests drive an Action by hand.
    transform.AssignValues(nullptr);
    // A negative result means that the Action is still waiting for the move.
    EXPECT_LT(transform.Run(), 0.0f);
    int frames = 0;
    // One frame and one further Run per pass stand in for an action list. The cap of 120 frames
    // turns an Action that does not finish into a failed check instead of an endless loop.
    while (transform.isRunning && frames < 120) {
        RunFrames(1);
        transform.Run();
        ++frames;
    }
    // 0.5 s is 30 frames; the range of 25 to 35 allows for a few frames of start and end.
    EXPECT_GE(frames, 25);
    EXPECT_LE(frames, 35);
    EXPECT_FLOAT_EQ(crate->GetSceneObject().GetTransform().GetPosition().y, 2.0f);
}

TEST_F(MoveableTest, ARotationInProgressIsSavedAsItsTargetAndLoadedComponentByComponent) {
    Tavo::Moveable* crate = NewMoveable();
    auto* remember = crate->GetSceneObject().AddComponent<Tavo::RememberMoveable>();
    remember->constantID = 31;
    crate->Move({0, 0, 60}, MoveMethod::Linear, true, 5.0f, TransformType::Rotate, false,
                Engine::AnimationCurve(), true);
    // Three frames are 0.05 s of 5 s, so the crate has turned about 0.6 of its 60 degrees. A
    // record of the current rotation would therefore be far from the target checked below.
    RunFrames(3);
    const std::string text = remember->SaveData();
    const Engine::Quaternion target = Engine::Quaternion::Euler(0, 0, 60);

    // Stopping the turn and resetting the rotation makes sure that what is read after loading can
    // come from the text alone.
    crate->StopMoving();
    crate->GetSceneObject().GetTransform().SetRotation(Engine::Quaternion::Identity());
    remember->LoadData(text);
    const Engine::Quaternion loaded = crate->GetSceneObject().GetTransform().GetRotation();
    // For 60 degrees about z the half angle is 30, so w is about 0.866, z is 0.5, and x and y are
    // 0.
    EXPECT_NEAR(loaded.w, target.w, 1e-5f);
    EXPECT_NEAR(loaded.x, target.x, 1e-5f);
    EXPECT_NEAR(loaded.y, target.y, 1e-5f);
    EXPECT_NEAR(loaded.z, target.z, 1e-5f);
    // Loading sets the rotation at once and does not start the turn again.
    EXPECT_FALSE(crate->IsMoving());
    // A truncated record is reported and changes nothing.
    remember->LoadData(text.substr(0, text.size() / 2));
    // The fixture's log has been listening since before the test body, so a count of 1 also means
    // that the complete record above loaded without this warning.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "not a MoveableData record"), 1);
}

TEST_F(MoveableTest, ADraggablesTrackValueAndTurnsComeBackThroughLevelStorage) {
    auto* hinge = Make<Tavo::DragTrack_Hinge>("Hinge", {0, 0, 0});
    hinge->doLoop = true;
    Tavo::Moveable_Drag* dial = MakeDraggable("Dial", hinge, 1.0f);
    auto* remember = dial->GetSceneObject().AddComponent<Tavo::RememberMoveable>();
    remember->constantID = 77;
    // The draggable takes its starting track value once a frame has run, so the frames come before
    // the value is set; otherwise the start could overwrite it.
    RunFrames(2);
    // With a time of 0 the dial is put at 0.3 directly, as the stored value has to be settled
    // before the level is saved.
    dial->AutoMoveAlongTrack(0.3f, 0.0f, false);
    dial->revolutions = 2;
    dial->TurnOff();

    Tavo::LevelStorage* storage = Tavo::KickStarter::levelStorage();
    ASSERT_NE(storage, nullptr);
    storage->StoreCurrentLevelData();
    // From here each stored value is disturbed: the track value, the turns and the on state. A
    // 50-second automatic move is also left running, which the restore has to drop.
    dial->AutoMoveAlongTrack(0.8f, 0.0f, false);
    dial->revolutions = 0;
    dial->TurnOn();
    dial->AutoMoveAlongTrack(0.1f, 50.0f, false);
    storage->ReturnCurrentLevelData();

    EXPECT_NEAR(dial->trackValue, 0.3f, 1e-5f);
    EXPECT_EQ(dial->revolutions, 2);
    // Position along a looping track counts whole turns too: 2 revolutions plus 0.3 gives 2.3.
    EXPECT_NEAR(dial->GetPositionAlong(), 2.3f, 1e-5f);
    EXPECT_FALSE(dial->IsOn());
    EXPECT_FALSE(dial->HasAutoMove());
    // A leftover automatic move would shift the value in these frames, so it is checked once more
    // after them.
    RunFrames(5);
    EXPECT_NEAR(dial->trackValue, 0.3f, 1e-5f);
}

}  // namespace
}  // namespace TavoTest
