/*
 * Puts the Start scene in place before a test and resets the screen after it, and builds the
 * objects the tests look through or at. SetUp has to fill main_ before Main() or MainX() is used,
 * because both dereference it without a check. The two Make helpers create their objects in the
 * world and hand back references, so a test can change a camera or target after it is made.
 */
#include "tests/tavo/camera/CameraFixture.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tavo/kernel/ConstantID.h"
#include "tavo/kernel/KickStarter.h"

namespace TavoTest {

void CameraFixture::SetUp() {
    ASSERT_TRUE(OpenContent("kernel/game"));
    ASSERT_TRUE(OpenScene("Start"));
    Engine::SceneObject* object = Engine::World::Instance().FindObject("MainCamera");
    ASSERT_NE(object, nullptr);
    object->AddComponent<Engine::Camera>();
    main_ = object->GetComponent<Tavo::MainCamera>();
    ASSERT_NE(main_, nullptr);
    RunFrames(2);
    // Past the black overlay that every scene start holds for a few frames.
    for (int i = 0; i < 10 && main_->IsShowingForcedOverlay(); ++i)
        RunFrames(1);
    RunFrames(1);
}

void CameraFixture::TearDown() {
    // Screen size is static state, so a size set by one test must not reach the next.
    Engine::Screen::Reset();
}

Tavo::GameCamera2D& CameraFixture::MakeCamera(const std::string& name, float x, float y, int constantID) {
    Engine::SceneObject* object = Engine::World::Instance().CreateObject(name);
    object->GetTransform().SetPosition({x, y, -10.0f});
    object->AddComponent<Engine::Camera>();
    if (constantID != 0)
        object->AddComponent<Tavo::ConstantID>()->constantID = constantID;
    return *object->AddComponent<Tavo::GameCamera2D>();
}

Engine::SceneObject& CameraFixture::MakeTarget(const std::string& name, float x, float y) {
    Engine::SceneObject* object = Engine::World::Instance().CreateObject(name);
    object->GetTransform().SetPosition({x, y, 0.0f});
    return *object;
}

float CameraFixture::MainX() const {
    return main_->GetTransform().GetPosition().x;
}

}  // namespace TavoTest
