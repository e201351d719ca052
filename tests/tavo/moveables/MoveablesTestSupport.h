#pragma once
// A fixture for the moveable tests: the fixture game's empty scene on a 1280 x 720 screen (one
// world unit is 100 pixels, the origin at (640, 360)), helpers that build tracks and draggables in
// code, and a finger that drags along a path of screen points.

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/log/ScopedLogCapture.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "tests/tavo/support/FrameworkFixture.h"

namespace Tavo {
class DragTrack;
class Moveable_Drag;
}  // namespace Tavo

namespace TavoTest {

class MoveablesFixture : public FrameworkFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // An object at `position` (world) turned by `eulerZ` degrees, with the component T.
    template <class T>
    T* Make(const std::string& name, Engine::Vector3 position, float eulerZ = 0.0f);
    // A LockToTrack draggable on `track`, with a circle collider of `radius` and a body of `mass`;
    // it starts at trackValueOnStart 0 once a frame has run.
    Tavo::Moveable_Drag* MakeDraggable(const std::string& name, Tavo::DragTrack* track, float radius = 0.4f,
                                       float mass = 1.0f);
    // Touches down at path[0], holds a frame (the grab), moves through the rest one point per
    // frame, holds `holdFrames` at the last point, lifts and runs `afterFrames`.
    void DragAlong(const std::vector<Engine::Vector2>& path, int holdFrames = 40, int afterFrames = 90);

    Engine::ScopedLogCapture log;
};

}  // namespace TavoTest
