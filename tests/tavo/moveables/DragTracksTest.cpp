// Draggables on each kind of track, driven by a finger on the 1280 x 720 screen: where a scripted
// drag leaves the object and which snap point it reaches; snapping rules and the snap event;
// automatic moves over time; the divide-by-zero cases; and bad tracks and draggables.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "engine/audio/AudioChannel.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "engine/input/InputEvents.h"
#include "engine/log/Log.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "tavo/actions/ListKinds.h"
#include "tavo/actions/library/actionList/ActionComment.h"
#include "tavo/audio/Sound.h"
#include "tavo/interaction/PlayerInput.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/moveables/DragBody.h"
#include "tavo/moveables/DragTrack_Curved.h"
#include "tavo/moveables/DragTrack_Hinge.h"
#include "tavo/moveables/DragTrack_Straight.h"
#include "tavo/moveables/Moveable_Drag.h"
#include "tavo/moveables/Moveable_PickUp.h"
#include "tests/tavo/moveables/MoveablesTestSupport.h"

namespace TavoTest {
namespace {

// Screen points on a circle about the origin: `degrees` clockwise from straight up.
Engine::Vector2 DragTestOnCircle(float radiusPixels, float degrees) {
    // Sine feeds x and cosine feeds y, so angles run like a clock's: 0 degrees gives (640, 360 +
    // radius), straight up, and 90 gives (640 + radius, 360), to the right. Screen y grows upwards
    // here.
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    return {640.0f + radiusPixels * std::sin(radians), 360.0f + radiusPixels * std::cos(radians)};
}

// The step is a positive size in degrees; its direction comes from comparing the two ends, so 0 to
// -40 by 10 yields 0, -10, -20, -30, -40. A step of 0 would never end the loop.
std::vector<Engine::Vector2> DragTestArc(float radiusPixels, float fromDegrees, float toDegrees, float step) {
    std::vector<Engine::Vector2> path;
    const float sign = toDegrees >= fromDegrees ? 1.0f : -1.0f;
    // The small slack keeps the end angle in the path even if adding up steps has drifted slightly
    // past it. The last point matters most, since it is where the finger lets go.
    for (float d = fromDegrees; sign * (toDegrees - d) > -1e-3f; d += sign * step)
        path.push_back(DragTestOnCircle(radiusPixels, d));
    return path;
}

// HingeLoop builds the same hinge as Hinge, but with looping switched on, so that whole turns
// count.
enum class DragTestTrack { Straight, Curved, Hinge, HingeLoop };

// One row of the scripted-drag table: the track to build, the finger's path over it in screen
// pixels, and the range the release position must fall in. A range is used because a finger-driven
// position is not exact to the last digit.
struct ScriptedDrag {
    const char* name;
    DragTestTrack track;
    Tavo::DragMovementCalculation calculation;
    std::vector<Tavo::TrackSnapData> snaps;
    std::vector<Engine::Vector2> path;
    float lowest;  // the position along the track (with whole turns) after the release
    float highest;
    int snapReached;  // the snap point whose event was raised; -1 none
};

// Records the ids of raised snap events while a test runs, and builds the track and draggable pair
// that many of the tests share.
class DragTracksTest : public MoveablesFixture {
protected:
    // The subscription is keyed by this fixture and its handler captures the fixture pointer, so
    // it has to be removed under the same key before the fixture goes away.
    void SetUp() override {
        MoveablesFixture::SetUp();
        Tavo::EventManager::OnDraggableSnap.Subscribe(
            Tavo::SubscriberKey(this), [this](Tavo::DragBase*, Tavo::DragTrack*, Tavo::TrackSnapData* data) {
                // An event without data is recorded as -99, an id no test uses, so it fails a
                // comparison instead of passing for a real snap point.
                snapEvents.push_back(data ? data->id : -99);
            });
    }
    void TearDown() override {
        // Unsubscribing comes before the base teardown, so nothing raised while the base class
        // tears down is recorded here.
        Tavo::EventManager::OnDraggableSnap.Unsubscribe(Tavo::SubscriberKey(this));
        MoveablesFixture::TearDown();
    }

