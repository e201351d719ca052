/*
 * Restricts a camera to the background image layer and copies the main camera's viewport rectangle
 * to it. Waking does both once; registration with the state handler while enabled exposes the
 * camera through its interface for later viewport updates.
 */
#include "tavo/camera/BackgroundCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/ContentStore.h"
#include "engine/scene/Project.h"
#include "tavo/camera/MainCamera.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/Resources.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/kernel/TavoDebug.h"

namespace Tavo {

void BackgroundCamera::Awake() {
    // Runs before the settings and layer checks, so the viewport is matched even when one of them
    // ends the method early.
    MatchMainCameraViewport();
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings) {
        TavoDebug::LogWarning("A Settings Manager is required for this camera type", &GetSceneObject());
        return;
    }
    const Engine::ContentStore* store = ResourceStore();
    // A missing store counts as a missing layer. The negative value must not reach the shift
    // below.
    const int layer = store ? store->GetProject().LayerIndex(settings->backgroundImageLayer) : -1;
    if (layer < 0) {
        TavoDebug::LogWarning("No '" + settings->backgroundImageLayer +
                                  "' layer exists - please define one in the Tags Manager.",
                              &GetSceneObject());
        return;
    }
    // The mask is replaced, not extended, so just one layer remains: layer 8 gives 256.
    if (Engine::Camera* camera = GetComponent<Engine::Camera>())
        camera->cullingMask = 1 << layer;
}

// If either engine camera is absent, the current rectangle stays as it is.
void BackgroundCamera::MatchMainCameraViewport() {
    Engine::Camera* camera = GetComponent<Engine::Camera>();
    const MainCamera* main = KickStarter::mainCamera();
    const Engine::Camera* mainEngineCamera = main ? main->GetCamera() : nullptr;
    if (camera && mainEngineCamera)
        camera->rect = mainEngineCamera->rect;
}

void BackgroundCamera::OnEnable() {
    if (StateHandler* handler = KickStarter::stateHandler())
        handler->Register(static_cast<IBackgroundCamera*>(this));
}

void BackgroundCamera::OnDisable() {
    if (StateHandler* handler = KickStarter::stateHandler())
        handler->Unregister(static_cast<IBackgroundCamera*>(this));
}

}  // namespace Tavo
