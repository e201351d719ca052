// The two-dimensional follow camera (free zone, limits at the edges, damping, snapping), the drag
// camera's limited axis, the damper, and parallax layers.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/ScopedLogCapture.h"
#include "tavo/camera/FloatLerp.h"
#include "tavo/camera/GameCamera2DDrag.h"
#include "tavo/camera/Parallax2D.h"
#include "tavo/characters/Char.h"
#include "tests/tavo/camera/CameraFixture.h"

namespace TavoTest {
namespace {

class GameCamera2DTest : public CameraFixture {
protected:
    // Builds on the locked camera from MakeCamera and frees the horizontal axis, leaving the
    // vertical one locked. A dampSpeed of 0 makes the camera reach its goal within one frame, so
    // tests can check exact positions after a single Step. It is attached as well, so MainX()
    // shows its view.
    Tavo::GameCamera2D& Follower(Engine::SceneObject& target) {
        Tavo::GameCamera2D& camera = MakeCamera("Follow", 0.0f);
        camera.lockHorizontal = false;
        camera.dampSpeed = 0.0f;
        camera.target = &target;
        Main().SetGameCamera(&camera);
        return camera;
    }
    static void MoveTo(Engine::SceneObject& object, float x) {
        object.GetTransform().SetPosition({x, 0.0f, 0.0f});
    }
    static float XOf(const Tavo::GameCamera2D& camera) { return camera.GetTransform().GetPosition().x; }
};

// With a freedom of 2 a target at 1.5 is still inside the zone and nothing moves. At 3 it is 1
// beyond the edge, so the camera moves by 3 - 2 = 1, just enough to put the target back on the
// edge.
TEST_F(GameCamera2DTest, TheCameraStaysWhileTheTargetIsInsideTheFreeZone) {
    Engine::SceneObject& walker = MakeTarget("Walker", 0.0f);
    Tavo::GameCamera2D& camera = Follower(walker);
    camera.freedom = {2.0f, 0.0f};
    MoveTo(walker, 1.5f);
    Step();
    EXPECT_FLOAT_EQ(XOf(camera), 0.0f);
    MoveTo(walker, 3.0f);
    Step();
    EXPECT_FLOAT_EQ(camera.GetDesiredOffset().x, 1.0f);
    EXPECT_FLOAT_EQ(XOf(camera), 1.0f);
    EXPECT_NEAR(MainX(), 1.0f, 1e-4f) << "the main camera shows the game camera's view";
}

// The cases share one camera, each starting where the last one left it. A target at 20 is held to
// 5 and one at -20 to -5, while 4 lies within the limits and is followed exactly; -5 checks the
// limit itself.
TEST_F(GameCamera2DTest, LimitsHoldTheCameraAtTheRoomsEdges) {
    Engine::SceneObject& walker = MakeTarget("Walker", 0.0f);
    Tavo::GameCamera2D& camera = Follower(walker);
    camera.limitHorizontal = true;
    camera.constrainHorizontal = {5.0f, -5.0f};  // either order
    for (const auto& [x, expected] :
         std::vector<std::pair<float, float>>{{20, 5}, {4, 4}, {-20, -5}, {-5, -5}}) {
        MoveTo(walker, x);
        Step();
        EXPECT_FLOAT_EQ(XOf(camera), expected) << "target at " << x;
    }
}

// The offset of 2 is larger than the free zone of 1. If the zone were measured from the shifted
// position, the standing target would look out of bounds and the camera would creep on from frame
// to frame. Ten frames must therefore end at exactly 2.
TEST_F(GameCamera2DTest, AfterOffsetDoesNotPileUpWhileTheTargetStands) {
    Engine::SceneObject& walker = MakeTarget("Walker", 0.0f);
    Tavo::GameCamera2D& camera = Follower(walker);
    camera.freedom = {1.0f, 0.0f};
    camera.afterOffset = {2.0f, 0.0f};
    RunFrames(10, 0.1);
    EXPECT_FLOAT_EQ(XOf(camera), 2.0f);
}

// The journey should take 2 / 0.9 = 2.22 s. After 1.1 s, just under half of that, steady motion
// would be at about 4.95, so being past 5 also shows that the easing runs ahead of it. After 23
// frames, or 2.3 s, the camera must have arrived exactly.
TEST_F(GameCamera2DTest, DampingTakesTwoOverTheSpeedSeconds) {
    Engine::SceneObject& walker = MakeTarget("Walker", 0.0f);
    Tavo::GameCamera2D& camera = Follower(walker);
    camera.dampSpeed = 0.9f;
    Step();  // started where the walker stands
    MoveTo(walker, 10.0f);
    RunFrames(11, 0.1);
    EXPECT_GT(XOf(camera), 5.0f);
    EXPECT_LT(XOf(camera), 10.0f);
    RunFrames(12, 0.1);
    EXPECT_FLOAT_EQ(XOf(camera), 10.0f) << "after 2 / 0.9 s";

    Tavo::LerpUtils::FloatLerp damper;
    // Linear motion makes the sums easy to follow: a speed of 1 means 2 s for the way, so one
    // second brings 0 to 5 and the next brings 5 to 10. The damper keeps state between the calls,
    // so both go to the same object.
    damper.linearMotion = true;
    EXPECT_FLOAT_EQ(damper.Update(0.0f, 10.0f, 1.0f, 1.0f), 5.0f);
    EXPECT_FLOAT_EQ(damper.Update(5.0f, 10.0f, 1.0f, 1.0f), 10.0f);
}

// An influence of 2 multiplies the look direction: looking along x = 1 puts the camera 2 to the
// right of the walker, and -1 puts it 2 to the left, although the walker stays at 0.
TEST_F(GameCamera2DTest, DirectionInfluenceLeadsTheWayACharacterLooks) {
    // The walker's transform keeps facing into the screen: only its look direction turns.
    Engine::SceneObject& walker = MakeTarget("Looker", 0.0f);
    auto* character = walker.AddComponent<Tavo::Char>();
    Tavo::GameCamera2D& camera = Follower(walker);
    camera.directionInfluence = {2.0f, 0.0f};
    for (const auto& [lookX, expected] : std::vector<std::pair<float, float>>{{1, 2}, {-1, -2}}) {
        character->SetLookDirection({lookX, 0.0f}, true);
        Step();
        EXPECT_NEAR(XOf(camera), expected, 1e-4f) << "looking along x " << lookX;
    }
}

TEST_F(GameCamera2DTest, SnappingRoundsTheAppliedOffsetToTheUnit) {
    Engine::SceneObject& walker = MakeTarget("Walker", 0.0f);
    Tavo::GameCamera2D& camera = Follower(walker);
    camera.doSnapping = true;
    struct SnapCase {
        float unit;
        float target;
        float shown;
    };
    for (const SnapCase& c :
         std::vector<SnapCase>{{1.0f, 2.5f, 2.0f}, {1.0f, 3.5f, 4.0f}, {0.1f, 0.26f, 0.3f}}) {
        camera.unitSnap = c.unit;
        MoveTo(walker, c.target);
        Step();
        EXPECT_NEAR(XOf(camera), c.shown, 1e-5f) << c.unit << " " << c.target;
    }
    // A unit of 0 cannot be divided by, so the offset is applied as it is. Over three frames the
    // warning may appear once at most; its absence is accepted too.
    Engine::ScopedLogCapture log;
    camera.unitSnap = 0.0f;
    MoveTo(walker, 1.23f);
    RunFrames(3, 0.1);
    EXPECT_NEAR(XOf(camera), 1.23f, 1e-5f) << "a unit of 0 applies the offset unsnapped";
    EXPECT_LE(log.Count(Engine::LogLevel::Warning, "unitSnap of 0"), 1);
}

// The target stays assigned and moves away, so it is the locks that must keep the camera at 0.
TEST_F(GameCamera2DTest, BothAxesLockedKeepThePosition) {
    Engine::SceneObject& walker = MakeTarget("Walker", 0.0f);
    Tavo::GameCamera2D& camera = Follower(walker);
    camera.lockHorizontal = true;
    MoveTo(walker, 7.0f);
    RunFrames(3, 0.1);
    EXPECT_FLOAT_EQ(XOf(camera), 0.0f);
}

// The drag pushes x towards the upper bound for 400 steps of 0.05 s. Beyond 2.5 no step may be
// longer than the one before, apart from a rounding allowance of 1e-6, and x must not exceed 3 at
// any step.
TEST_F(GameCamera2DTest, ALimitedDragAxisSlowsNearItsBoundAndNeverPassesIt) {
    Engine::SceneObject* object = Engine::World::Instance().CreateObject("Drag");
    auto* drag = object->AddComponent<Tavo::GameCamera2DDrag>();
    drag->xLock = Tavo::RotationLock::Limited;
    drag->yLock = Tavo::RotationLock::Locked;
    drag->minX = -3.0f;
    drag->maxX = 3.0f;
    drag->invertX = true;
    float previous = 0.0f;
    // Starts far above any real step, so the first comparison cannot fail for want of an earlier
    // step.
    float lastStep = 1e9f;
    for (int i = 0; i < 400; ++i) {
        drag->Step({2000.0f, 0.0f}, 0.05f);
        const float x = drag->GetPosition().x;
        EXPECT_LE(x, 3.0f);
        if (x > 2.5f) {
            EXPECT_LE(x - previous, lastStep + 1e-6f) << "slows down near the bound";
        }
        lastStep = x - previous;
        previous = x;
    }
    // Makes sure the slowing zone was reached; otherwise the check inside the loop would never
    // have run and the test would pass without proving anything.
    EXPECT_GT(previous, 2.5f);
}

// The camera follows the walker from 0 to 4, and a depth of 0.5 passes half of that on to the
// layer: 1 + 4 * 0.5 = 3. Its starting x of 1 is kept as the base, not replaced.
TEST_F(GameCamera2DTest, AParallaxLayerScrollsByItsDepth) {
    Engine::SceneObject& walker = MakeTarget("Walker", 0.0f);
    Follower(walker);
    Engine::SceneObject* layer = Engine::World::Instance().CreateObject("Far");
    layer->GetTransform().SetPosition({1.0f, 2.0f, 5.0f});
    auto* parallax = layer->AddComponent<Tavo::Parallax2D>();
    parallax->xScroll = true;
    parallax->depth = 0.5f;
    MoveTo(walker, 4.0f);
    Step();
    EXPECT_FLOAT_EQ(layer->GetTransform().GetPosition().x, 3.0f);
    EXPECT_FLOAT_EQ(layer->GetTransform().GetPosition().y, 2.0f) << "no vertical scrolling";
}

}  // namespace
}  // namespace TavoTest
