#pragma once
// Which game cameras the main camera looks through (IMainCameraViews, kernel camera services), for
// components whose look depends on the camera in use (LimitVisibility). Without that interface only
// the attached camera (from the main camera's attached transform) is known.

#include "tavo/kernel/services/CameraServices.h"

namespace Engine {
class SceneObject;
}

namespace Tavo {

// The main camera's attached and transition-from cameras; both nullptr without a main camera.
// False when there is no main camera.
bool ReadMainCameraViews(Engine::SceneObject*& attached, Engine::SceneObject*& transitionFrom);

}  // namespace Tavo
