// ActionTeleport on the player: snapping the followed camera, and walking on after the jump.

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "tavo/actions/library/object/ActionTeleport.h"
#include "tavo/characters/Player.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/navigation/Paths.h"
#include "tests/tavo/camera/CameraFixture.h"

namespace TavoTest {
namespace {

// Each test teleports the player to a marker at x = 20 and checks what came along with it: the
// camera or the unfinished walk. Teleport() fills in the shared action, the test then sets the
// option it is about, and RunTeleport() resolves the values and runs it, in that order.
class TeleportCameraTest : public CameraFixture {
protected:
    void SetUp() override {
        CameraFixture::SetUp();
        Engine::SceneObject* object = Engine::World::Instance().CreateObject("Walker");
        object->AddComponent<Tavo::Paths>();
        player_ = object->AddComponent<Tavo::Player>();
        spot_ = &MakeTarget("Spot", 20.0f);
        RunFrames(2);
        // The action finds its player through this registration, because isPlayer is set instead
        // of an object. TearDown clears it again so that it does not outlast the test.
        Tavo::KickStarter::SetPlayer(player_);
    }
    void TearDown() override {
        Tavo::KickStarter::SetPlayer(nullptr);
        CameraFixture::TearDown();
    }
    Tavo::ActionTeleport& Teleport() {
        action_.isPlayer = true;
        action_.teleporter.object = spot_;
        return action_;
    }
    void RunTeleport() {
        action_.AssignValues(nullptr);
        action_.Run();
    }

    Tavo::Player* player_ = nullptr;
    Engine::SceneObject* spot_ = nullptr;
    Tavo::ActionTeleport action_;
};

TEST_F(TeleportCameraTest, SnapCameraPutsTheFollowingCameraOnThePlayerAtOnce) {
    ASSERT_EQ(Tavo::KickStarter::player<Tavo::Player>(), player_);
    for (const bool snap : {true, false}) {
        player_->GetTransform().SetPosition({0, 0, 0});
        Tavo::GameCamera2D& camera = MakeCamera(snap ? "Snapping" : "Lagging", 0.0f);
        camera.lockHorizontal = false;
        camera.dampSpeed = 0.9f;
        camera.target = &player_->GetSceneObject();
        Main().SetGameCamera(&camera, 0.0f);
        Step();
        Teleport().snapCamera = snap;
        RunTeleport();
        // No frame is stepped between the teleport and this read, so only the snap itself can have
        // moved the camera.
        const float x = camera.GetTransform().GetPosition().x;
        if (snap) {
            EXPECT_FLOAT_EQ(x, 20.0f);
        } else {
            EXPECT_LT(x, 1.0f) << "without snapping the damped camera has not moved yet";
        }
    }
}

TEST_F(TeleportCameraTest, RecalculatingKeepsAWalkingPlayerOnItsWayToTheSameDestination) {
    for (const bool recalculate : {true, false}) {
        player_->GetTransform().SetPosition({-5, 0, 0});
        // The walk from -5 to 30 passes the marker at 20, so after the jump there are still 10
        // units left to go.
        player_->MoveToPoint({30, 0, 0}, false, true);
        Step();
        ASSERT_TRUE(player_->IsPathfinding());
        Teleport().recalculateActivePathFind = recalculate;
        RunTeleport();
        EXPECT_FLOAT_EQ(player_->GetTransform().GetPosition().x, 20.0f);
        EXPECT_EQ(player_->IsPathfinding(), recalculate);
        if (recalculate) {
            // The final target must still be 30, not the marker the player was put on.
            EXPECT_FLOAT_EQ(player_->GetTargetPosition(true).x, 30.0f);
        }
    }
}

}  // namespace
}  // namespace TavoTest