    // A track of that kind at the origin (straight: from (0, -1) up 1.5 units; curved: radius 1.5
    // through 90 degrees; hinge: 270 degrees, lever 1) with a draggable on it.
    Tavo::Moveable_Drag* Build(DragTestTrack kind, Tavo::DragMovementCalculation calculation,
                               const std::vector<Tavo::TrackSnapData>& snaps) {
        // Filled in by one branch of the switch. The settings the tracks share are then applied
        // through this base pointer, before the draggable is made and the first frames run.
        Tavo::DragTrack* track = nullptr;
        float radius = 0.4f;
        switch (kind) {
            case DragTestTrack::Straight: {
                auto* straight = Make<Tavo::DragTrack_Straight>("Track", {0, -1, 0});
                straight->maxDistance = 1.5f;
                track = straight;
                break;
            }
            case DragTestTrack::Curved: {
                auto* curved = Make<Tavo::DragTrack_Curved>("Track", {0, 0, 0});
                curved->radius = 1.5f;
                curved->maxAngle = 90.0f;
                track = curved;
                break;
            }
            case DragTestTrack::Hinge:
            case DragTestTrack::HingeLoop: {
                auto* hinge = Make<Tavo::DragTrack_Hinge>("Track", {0, 0, 0});
                hinge->maxAngle = 270.0f;
                hinge->radius = 1.0f;
                // With looping, one whole turn counts as 1 and the 270 degree limit does not
                // apply: the table expects 810 degrees to read 810 / 360 = 2.25, not 810 / 270 =
                // 3.
                hinge->doLoop = kind == DragTestTrack::HingeLoop;
                track = hinge;
                // The hinge paths press 100 pixels, one unit, from the pivot. A radius of 1.2
                // reaches that far, where the default 0.4 would leave the finger beside the knob.
                radius = 1.2f;
                break;
            }
        }
        track->dragMovementCalculation = calculation;
        // Passing no snap points turns snapping off altogether, so those rows test plain dragging.
        track->doSnapping = !snaps.empty();
        // Snapping waits for the release, so a drag that passes through a region on its way, as
        // the hinge does near its start, is not caught there.
        track->onlySnapOnPlayerRelease = true;
        track->allTrackSnapData = snaps;
        Tavo::Moveable_Drag* drag = MakeDraggable("Knob", track, radius);
        // Lets the new objects start up and settle on the track before the caller drags or places
        // them.
        RunFrames(2);
        return drag;
    }

