#include "tavo/display/MainCameraViews.h"

#include "engine/core/SceneObject.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/services/CameraServices.h"

namespace Tavo {

bool ReadMainCameraViews(Engine::SceneObject*& attached, Engine::SceneObject*& transitionFrom) {
    attached = nullptr;
    transitionFrom = nullptr;
    // The registry keeps each cast once per camera, so this stays cheap for many callers a frame.
    if (auto* views = KickStarter::mainCamera<IMainCameraViews>()) {
        attached = views->GetAttachedCameraObject();
        transitionFrom = views->GetTransitionFromCameraObject();
        return true;
    }
    auto* main = KickStarter::mainCamera<IMainCamera>();
    if (!main)
        return false;
    if (Engine::Transform* transform = main->GetAttachedCameraTransform())
        attached = &transform->GetSceneObject();
    return true;
}

}  // namespace Tavo
