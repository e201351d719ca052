/*
 * Gives the moveable tests an opened scene, objects to move and a simulated finger. SetUp fixes
 * the screen size, loads the content and the scene and lets two frames pass before a test body
 * starts; TearDown puts the screen back. The building helpers place objects in the active scene,
 * so they rely on SetUp having succeeded. DragAlong queues touch events and runs frames between
 * them, so that a press, its moves and the lift arrive in separate frames.
 */
#include "tests/tavo/moveables/MoveablesTestSupport.h"

#include "engine/core/World.h"
#include "engine/input/InputEvents.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/Screen.h"
#include "tavo/moveables/DragBody.h"
#include "tavo/moveables/DragTrack_Curved.h"
#include "tavo/moveables/DragTrack_Hinge.h"
#include "tavo/moveables/DragTrack_Straight.h"
#include "tavo/moveables/Moveable_Drag.h"

namespace TavoTest {

void MoveablesFixture::SetUp() {
    // The size is shared state that outlives the fixture object, which is why TearDown resets it.
    // Tests that give screen points depend on these numbers.
    Engine::Screen::SetSize(1280, 720);
    ASSERT_TRUE(OpenContent("moveables"));
    ASSERT_TRUE(OpenScene("Start"));
    RunFrames(2);
}

void MoveablesFixture::TearDown() {
    Engine::Screen::Reset();
}

template <class T>
T* MoveablesFixture::Make(const std::string& name, Engine::Vector3 position, float eulerZ) {
    Engine::SceneObject* object =
        Engine::World::Instance().CreateObject(name, Engine::World::Instance().GetActiveScene());
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetEulerAngles(Engine::Vector3(0, 0, eulerZ));
    return object->AddComponent<T>();
}

// The body of Make is in this source file, not in the header, so other test files can link only
// the types instantiated here. A new component type needs a line of its own.
template Tavo::DragTrack_Straight* MoveablesFixture::Make<Tavo::DragTrack_Straight>(const std::string&,
                                                                                    Engine::Vector3, float);
template Tavo::DragTrack_Curved* MoveablesFixture::Make<Tavo::DragTrack_Curved>(const std::string&,
                                                                                Engine::Vector3, float);
template Tavo::DragTrack_Hinge* MoveablesFixture::Make<Tavo::DragTrack_Hinge>(const std::string&,
                                                                              Engine::Vector3, float);
template Tavo::Moveable_Drag* MoveablesFixture::Make<Tavo::Moveable_Drag>(const std::string&, Engine::Vector3,
                                                                          float);

Tavo::Moveable_Drag* MoveablesFixture::MakeDraggable(const std::string& name, Tavo::DragTrack* track,
                                                     float radius, float mass) {
    // Without a track the draggable starts at the origin.
    const Engine::Vector3 at =
        track ? track->GetSceneObject().GetTransform().GetPosition() : Engine::Vector3();
    Engine::SceneObject* object =
        Engine::World::Instance().CreateObject(name, Engine::World::Instance().GetActiveScene());
    object->GetTransform().SetPosition(at);
    object->SetLayer(8);  // "Hotspot"
    object->AddComponent<Engine::CircleCollider2D>()->SetRadius(radius);
    object->AddComponent<Tavo::DragBody>()->mass = mass;
    auto* drag = object->AddComponent<Tavo::Moveable_Drag>();
    // The track is set before a frame has run, so the component already has it when it starts.
    drag->track = track;
    return drag;
}

void MoveablesFixture::DragAlong(const std::vector<Engine::Vector2>& path, int holdFrames, int afterFrames) {
    // The path needs at least one point, since front and back are read from it without a test for
    // empty.
    const std::vector<Engine::InputEvent> down{Engine::InputEvents::TouchDown{0, path.front()}};
    GetRuntime().QueueInput(down);
    RunFrames(2);
    // Point 0 was used by the touch down, so moves begin at 1. A path of three points runs 2 + 2 +
    // 40 + 90 = 134 frames with the default holds; a path of one point is a press without a move.
    for (std::size_t i = 1; i < path.size(); ++i) {
        const std::vector<Engine::InputEvent> move{Engine::InputEvents::TouchMove{0, path[i]}};
        GetRuntime().QueueInput(move);
        RunFrames(1);
    }
    RunFrames(holdFrames);
    // The lift happens at the last point, so it adds no movement of its own.
    const std::vector<Engine::InputEvent> up{Engine::InputEvents::TouchUp{0, path.back()}};
    GetRuntime().QueueInput(up);
    RunFrames(afterFrames);
}

}  // namespace TavoTest