    // Ids in the order the events came. Tests compare the whole list, so an extra event fails them
    // as surely as a missing one.
    std::vector<int> snapEvents;
};

// Runs each row as a full press, drag and release. World units are 100 pixels and the origin is at
// (640, 360), so the straight track spans y 260 to 410 on screen.
TEST_F(DragTracksTest, AScriptedDragLeavesTheObjectWhereTheFingerTookItAndSnapsWithinARegion) {
    using Calc = Tavo::DragMovementCalculation;
    // Covers 0.85 to 1. Letting go at y 395 gives (395 - 260) / 150 = 0.9, inside, so it snaps to
    // 1; letting go at y 335 gives 0.5, outside, and stays.
    const std::vector<Tavo::TrackSnapData> openSnap{{1.0f, 0.15f, 0}};
    // The notches cover 0 to 0.1, 0.4 to 0.6 and 0.9 to 1 of the hinge. A 90 degree turn ends at
    // 90 / 270 = 0.33, between notches; 120 degrees ends at 0.44 and is drawn to 0.5, id 1.
    const std::vector<Tavo::TrackSnapData> notches{{0.0f, 0.1f, 0}, {0.5f, 0.1f, 1}, {1.0f, 0.1f, 2}};
    // Rows using CursorPosition have narrow ranges, because the finger's place fixes the result.
    // The upward DragVector row has a wide one, because there the finger's speed pushes the knob
    // and the distance depends on how the motion plays out. Rows that run past an end expect to be
    // held exactly at it.
    const std::vector<ScriptedDrag> drags{
        {"straight, finger past the end",
         DragTestTrack::Straight,
         Calc::CursorPosition,
         openSnap,
         {{640, 260}, {640, 300}, {640, 350}, {640, 400}, {640, 450}},
         0.999f,
         1.0f,
         0},
        {"straight, halfway, outside the region",
         DragTestTrack::Straight,
         Calc::CursorPosition,
         openSnap,
         {{640, 260}, {640, 300}, {640, 335}},
         0.47f,
         0.53f,
         -1},
        {"straight, let go inside the region",
         DragTestTrack::Straight,
         Calc::CursorPosition,
         openSnap,
         {{640, 260}, {640, 320}, {640, 380}, {640, 395}},
         0.999f,
         1.0f,
         0},
        {"straight, finger off the track's side follows its projection",
         DragTestTrack::Straight,
         Calc::CursorPosition,
         {},
         {{640, 260}, {700, 300}, {800, 335}},
         0.47f,
         0.53f,
         -1},
        {"straight, pushed by the finger's speed",
         DragTestTrack::Straight,
         Calc::DragVector,
         {},
         {{640, 260}, {640, 290}, {640, 320}, {640, 350}, {640, 380}},
         0.2f,
         1.0f,
         -1},
        {"straight, pushed down against the lower end",
         DragTestTrack::Straight,
         Calc::DragVector,
         {},
         {{640, 260}, {640, 230}, {640, 200}, {640, 170}},
         0.0f,
         0.0f,
         -1},
        {"curved, halfway round the arc",
         DragTestTrack::Curved,
         Calc::CursorPosition,
         {},
         DragTestArc(150, 0, 45, 9),
         0.47f,
         0.53f,
         -1},
        {"hinge, a quarter turn", DragTestTrack::Hinge, Calc::CursorPosition, notches,
         DragTestArc(100, 0, 90, 15), 0.3f, 0.367f, -1},
        {"hinge, let go near the middle notch", DragTestTrack::Hinge, Calc::CursorPosition, notches,
         DragTestArc(100, 0, 120, 15), 0.499f, 0.501f, 1},
        {"hinge, turned back past its start",
         DragTestTrack::Hinge,
         Calc::CursorPosition,
         {},
         DragTestArc(100, 0, -40, 10),
         0.0f,
         0.0f,
         -1},
        {"looping hinge, two turns and a quarter",
         DragTestTrack::HingeLoop,
         Calc::CursorPosition,
         {},
         DragTestArc(100, 0, 810, 10),
         2.22f,
         2.28f,
         -1},
    };
    for (const ScriptedDrag& drag : drags) {
        SCOPED_TRACE(drag.name);
        // One fixture serves every row, so events from the row before must be dropped first.
        snapEvents.clear();
        Tavo::Moveable_Drag* knob = Build(drag.track, drag.calculation, drag.snaps);
        DragAlong(drag.path);
        EXPECT_FALSE(knob->isHeld);
        // GetPositionAlong is compared, not trackValue, because it includes whole turns, which the
        // looping hinge row needs.
        EXPECT_GE(knob->GetPositionAlong(), drag.lowest);
        EXPECT_LE(knob->GetPositionAlong(), drag.highest);
        if (drag.snapReached < 0)
            EXPECT_TRUE(snapEvents.empty());
        else
            EXPECT_EQ(snapEvents, std::vector<int>{drag.snapReached});
        // Every row uses the names Knob and Track, so both go before the next build. A leftover
        // track could otherwise be the one that FindObject returns for the next row, and a
        // leftover knob could lie under the finger.
        Engine::World::Instance().DestroyImmediate(&knob->GetSceneObject());
        Engine::World::Instance().DestroyImmediate(Engine::World::Instance().FindObject("Track"));
        RunFrames(1);
    }
}

TEST_F(DragTracksTest, TheTrackPlacesTheObjectAndTheHingeTurnsIt) {
    Tavo::Moveable_Drag* straight =
        Build(DragTestTrack::Straight, Tavo::DragMovementCalculation::DragVector, {});
    // A speed of 0 places the object at once, so the position can be read without running frames.
    // Halfway is 0.75 of the 1.5 units above y = -1, hence -0.25.
    straight->AutoMoveAlongTrack(0.5f, 0.0f, false);
    const Engine::Vector3 at = straight->GetSceneObject().GetTransform().GetPosition();
    EXPECT_NEAR(at.x, 0.0f, 1e-4f);
    EXPECT_NEAR(at.y, -0.25f, 1e-4f);
    Engine::World::Instance().DestroyImmediate(&straight->GetSceneObject());
    // The dial's track is also called Track, so the straight one is removed before the next build.
    Engine::World::Instance().DestroyImmediate(Engine::World::Instance().FindObject("Track"));

    Tavo::Moveable_Drag* dial = Build(DragTestTrack::Hinge, Tavo::DragMovementCalculation::DragVector, {});
    dial->AutoMoveAlongTrack(1.0f / 3.0f, 0.0f, false);  // 90 degrees
    const Engine::Vector3 facing = dial->GetSceneObject().GetTransform().GetUp();
    // A quarter turn clockwise on screen: the dial's top now points right.
    EXPECT_NEAR(facing.x, 1.0f, 1e-3f);
    EXPECT_NEAR(facing.y, 0.0f, 1e-3f);
}

// Placing the lid turns it by 30 degrees, and its child either turns along with it or stays put,
// depending on retainOriginalTransform. Both settings must leave the lid itself upright at value
// 0.
TEST_F(DragTracksTest, RetainingTheOriginalTransformKeepsTheChildrenWhereTheyWereAuthored) {
    for (const bool retain : {false, true}) {
        SCOPED_TRACE(retain ? "retained" : "turned with the object");
        auto* hinge = Make<Tavo::DragTrack_Hinge>("Track", {0, 0, 0});
        hinge->maxAngle = 90.0f;
        Tavo::Moveable_Drag* lid = MakeDraggable("Lid", hinge, 0.5f);
        // Authored turned a little back past the hinge's start, which placing on the track undoes.
        lid->GetSceneObject().GetTransform().SetEulerAngles({0, 0, 30});
        Engine::SceneObject* label = Engine::World::Instance().CreateObject(
            "Label", lid->GetSceneObject().GetScene(), &lid->GetSceneObject());
        // This is a world position, set after the lid was turned, so the label starts directly
        // above the pivot whatever the lid's own angle is.
        label->GetTransform().SetPosition({0, 1, 0});
        // The flags must be set before the first frames run, since that is when the lid is placed
        // on its track.
        lid->retainOriginalTransform = retain;
        lid->setOnStart = false;
        RunFrames(2);
        const Engine::Vector3 at = label->GetTransform().GetPosition();
        EXPECT_NEAR(lid->trackValue, 0.0f, 1e-4f);
        EXPECT_NEAR(lid->GetSceneObject().GetTransform().GetUp().x, 0.0f, 1e-3f);
        if (retain) {
            EXPECT_NEAR(at.x, 0.0f, 1e-3f);
            EXPECT_NEAR(at.y, 1.0f, 1e-3f);
        } else {
            // Turning (0, 1) clockwise by 30 degrees gives (sin 30, cos 30), about (0.5, 0.87).
            EXPECT_NEAR(at.x, 0.5f, 1e-3f);  // turned back 30 degrees with the lid
        }
        Engine::World::Instance().DestroyImmediate(&lid->GetSceneObject());
        Engine::World::Instance().DestroyImmediate(&hinge->GetSceneObject());
    }
}

// Shows that overlapping regions are settled by the lowest position, not by the nearest point, the
// list order or the id.
TEST_F(DragTracksTest, OfTheRegionsHoldingTheValueTheLowestPointWinsAndAnOutsidePointNever) {
    Tavo::Moveable_Drag* knob =
        Build(DragTestTrack::Straight, Tavo::DragMovementCalculation::DragVector,
              {{0.9f, 0.05f, 7}, {0.6f, 0.25f, 3}, {0.4f, 0.25f, 5}, {0.45f, 0.25f, 6}});
    Tavo::DragTrack* track = knob->track.Get();
    // At 0.5 three regions hold the value: id 3 from 0.35 to 0.85, id 5 from 0.15 to 0.65 and id 6
    // from 0.2 to 0.7. The nearest point is 0.45, yet id 5 wins because 0.4 is lowest.
    knob->AutoMoveAlongTrack(0.5f, 0.0f, false);
    track->SnapToNearest(*knob);
    // Asserted, not just expected, because the next line reads the active move, which is
    // meaningful when there is one.
    ASSERT_TRUE(knob->HasAutoMove());
    EXPECT_EQ(knob->ActiveAutoMove().snapID, 5);
    // Ends the first snap so that the second check sees a move started from 0.75.
    knob->StopAutoMove(false);
    knob->AutoMoveAlongTrack(0.75f, 0.0f, false);  // only the 0.6 region (to 0.85) holds it
    track->SnapToNearest(*knob);
    EXPECT_EQ(knob->ActiveAutoMove().snapID, 3);
    // Point 7 covers 0.85 to 0.95, so 0.88 is inside and 0.8 is not.
    EXPECT_TRUE(track->IsWithinSnapRegion(0.88f, 7));
    EXPECT_FALSE(track->IsWithinSnapRegion(0.8f, 7));
    EXPECT_FALSE(track->IsWithinSnapRegion(0.5f, 42));  // no such point
}

// Moves to the same snap point three times. The second move still arrives at 1 but stays silent,
// because the event is armed again by letting go and not by leaving the point.
TEST_F(DragTracksTest, TheSnapEventIsRaisedOncePerRelease) {
    Tavo::Moveable_Drag* knob =
        Build(DragTestTrack::Straight, Tavo::DragMovementCalculation::DragVector, {{1.0f, 0.2f, 4}});
    // Refers into the track's own list, so that list must not be resized while this is in use.
    const Tavo::TrackSnapData& open = knob->track->allTrackSnapData[0];
    open.MoveTo(*knob, 100.0f);
    // Ninety frames are 1.5 seconds at 60 frames a second, ample for the move to arrive.
    RunFrames(90);
    EXPECT_EQ(snapEvents, std::vector<int>{4});
    EXPECT_FLOAT_EQ(knob->trackValue, 1.0f);

    knob->track->SetPositionAlong(0.85f, *knob);
    open.MoveTo(*knob, 100.0f);
    RunFrames(90);
    EXPECT_EQ(snapEvents.size(), 1u);  // no let-go in between
    EXPECT_FLOAT_EQ(knob->trackValue, 1.0f);

    // The let-go is the one difference from the silent move above, so the second event can be put
    // down to it.
    knob->LetGo(true);
    knob->track->SetPositionAlong(0.85f, *knob);
    open.MoveTo(*knob, 100.0f);
    RunFrames(90);
    EXPECT_EQ(snapEvents.size(), 2u);
}

TEST_F(DragTracksTest, AnAutomaticMoveClosesInOverTimeAndEndsExactlyAtItsTarget) {
    Tavo::Moveable_Drag* knob = Build(DragTestTrack::Straight, Tavo::DragMovementCalculation::DragVector, {});
    knob->AutoMoveAlongTrack(1.0f, 100.0f, true);
    RunFrames(6);  // 0.1 s
    // A tenth of a second in, the knob must have left the start without having arrived. This rules
    // out both a jump to the target and a move that never begins.
    EXPECT_GT(knob->trackValue, 0.2f);
    EXPECT_LT(knob->trackValue, 0.9f);
    EXPECT_TRUE(knob->IsAutoMoving(false));
    RunFrames(120);
    // The end is compared for float equality and the speed for exactly 0, so the move has to
    // finish on its target and not merely creep close to it.
    EXPECT_FLOAT_EQ(knob->trackValue, 1.0f);
    EXPECT_FALSE(knob->HasAutoMove());
    EXPECT_EQ(knob->trackSpeed, 0.0f);

    // A slower move is still on its way when the fast one had long arrived.
    knob->AutoMoveAlongTrack(0.0f, 10.0f, true);
    RunFrames(30);
    EXPECT_GT(knob->trackValue, 0.3f);
    EXPECT_TRUE(knob->HasAutoMove());
    // A speed of 0 or less places at once and cancels the move.
    knob->AutoMoveAlongTrack(0.25f, -1.0f, false);
    EXPECT_FALSE(knob->HasAutoMove());
    EXPECT_FLOAT_EQ(knob->trackValue, 0.25f);
}

TEST_F(DragTracksTest, AnAutomaticMoveStopsWhereItRunsIntoABlockingLayerButNotAtWhatItStartedIn) {
    Tavo::Moveable_Drag* knob = Build(DragTestTrack::Straight, Tavo::DragMovementCalculation::DragVector, {});
    Engine::SceneObject* wall =
        Engine::World::Instance().CreateObject("Wall", Engine::World::Instance().GetActiveScene());
    wall->GetTransform().SetPosition({0, 0, 0});  // 0.67 along the track; the knob's radius is 0.4
    // The wall's lower face is at y = -0.1, so a knob of radius 0.4 touches it with its centre at
    // -0.5. That is 0.5 / 1.5 = 0.33 along the track, which the limits 0.2 and 0.5 below enclose.
    wall->AddComponent<Engine::BoxCollider2D>()->SetSize({2, 0.2f});
    // The fourth argument is a mask of blocking layers; bit 0 is the wall's layer here.
    knob->AutoMoveAlongTrack(1.0f, 100.0f, true, 1u, -1);
    RunFrames(120);
    EXPECT_FALSE(knob->HasAutoMove());
    EXPECT_GT(knob->trackValue, 0.2f);
    EXPECT_LT(knob->trackValue, 0.5f);
    // Being stopped by the wall counts as one collision, however many frames pass afterwards.
    EXPECT_EQ(knob->numCollisions, 1);

    // Touching the wall already when it starts, the move goes on past it; another layer never
    // blocks.
    knob->AutoMoveAlongTrack(1.0f, 100.0f, true, 1u, -1);
    RunFrames(120);
    EXPECT_FLOAT_EQ(knob->trackValue, 1.0f);
    // Bit 8 leaves the wall out of the mask, so the knob passes back down through it from clear
    // space above.
    knob->AutoMoveAlongTrack(0.0f, 100.0f, true, 1u << 8, -1);
    RunFrames(120);
    EXPECT_FLOAT_EQ(knob->trackValue, 0.0f);
}

TEST_F(DragTracksTest, ABodyWithoutMassIsSkippedWithOneWarning) {
    Tavo::Moveable_Drag* knob = Build(DragTestTrack::Straight, Tavo::DragMovementCalculation::DragVector, {});
    // Set after Build, because the body comes with the draggable and has to exist first.
    knob->Body()->mass = 0.0f;
    knob->AutoMoveAlongTrack(1.0f, 100.0f, true);
    RunFrames(60);
    // The move is asked for but nothing moves: a force divided by zero mass would otherwise spread
    // infinities or NaN into the position.
    EXPECT_EQ(knob->trackValue, 0.0f);
    EXPECT_TRUE(std::isfinite(knob->GetSceneObject().GetTransform().GetPosition().y));
    // Sixty frames meet the same condition, so a count of 1 proves that the warning is not
    // repeated per frame.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "has no mass"), 1);
}

// Seen end on, both ends of the track fall on one screen point. There is then no length on screen
// to measure the finger against, and projecting onto it would divide by zero.
TEST_F(DragTracksTest, AStraightTrackSeenEndOnDoesNotMoveTheObjectAndWarnsOnce) {
    auto* track = Make<Tavo::DragTrack_Straight>("Track", {0, 0, 0});
    track->GetSceneObject().GetTransform().SetEulerAngles({90, 0, 0});  // its up points into the screen
    track->dragMovementCalculation = Tavo::DragMovementCalculation::CursorPosition;
    Tavo::Moveable_Drag* knob = MakeDraggable("Knob", track);
    RunFrames(2);
    DragAlong({{640, 360}, {660, 380}, {700, 400}, {720, 420}}, 10, 10);
    EXPECT_EQ(knob->trackValue, 0.0f);
    const Engine::Vector3 at = knob->GetSceneObject().GetTransform().GetPosition();
    // A NaN would slip through many comparisons, so the position is checked for finite values
    // outright.
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "cannot be read on screen"), 1);
}

