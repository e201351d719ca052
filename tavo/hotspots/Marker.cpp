/*
 * Reads a marker's position and facing from its transform, and switches off its renderer at start.
 */
#include "tavo/hotspots/Marker.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"

namespace Tavo {

Engine::Vector3 Marker::Position() const {
    return GetSceneObject().GetTransform().GetPosition();
}

float Marker::ForwardAngle() const {
    const Engine::Vector3 euler = GetSceneObject().GetTransform().GetEulerAngles();
    const SettingsManager* settings = KickStarter::settingsManager();
    // Without a settings manager the vertical-axis reading is used. In 2D a z rotation of 90 gives
    // -90.
    if (settings && settings->cameraPerspective == CameraPerspective::TwoD)
        return -euler.z;
    return euler.y;
}

void Marker::Start() {
    if (auto* renderer = GetSceneObject().GetComponent<Engine::Renderer>())
        renderer->SetEnabled(false);
}

}  // namespace Tavo
