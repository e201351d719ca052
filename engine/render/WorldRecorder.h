#pragma once
// Turns the cameras and renderers of the world into the camera views of a draw list (the world
// part of the frame; the order is documented in DrawList.h).
//
// Culling: a renderer is left out of a camera's view when its object's layer is not in the culling
// mask; a quad is left out when it lies wholly outside the viewport or wholly nearer than the near
// plane or farther than the far plane, and, for a perspective camera, when any corner is nearer
// than the near plane (it cannot be projected as a quad).

#include <cstdint>

namespace Engine {

class DrawList;

class WorldRecorder {
public:
    // Appends one view per enabled camera (Camera::AllCameras order) to `list`, and marks the
    // renderers drawn as visible for this frame.
    static void Record(DrawList& list);
    // Counts the Record calls; 0 before the first.
    static std::uint64_t LastRecordedFrame();
};

}  // namespace Engine