// A turning force works through a lever, the distance from the centre to the grab point scaled by
// the rotation factor. Either one being zero leaves no lever, so both are tried.
TEST_F(DragTracksTest, ATurningDragWithoutALeverDoesNotTurnAndWarnsOnce) {
    struct LeverCase {
        const char* name;
        Engine::Vector3 grab;
        float rotationFactor;
    };
    const LeverCase cases[] = {{"grabbed at the centre", {0, 0, 0}, 1.0f},
                               {"rotation factor 0", {0.5f, 0, 0}, 0.0f}};
    for (const LeverCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a track the draggable is governed by its drag mode alone.
        Tavo::Moveable_Drag* knob = MakeDraggable("Spinner", nullptr);
        knob->dragMode = Tavo::DragMode::RotateOnly;
        knob->rotationFactor = c.rotationFactor;
        RunFrames(2);
        knob->Grab(c.grab);
        knob->ApplyDragForce({0, 500, 0}, {640, 400}, 10.0f);
        // The second push repeats the fault on purpose: the count of 1 below shows that it is
        // reported just once.
        knob->ApplyDragForce({0, 500, 0}, {640, 400}, 10.0f);
        RunFrames(10);
        const Engine::Quaternion turn = knob->GetSceneObject().GetTransform().GetRotation();
        EXPECT_TRUE(std::isfinite(turn.w) && std::isfinite(turn.z));
        EXPECT_NEAR(Engine::Quaternion::Angle(turn, Engine::Quaternion::Identity()), 0.0f, 1e-3f);
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "cannot be turned"), 1);
        Engine::World::Instance().DestroyImmediate(&knob->GetSceneObject());
        // Clears the count, so the next case must raise its own warning to pass.
        log.Clear();
    }
    // With a lever, a push up on the right-hand side turns it anticlockwise.
    Tavo::Moveable_Drag* knob = MakeDraggable("Spinner", nullptr);
    knob->dragMode = Tavo::DragMode::RotateOnly;
    RunFrames(2);
    // Half a unit right of the centre matches the finger at x 690, which is 50 pixels right of
    // 640.
    knob->Grab({0.5f, 0, 0});
    for (int i = 0; i < 5; ++i)
        knob->ApplyDragForce({0, 200, 0}, {690, 360}, 10.0f);
    RunFrames(10);
    // An anticlockwise turn tips the top to the left, so the x of its up direction goes negative.
    EXPECT_LT(knob->GetSceneObject().GetTransform().GetUp().x, -0.05f);
}

