// The main camera's share of a saved game: the attached camera, the last gameplay cameras, a running
// shake and a split screen come back from the player record.

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/ScopedLogCapture.h"
#include "engine/render/Camera.h"
#include "tavo/kernel/ConstantID.h"
#include "tavo/save/PlayerData.h"
#include "tests/tavo/camera/CameraFixture.h"

namespace TavoTest {
namespace {

using CameraSaveTest = CameraFixture;

// The split, the shake and the attached camera are all changed between SaveData and LoadData, so
// whatever the checks find afterwards has come from the record and not from leftover state.
TEST_F(CameraSaveTest, TheRecordBringsBackCamerasShakeAndSplit) {
    Tavo::GameCamera2D& hall = MakeCamera("HallCam", 2.0f, 0.0f, 601);
    Tavo::GameCamera2D& close = MakeCamera("CloseCam", 6.0f, 1.0f, 602);
    Main().SetGameCamera(&hall);
    Main().SetGameCamera(&close);
    Main().Shake(1.5f, 4.0f, Tavo::CameraShakeEffect::Translate);
    Main().SetSplitScreen(&close, &hall, Tavo::CameraSplitOrientation::Vertical, true, 0.6f, 0.4f);

    Tavo::PlayerData record;
    Main().SaveData(record);
    EXPECT_EQ(record.gameCamera, 602);
    EXPECT_FLOAT_EQ(record.mainCameraLocX, 6.0f);
    EXPECT_TRUE(record.isSplitScreen);
    EXPECT_TRUE(record.splitIsVertical);
    // The split's ID is that of the second camera handed to SetSplitScreen, HallCam with 601,
    // while gameCamera holds the attached CloseCam with 602.
    EXPECT_EQ(record.splitCameraID, 601);

    Main().RemoveSplitScreen();
    Main().StopShaking();
    Main().SetGameCamera(&hall);
    Main().LoadData(record, true);
    EXPECT_EQ(Main().attachedCamera.Get(), &close);
    EXPECT_TRUE(Main().IsShaking());
    EXPECT_EQ(Main().shakeEffect, Tavo::CameraShakeEffect::Translate);
    EXPECT_TRUE(Main().isSplitScreen);
    EXPECT_FLOAT_EQ(Main().GetCamera()->rect.width, 0.6f);
    Step();
    // The restored shake still runs during this frame and may displace the view, so x is compared
    // with a tolerance of a whole unit.
    EXPECT_NEAR(Main().GetTransform().GetPosition().x, 6.0f, 1.0f);
}

// The warning does not abort the save: the ID 603 and the position 3 are written to the record all
// the same.
TEST_F(CameraSaveTest, ACameraOutsideTheActiveSceneIsWarnedOfAndStillSaved) {
    Engine::World& world = Engine::World::Instance();
    // Passing the survivors scene places the object outside the active one, which is the condition
    // SaveData warns about.
    Engine::SceneObject* object = world.CreateObject("Elsewhere", &world.GetSurvivorsScene());
    object->GetTransform().SetPosition({3.0f, 0.0f, -10.0f});
    object->AddComponent<Tavo::ConstantID>()->constantID = 603;
    Tavo::GameCamera2D& elsewhere = *object->AddComponent<Tavo::GameCamera2D>();
    Main().SetGameCamera(&elsewhere);
    Engine::ScopedLogCapture log;
    Tavo::PlayerData record;
    Main().SaveData(record);
    EXPECT_TRUE(log.Contains("Cannot save the active camera 'Elsewhere' as it is not in the active scene."));
    EXPECT_EQ(record.gameCamera, 603);
    EXPECT_FLOAT_EQ(record.mainCameraLocX, 3.0f);
}

// No camera made here carries the ID 999, so the lookup finds nothing. The load then has to leave
// attachedCamera null and carry on.
TEST_F(CameraSaveTest, ACameraThatIsGoneLeavesTheViewUnattached) {
    Tavo::PlayerData record;
    record.gameCamera = 999;
    Main().LoadData(record, true);
    EXPECT_EQ(Main().attachedCamera.Get(), nullptr);
}

}  // namespace
}  // namespace TavoTest
