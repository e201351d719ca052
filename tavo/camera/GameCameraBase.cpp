/*
 * Gives the game cameras their shared behaviour: holding a target, finding its facing, limiting
 * values and joining the main loop. Awake and Start hand rendering over to the main camera, and
 * OnEnable and OnDisable add and remove the camera at the state handler, so derived classes that
 * override these must call the base version.
 */
#include "tavo/camera/GameCameraBase.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "tavo/camera/MainCamera.h"
#include "tavo/characters/Char.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/StateHandler.h"

namespace Tavo {

void _Camera::SwitchTarget(Engine::SceneObject* newTarget) {
    target =
        newTarget ? Engine::Handle<Engine::SceneObject>(newTarget) : Engine::Handle<Engine::SceneObject>();
}

void _Camera::ResetTarget() {
    if (!targetIsPlayer)
        return;
    // With no player available, the existing target is kept rather than cleared.
    if (auto* player = KickStarter::player<Engine::Component>())
        SwitchTarget(&player->GetSceneObject());
}

Engine::Camera* _Camera::GetEngineCamera() const {
    return GetComponent<Engine::Camera>();
}

Engine::Vector3 _Camera::TargetForward() const {
    const Engine::SceneObject* followed = target.Get();
    if (!followed)
        return Engine::Vector3::Zero();
    // A sprite character faces where it looks, whatever its transform's rotation.
    if (const Char* character = followed->GetComponent<Char>()) {
        const Engine::Vector2 look = character->GetLookDirection();
        return {look.x, look.y, 0.0f};
    }
    return followed->GetTransform().GetForward();
}

float _Camera::ConstrainAxis(float value, const Engine::Vector2& limits) {
    // Equal limits pin the axis to that value. Otherwise the pair may come in either order: limits
    // (3, -1) turn 5 into 3.
    if (limits.x == limits.y)
        return limits.x;
    return std::clamp(value, std::min(limits.x, limits.y), std::max(limits.x, limits.y));
}

namespace {

// A camera shown beside the main one in a split screen keeps drawing.
void HandOverToMainCamera(_Camera& camera) {
    const MainCamera* main = KickStarter::mainCamera();
    // With no main camera the engine camera stays enabled, so the scene can still be drawn through
    // it.
    if (Engine::Camera* own = camera.GetEngineCamera(); own && main && main->splitCamera.Get() != &camera)
        own->SetEnabled(false);
}

}  // namespace

void _Camera::Awake() {
    HandOverToMainCamera(*this);
    SwitchTarget(target.Get());
}

void _Camera::Start() {
    HandOverToMainCamera(*this);
}

void _Camera::OnEnable() {
    // Registration is skipped when no state handler exists at this moment. Both calls pass the
    // ICamera part of the object, so the pointer removed is the one that was added.
    if (StateHandler* handler = KickStarter::stateHandler())
        handler->Register(static_cast<ICamera*>(this));
}

void _Camera::OnDisable() {
    if (StateHandler* handler = KickStarter::stateHandler())
        handler->Unregister(static_cast<ICamera*>(this));
}

void _Camera::VisitFields(Engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("targetIsPlayer", targetIsPlayer);
    v.Field("target", target);
    v.Field("isDragControlled", isDragControlled);
    v.Field("focalDistance", focalDistance);
}

}  // namespace Tavo