TEST_F(DragTracksTest, BadTracksAndDraggablesAreReportedAndLeftWhereTheyAre) {
    // A track without ends.
    auto* flat = Make<Tavo::DragTrack_Straight>("Flat", {0, 0, 0});
    // With no length the two ends coincide, and a position between them has no meaning.
    flat->maxDistance = 0.0f;
    Tavo::Moveable_Drag* stuck = MakeDraggable("Stuck", flat);
    // Puts the object away from the track, so that any attempt to place it there would show in its
    // position.
    stuck->GetSceneObject().GetTransform().SetPosition({1, 1, 0});
    RunFrames(2);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "has no ends"), 1);
    // The unusable track is not connected at all, which is why the later move reports that no
    // track has been assigned instead of failing on the track.
    EXPECT_EQ(stuck->ConnectedTrack(), nullptr);
    EXPECT_NEAR(stuck->GetSceneObject().GetTransform().GetPosition().x, 1.0f, 1e-5f);
    stuck->AutoMoveAlongTrack(0.5f, 0.0f, false);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "no track has been assigned"), 1);
    EXPECT_NEAR(stuck->GetSceneObject().GetTransform().GetPosition().y, 1.0f, 1e-5f);

    // A snap point outside the track.
    auto* rail = Make<Tavo::DragTrack_Straight>("Rail", {0, -1, 0});
    rail->doSnapping = true;
    // The region runs from 0.9 to 2.1 and so reaches onto the track, though its point at 1.5 does
    // not. At 0.95 the knob is inside the region and must still not be drawn towards it.
    rail->allTrackSnapData = {{1.5f, 0.6f, 0}};
    Tavo::Moveable_Drag* knob = MakeDraggable("Knob", rail);
    RunFrames(2);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "outside the track"), 1);
    knob->AutoMoveAlongTrack(0.95f, 0.0f, false);
    rail->SnapToNearest(*knob);
    EXPECT_FALSE(knob->HasAutoMove());

    // A draggable without a collider cannot be grabbed.
    auto* shelf = Make<Tavo::DragTrack_Straight>("Shelf", {3, -1, 0});
    Tavo::Moveable_Drag* loose = MakeDraggable("Loose", shelf);
    // Removed before the first frames run, so the draggable starts up without a collider and the
    // warning can be raised then.
    Engine::World::Instance().DestroyImmediate(loose->GetComponent<Engine::CircleCollider2D>());
    RunFrames(2);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "has no collider"), 1);
    // Pixel (940, 260) is world (3, -1), the shelf's lower end, so the finger goes down right
    // where the object lies and misses it for want of a collider alone.
    DragAlong({{940, 260}, {940, 320}, {940, 380}}, 10, 10);
    EXPECT_EQ(loose->trackValue, 0.0f);
}

