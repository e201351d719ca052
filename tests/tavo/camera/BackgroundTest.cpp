// Background images and the background camera: the registry, the layer the camera draws, and the
// warning for an image that camera will never draw.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/log/ScopedLogCapture.h"
#include "engine/render/Camera.h"
#include "engine/scene/ContentStore.h"
#include "engine/scene/Project.h"
#include "tavo/camera/BackgroundCamera.h"
#include "tavo/camera/BackgroundImage.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/Resources.h"
#include "tavo/kernel/StateHandler.h"
#include "tests/tavo/camera/CameraFixture.h"

namespace TavoTest {
namespace {

class BackgroundTest : public CameraFixture {
protected:
    // The index is looked up by name in the project. A negative result would mean there is no such
    // layer, which the first test rules out before using it.
    static int BackgroundLayer() { return Tavo::ResourceStore()->GetProject().LayerIndex("BackgroundImage"); }
};

TEST_F(BackgroundTest, AnImageIsListedWhileEnabledAndWarnsWhenOffTheBackgroundLayer) {
    ASSERT_GE(BackgroundLayer(), 0);
    Engine::ScopedLogCapture log;
    Engine::SceneObject* wall = Engine::World::Instance().CreateObject("Wall");
    // The layer is set before the component is added, because the check that logs the warning runs
    // as the image joins the scene, with no frame in between.
    wall->SetLayer(BackgroundLayer());
    auto* onLayer = wall->AddComponent<Tavo::BackgroundImage>();
    Engine::SceneObject* poster = Engine::World::Instance().CreateObject("Poster");
    auto* offLayer = poster->AddComponent<Tavo::BackgroundImage>();

    auto& images = Tavo::KickStarter::stateHandler()->BackgroundImages();
    EXPECT_TRUE(images.Contains(onLayer));
    // Being on the wrong layer brings only a warning; the image is still registered.
    EXPECT_TRUE(images.Contains(offLayer));
    EXPECT_TRUE(onLayer->IsOnBackgroundLayer());
    EXPECT_FALSE(offLayer->IsOnBackgroundLayer());
    EXPECT_TRUE(log.Contains("The background image Poster is not on the 'BackgroundImage' layer"));
    EXPECT_FALSE(log.Contains("The background image Wall"));

    // Disabling and enabling change the registry within the call, so no frame is run before each
    // check.
    onLayer->SetEnabled(false);
    EXPECT_FALSE(images.Contains(onLayer));
    onLayer->SetEnabled(true);
    EXPECT_TRUE(images.Contains(onLayer));
}

TEST_F(BackgroundTest, TheBackgroundCameraDrawsOnlyTheBackgroundLayerInTheMainViewport) {
    Engine::SceneObject* object = Engine::World::Instance().CreateObject("BackCam");
    auto* camera = object->AddComponent<Engine::Camera>();
    // The main camera's rect is set before the BackgroundCamera is added, which takes over its y
    // and height without a frame.
    Main().GetCamera()->rect = {0.0f, 0.125f, 1.0f, 0.75f};
    object->AddComponent<Tavo::BackgroundCamera>();
    // The culling mask has one bit for each layer, so a single set bit draws that layer alone.
    EXPECT_EQ(camera->cullingMask, 1 << BackgroundLayer());
    EXPECT_FLOAT_EQ(camera->rect.y, 0.125f);
    EXPECT_FLOAT_EQ(camera->rect.height, 0.75f);
}

}  // namespace
}  // namespace TavoTest
