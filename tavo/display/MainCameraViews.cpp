#include "tavo/display/MainCameraViews.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/services/CameraServices.h"

namespace Tavo {

bool ReadMainCameraViews(Engine::SceneObject*& attached, Engine::SceneObject*& transitionFrom) {
    attached = nullptr;
    transitionFrom = nullptr;
    auto* camera = KickStarter::mainCamera<Engine::Component>();
    if (!camera)
        return false;
    if (auto* views = dynamic_cast<IMainCameraViews*>(camera)) {
        attached = views->GetAttachedCameraObject();
        transitionFrom = views->GetTransitionFromCameraObject();
        return true;
    }
    if (auto* main = dynamic_cast<IMainCamera*>(camera)) {
        if (Engine::Transform* transform = main->GetAttachedCameraTransform())
            attached = &transform->GetSceneObject();
    }
    return true;
}

}  // namespace Tavo