TEST_F(DragTracksTest, SlidingPlaysTheSlideSoundAndHittingTheEndTheCollisionSoundOnce) {
    auto slide = Engine::AudioClip::FromSamples(std::vector<float>(48000, 0.0f), 1, 48000, "Slide");
    // Five seconds long, so it is still sounding after the thirty frames of pushing below, which
    // take half a second. The samples are silent, since just the playing state is checked.
    auto bump = Engine::AudioClip::FromSamples(std::vector<float>(48000 * 5, 0.0f), 1, 48000, "Bump");
    auto* track = Make<Tavo::DragTrack_Straight>("Track", {0, -1, 0});
    track->maxDistance = 1.5f;
    Tavo::Moveable_Drag* knob = MakeDraggable("Knob", track);
    // Start-up playback is off, so the knob's own channel sounds because of a collision and not
    // because it was created.
    knob->GetSceneObject().AddComponent<Engine::AudioChannel>()->playOnStart = false;
    auto* own = knob->GetSceneObject().AddComponent<Tavo::Sound>();
    knob->moveSoundClip.Set(slide.get());
    knob->collideSoundClip.Set(bump.get());
    RunFrames(2);
    // The slide sound has a scene object of its own, apart from the knob's channel, so sliding and
    // hitting an end can sound together.
    ASSERT_NE(knob->MoveSound(), nullptr);
    EXPECT_EQ(knob->MoveSound()->GetSceneObject().GetName(), "Knob (Move sound)");

    // The target stops short of the end at 1, so this slide must not count as a collision.
    knob->AutoMoveAlongTrack(0.9f, 40.0f, true);
    bool slid = false;
    for (int i = 0; i < 20 && knob->HasAutoMove(); ++i) {
        RunFrames(1);
        // Remembers whether the slide was heard in some frame, since it may have gone quiet again
        // by the time the move ends.
        slid = slid || knob->MoveSound()->IsPlaying();
    }
    EXPECT_TRUE(slid);
    EXPECT_EQ(knob->numCollisions, 0);
    // Grabbed (which ends the automatic move) and pushed hard up into the upper end.
    knob->Grab({0, 0, 0});
    EXPECT_FALSE(knob->HasAutoMove());
    for (int i = 0; i < 30; ++i) {
        knob->ApplyDragForce({0, 2000, 0}, {640, 400}, 10.0f);
        RunFrames(1);
    }
    EXPECT_FLOAT_EQ(knob->trackValue, 1.0f);
    // The knob is pressed against the end for many frames, yet the hit counts once. Counting each
    // frame would restart the bump sound over and over.
    EXPECT_EQ(knob->numCollisions, 1);
    EXPECT_TRUE(own->IsPlaying(bump.get()));
    knob->LetGo(true);
    RunFrames(120);
    // Two seconds after the release the knob is at rest, and the slide sound must have ended with
    // the motion.
    EXPECT_FALSE(knob->MoveSound()->IsPlaying());
}

