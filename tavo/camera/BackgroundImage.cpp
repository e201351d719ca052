/*
 * Registers a background picture with the state handler while it is enabled and checks its layer
 * on waking. The check only reports: neither the object's layer nor its registration depends on
 * the outcome.
 */
#include "tavo/camera/BackgroundImage.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/ContentStore.h"
#include "engine/scene/Project.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/Resources.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/kernel/TavoDebug.h"

namespace Tavo {

// Also false without a content store or when the project has no such layer. The test for a
// negative index keeps a failed lookup from being compared with the object's layer.
bool BackgroundImage::IsOnBackgroundLayer() const {
    const SettingsManager* settings = KickStarter::settingsManager();
    const Engine::ContentStore* store = ResourceStore();
    if (!settings || !store)
        return false;
    const int layer = store->GetProject().LayerIndex(settings->backgroundImageLayer);
    return layer >= 0 && GetSceneObject().GetLayer() == layer;
}

// Without settings there is no layer name to report, so nothing is logged; with settings but no
// content store the warning does appear.
void BackgroundImage::Awake() {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (settings && !IsOnBackgroundLayer())
        TavoDebug::LogWarning("The background image " + GetSceneObject().GetName() + " is not on the '" +
                                  settings->backgroundImageLayer +
                                  "' layer, so the background camera will not draw it.",
                              &GetSceneObject());
}

void BackgroundImage::OnEnable() {
    if (StateHandler* handler = KickStarter::stateHandler())
        handler->Register(static_cast<IBackgroundImage*>(this));
}

void BackgroundImage::OnDisable() {
    if (StateHandler* handler = KickStarter::stateHandler())
        handler->Unregister(static_cast<IBackgroundImage*>(this));
}

}  // namespace Tavo
