#pragma once
// Which game cameras the main camera looks through, for components whose look depends on the
// camera in use (LimitVisibility). The main camera may implement IMainCameraViews to report the
// camera it is transitioning from; without it only the attached camera (from the main camera's
// attached transform) is known.

namespace Engine {
class SceneObject;
}

namespace Tavo {

class IMainCameraViews {
public:
    virtual ~IMainCameraViews() = default;
    // The game camera the main camera is attached to; nullptr when none.
    virtual Engine::SceneObject* GetAttachedCameraObject() const = 0;
    // The game camera a running transition started from; nullptr when none is running.
    virtual Engine::SceneObject* GetTransitionFromCameraObject() const = 0;
};

// The main camera's attached and transition-from cameras; both nullptr without a main camera.
// False when there is no main camera.
bool ReadMainCameraViews(Engine::SceneObject*& attached, Engine::SceneObject*& transitionFrom);

}  // namespace Tavo