TEST_F(DragTracksTest, APlaneDragFollowsTheFingerAndNeedsItsPlaneWhenAlignedToOne) {
    Tavo::Moveable_Drag* crate = MakeDraggable("Crate", nullptr);
    crate->dragMode = Tavo::DragMode::MoveAlongPlane;
    RunFrames(2);
    DragAlong({{640, 360}, {660, 370}, {680, 380}, {700, 390}, {720, 400}}, 5, 300);  // to rest
    const Engine::Vector3 moved = crate->GetSceneObject().GetTransform().GetPosition();
    EXPECT_GT(moved.x, 0.2f);
    EXPECT_GT(moved.y, 0.1f);
    // The path covers 80 pixels right and 40 up, so the crate should have gone further across than
    // up.
    EXPECT_GT(moved.x, moved.y);  // the way the finger went

    crate->alignMovement = Tavo::AlignDragMovement::AlignToPlane;
    // Converts the crate's resting place back to pixels at 100 per unit, so the second drag really
    // presses on it. A miss would leave it still for the wrong reason.
    const Engine::Vector2 at(640 + moved.x * 100, 360 + moved.y * 100);
    DragAlong({at, {at.x + 30, at.y}, {at.x + 60, at.y}}, 5, 30);
    // Aligned to a plane but given none, the crate must stay where it was, and the drag's many
    // frames raise a single warning.
    EXPECT_NEAR(crate->GetSceneObject().GetTransform().GetPosition().x, moved.x, 1e-4f);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "No alignment plane assigned to Crate"), 1);
}

TEST_F(DragTracksTest, APickUpIsLiftedCarriedAndThrownOnlyWhenThrowingIsAllowed) {
    struct ThrowCase {
        bool allowThrow;
        bool keepsMoving;
    };
    // Both cases make the same swipe, so whether the box keeps moving comes down to allowThrow
    // alone.
    for (const ThrowCase c : {ThrowCase{false, false}, ThrowCase{true, true}}) {
        SCOPED_TRACE(c.allowThrow ? "thrown" : "dropped");
        Engine::SceneObject* object =
            Engine::World::Instance().CreateObject("Box", Engine::World::Instance().GetActiveScene());
        object->AddComponent<Engine::CircleCollider2D>()->SetRadius(0.4f);
        object->AddComponent<Tavo::DragBody>();
        auto* box = object->AddComponent<Tavo::Moveable_PickUp>();
        box->allowThrow = c.allowThrow;
        RunFrames(2);
        const std::vector<Engine::InputEvent> down{Engine::InputEvents::TouchDown{0, {640, 360}}};
        GetRuntime().QueueInput(down);
        RunFrames(2);
        EXPECT_TRUE(box->isHeld);
        // Picking up lifts the box by 0.05 units. The finger then moves at y 365, which is 5
        // pixels or 0.05 units above the centre, so the swipe stays level with it.
        EXPECT_NEAR(object->GetTransform().GetPosition().y, 0.05f, 1e-4f);
        // Six moves of 20 pixels, one a frame, carry the finger 0.2 units per frame, so it is
        // still moving fast when it lets go.
        for (float x = 660; x <= 760; x += 20) {
            const std::vector<Engine::InputEvent> move{Engine::InputEvents::TouchMove{0, {x, 365}}};
            GetRuntime().QueueInput(move);
            RunFrames(1);
        }
        const std::vector<Engine::InputEvent> up{Engine::InputEvents::TouchUp{0, {760, 365}}};
        GetRuntime().QueueInput(up);
        RunFrames(1);
        EXPECT_FALSE(box->isHeld);
        const float releasedAt = object->GetTransform().GetPosition().x;
        EXPECT_GT(releasedAt, 0.1f);
        RunFrames(10);
        // One comparison serves both cases: a thrown box must travel on by more than 0.01 units in
        // ten frames, and a dropped one must not.
        EXPECT_EQ(object->GetTransform().GetPosition().x > releasedAt + 0.01f, c.keepsMoving);
        Engine::World::Instance().DestroyImmediate(object);
    }
}

TEST_F(DragTracksTest, TheDropListRunsOnReleaseWithTheObjectAsItsParameterUnlessTurnedOff) {
    const Engine::LogLevel previous = Engine::Log::MinimumLevel();
    // The comment action writes at Info level, so the threshold is lowered for its text to be
    // counted. The level is shared by the whole program and is put back at the end.
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Info);
    Tavo::Moveable_Drag* knob =
        Build(DragTestTrack::Straight, Tavo::DragMovementCalculation::CursorPosition, {});
    Engine::SceneObject* holder =
        Engine::World::Instance().CreateObject("Dropped", Engine::World::Instance().GetActiveScene());
    auto* list = holder->AddComponent<Tavo::Interaction>();
    list->actionListType = Tavo::ActionListType::RunInBackground;
    list->useParameters = true;
    // The parameter's id of 0 has to match dropParameterID below; that is how the dropped object
    // finds its way into the list.
    list->parameters = {Tavo::ActionParameter(0)};
    auto comment = std::make_shared<Tavo::ActionComment>();
    comment->commentText = "The knob was let go.";
    list->actions = {comment};
    knob->interactionOnDrop = list;
    knob->dropParameterID = 0;

    DragAlong({{640, 260}, {640, 300}}, 5, 5);
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "The knob was let go."), 1);
    const Tavo::ActionParameter* parameter = list->GetParameter(0);
    ASSERT_NE(parameter, nullptr);
    // Compared by address, so it must be this very object and not one like it.
    EXPECT_EQ(parameter->sceneObjectValue.Get(), &knob->GetSceneObject());

    knob->TurnOff();
    // The count covers the whole test, so staying at 1 means that this second release did not run
    // the list.
    knob->LetGo(false);
    RunFrames(2);
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "The knob was let go."), 1);
    Engine::Log::SetMinimumLevel(previous);
}

TEST_F(DragTracksTest, GrabbingWhileAnObjectIsHeldLetsGoOfItInstead) {
    Tavo::Moveable_Drag* knob = Build(DragTestTrack::Straight, Tavo::DragMovementCalculation::DragVector, {});
    auto* input = Tavo::KickStarter::playerInput<Tavo::PlayerInput>();
    ASSERT_NE(input, nullptr);
    int drops = 0;
    // The handler refers to a local counter, whose address also serves as the key. It must be
    // unsubscribed before the function returns.
    Tavo::EventManager::OnDropMoveable.Subscribe(Tavo::SubscriberKey(&drops),
                                                 [&drops](Tavo::DragBase*) { ++drops; });
    bool canDrag = true;
    // The knob rests at the track's lower end, y = -1, which is pixel 260. The flag goes in true
    // and comes back false once the grab has taken hold of something.
    input->dragHold.Grab({640, 260}, canDrag);
    EXPECT_TRUE(input->IsDragObjectHeld(knob));
    EXPECT_TRUE(knob->isHeld);
    EXPECT_FALSE(canDrag);
    // Reset so that the second call starts from the same input as the first and differs only in an
    // object being held already.
    canDrag = true;
    input->dragHold.Grab({640, 260}, canDrag);
    EXPECT_FALSE(input->dragHold.IsHeld());
    EXPECT_FALSE(knob->isHeld);
    EXPECT_EQ(drops, 1);
    // With nothing held, asking about a null object must answer no, and not match the empty hold.
    EXPECT_FALSE(input->IsDragObjectHeld(nullptr));
    Tavo::EventManager::OnDropMoveable.Unsubscribe(Tavo::SubscriberKey(&drops));
}

}  // namespace
}  // namespace TavoTest
