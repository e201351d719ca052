/*
 * Common behaviour of objects that can be picked up and moved: whether they can be grabbed, what
 * grabbing does to their body, zooming while held, and sounds for sliding and collisions. Start
 * prepares the helper objects and the authored scale that the other methods rely on, and enabling
 * or disabling the component registers it with the StateHandler or removes it. Being on or off is
 * not a separate flag but the layer the object is in. Missing managers, bodies or sounds are
 * tolerated, mostly by doing nothing.
 */
#include "tavo/moveables/DragBase.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioChannel.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/ContentStore.h"
#include "engine/scene/Project.h"
#include "engine/time/Time.h"
#include "tavo/audio/Sound.h"
#include "tavo/hotspots/InteractiveBoundary.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/Resources.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/moveables/DragBody.h"

namespace Tavo {

namespace {

// Replaces both the linear and the angular drag of a body when it is grabbed.
constexpr float kDragBaseHeldDamping = 20.0f;

// A negative result means that the layer cannot be resolved, either because no content store
// exists or because the project lacks the name. IsOn and SetLayerNamed both test for it.
int DragBaseLayerIndex(const std::string& name) {
    const Engine::ContentStore* store = ResourceStore();
    return store ? store->GetProject().LayerIndex(name) : -1;
}

}  // namespace

void DragBody::VisitFields(Engine::FieldVisitor& v) {
    Engine::Component::VisitFields(v);
    v.Field("mass", mass);
    v.Field("drag", drag);
    v.Field("angularDrag", angularDrag);
    v.Field("isKinematic", isKinematic);
    v.Field("useGravity", useGravity);
    v.Field("gravityScale", gravityScale);
}

// Looks the component up on each call, so callers must allow for an object without a body.
DragBody* DragBase::Body() const {
    return GetComponent<DragBody>();
}

Sound* DragBase::MoveSound() const {
    return moveSound_.Get();
}

Engine::Transform* DragBase::GrabPoint() const {
    Engine::SceneObject* point = grabPoint_.Get();
    return point ? &point->GetTransform() : nullptr;
}

// Kinematic bodies are left alone.
void DragBase::ClearVelocity() {
    if (DragBody* body = Body(); body && !body->isKinematic)
        body->ClearVelocity();
}

bool DragBase::PlayerIsWithinBoundary() const {
    const InteractiveBoundary* boundary = interactiveBoundary.Get();
    // The boundary restricts grabbing only when there is both a boundary and a player to test
    // against it.
    if (!boundary || !KickStarter::player<IPlayer>())
        return true;
    return boundary->PlayerIsPresent();
}

bool DragBase::IsOn() const {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings)
        return true;
    const int deactivated = DragBaseLayerIndex(settings->deactivatedLayer);
    // If the deactivated layer cannot be resolved the object counts as on, since it cannot have
    // been moved there by name.
    return deactivated < 0 || GetSceneObject().GetLayer() != deactivated;
}

bool DragBase::CanBeGrabbed() const {
    return IsActiveAndEnabled() && IsOn() && PlayerIsWithinBoundary() && GetComponent<Engine::Collider2D>();
}

void DragBase::SetLayerNamed(const std::string& layerName) {
    const int layer = DragBaseLayerIndex(layerName);
    if (layer < 0) {
        TavoDebug::LogWarning("Cannot move " + GetSceneObject().GetName() + " to the layer '" + layerName +
                                  "': the project has no layer of that name.",
                              this);
        return;
    }
    Engine::SceneObject& object = GetSceneObject();
    object.SetLayer(layer);
    if (childrenShareLayer) {
        // Only direct children follow; deeper descendants keep their layers.
        for (std::size_t i = 0; i < object.GetChildCount(); ++i)
            object.GetChild(i)->SetLayer(layer);
    }
}

// Moving to the hotspot layer is what turns the object on, because IsOn compares the layer with
// the deactivated one. Without settings nothing changes.
void DragBase::TurnOn() {
    if (const SettingsManager* settings = KickStarter::settingsManager())
        SetLayerNamed(settings->hotspotLayer);
}

void DragBase::TurnOff() {
    if (const SettingsManager* settings = KickStarter::settingsManager())
        SetLayerNamed(settings->deactivatedLayer);
}

void DragBase::Grab(const Engine::Vector3& grabPosition) {
    isHeld = true;
    // IsOnScreen and IsCloseToCamera measure from this point, so from here on they judge the spot
    // that was grabbed rather than the object's origin.
    if (Engine::Transform* point = GrabPoint())
        point->SetPosition(grabPosition);
    if (DragBody* body = Body()) {
        // The body's own values must be saved before they are replaced. Grabbing again before they
        // are restored would save the held damping of 20 as if it were the original.
        originalDrag = body->drag;
        originalAngularDrag = body->angularDrag;
        body->drag = kDragBaseHeldDamping;
        body->angularDrag = kDragBaseHeldDamping;
    }
}

void DragBase::LetGo(bool ignoreEvents) {
    // Cleared before the event is raised, so listeners already see the object as released.
    isHeld = false;
    if (!ignoreEvents) {
        if (EventManager* events = KickStarter::eventManager())
            events->Call_OnDropMoveable(this);
    }
}

bool DragBase::IsOnScreen() const {
    const Engine::Camera* camera = KickStarter::CameraMain();
    if (!camera)
        return false;
    const Engine::Transform* point = GrabPoint();
    const Engine::Vector3 world =
        point ? point->GetPosition() : GetSceneObject().GetTransform().GetPosition();
    const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
    const auto width = static_cast<float>(Engine::Screen::Width());
    const auto height = static_cast<float>(Engine::Screen::Height());
    // The screen's edges count as inside.
    return screen.x >= 0.0f && screen.y >= 0.0f && screen.x <= width && screen.y <= height;
}

bool DragBase::IsCloseToCamera(float maxDistance) const {
    const Engine::Camera* camera = KickStarter::CameraMain();
    if (!camera)
        return false;
    const Engine::Transform* point = GrabPoint();
    const Engine::Vector3 world =
        point ? point->GetPosition() : GetSceneObject().GetTransform().GetPosition();
    return (world - camera->GetSceneObject().GetTransform().GetPosition()).Magnitude() < maxDistance;
}

void DragBase::PlayMoveSound(float intensity, float trackValue) {
    (void)trackValue;
    Sound* sound = MoveSound();
    if (!sound || !moveSoundClip.Get())
        return;
    // The volume grows from zero at the threshold, so the sound does not start with a jump: a
    // threshold of 0.2 and an intensity of 0.5 give 0.3.
    if (intensity > slideSoundThreshold) {
        sound->relativeVolume = std::min(1.0f, intensity - slideSoundThreshold);
        if (Engine::AudioChannel* channel = sound->Channel(); channel && slidePitchFactor > 0.0f) {
            const float target = std::min(1.0f, intensity) * slidePitchFactor;
            // The pitch closes part of the gap on each call: a frame of 0.02 seconds covers 0.1 of
            // it, and one of 0.2 seconds or longer reaches the target at once.
            const float rate = std::min(1.0f, 5.0f * static_cast<float>(Engine::Time::DeltaTime()));
            channel->pitch = std::clamp(channel->pitch + (target - channel->pitch) * rate, 0.0f, 3.0f);
        }
        // Play is called only for a sound that is stopped or on its way out, so a loop that is
        // already running is not restarted on each call.
        if (!sound->IsPlaying() || sound->IsFadingOut())
            sound->Play(moveSoundClip.Get(), true, 0);
    } else if (sound->IsPlaying() && !sound->IsFading()) {
        // Reached only when no fade is under way, so repeated calls below the threshold do not
        // begin the fade again.
        sound->FadeOut(0.2f);
    }
}

void DragBase::PlayCollideSound() {
    // Contacts at game time zero, before the clock has advanced, stay silent.
    if (Engine::Time::GameTime() <= 0.0 || !collideSoundClip.Get())
        return;
    // Uses a Sound on this object itself, not the looping one that PlayMoveSound drives.
    if (Sound* sound = GetComponent<Sound>())
        sound->Play(collideSoundClip.Get(), false, 0);
}

void DragBase::OnCollide() {
    ++numCollisions;
    PlayCollideSound();
}

void DragBase::Zoom(float input, float seconds) {
    if (!allowZooming || !isHeld || input == 0.0f || !std::isfinite(input))
        return;
    // Written as negated comparisons so that a limit that is not a number is rejected too.
    // std::clamp also needs limits in the right order.
    if (!(minZoom > 0.0f) || !(maxZoom >= minZoom)) {
        WarnOnce(warnedZoomRange_, "The zoom of " + GetSceneObject().GetName() +
                                       " cannot change: its minZoom (" + std::to_string(minZoom) +
                                       ") must be above 0 and at most its maxZoom (" +
                                       std::to_string(maxZoom) + ").");
        return;
    }
    // The division by 60 means that a zoomSpeed of 60 with full input changes the zoom by 1 per
    // second, so half a second adds 0.5 before clamping.
    zoom = std::clamp(zoom + input * zoomSpeed / 60.0f * seconds, minZoom, maxZoom);
    // Scaling starts from the authored scale, not the current one, so repeated calls do not
    // multiply up. Start must have recorded that scale first.
    GetSceneObject().GetTransform().SetLocalScale(authoredScale_ * zoom);
}

void DragBase::ApplyZoomInput(float seconds) {
    if (!allowZooming)
        return;
    if (auto* input = KickStarter::playerInput<IInputControl>())
        Zoom(input->InputGetAxis("ZoomMoveable"), seconds);
}

// The caller passes the flag for its own kind of warning, so one problem being reported does not
// silence another.
void DragBase::WarnOnce(bool& warned, const std::string& message) {
    if (warned)
        return;
    warned = true;
    TavoDebug::LogWarning(message, this);
}

void DragBase::Awake() {
    Moveable::Awake();
}

void DragBase::Start() {
    Engine::SceneObject& object = GetSceneObject();
    Engine::World& world = Engine::World::Instance();
    // Taken before any zoom is applied, because Zoom multiplies this value.
    authoredScale_ = object.GetTransform().GetLocalScale();
    // The helpers are created only if their handles are empty, so existing ones are kept.
    if (!grabPoint_.Get()) {
        Engine::SceneObject* point =
            world.CreateObject(object.GetName() + " (Grab point)", object.GetScene(), &object);
        grabPoint_ = point;
    }
    if (moveSoundClip.Get() && !moveSound_.Get()) {
        Engine::SceneObject* soundObject =
            world.CreateObject(object.GetName() + " (Move sound)", object.GetScene(), &object);
        auto* channel = soundObject->AddComponent<Engine::AudioChannel>();
        // The channel stays quiet until PlayMoveSound starts it, and loops for as long as the
        // movement lasts.
        channel->playOnStart = false;
        channel->loop = true;
        moveSound_ = soundObject->AddComponent<Sound>();
    }
    // CanBeGrabbed refuses an object without a collider, so the reason is reported here once.
    if (!GetComponent<Engine::Collider2D>())
        WarnOnce(warnedNoCollider_, "The draggable " + object.GetName() +
                                        " has no collider, so it cannot be grabbed. Add a collider to it.");
}

void DragBase::OnEnable() {
    Moveable::OnEnable();
    // Registering and unregistering use the same cast, so the handler is given the same pointer
    // both times.
    if (StateHandler* stateHandler = KickStarter::stateHandler())
        stateHandler->Register(static_cast<IDragBase*>(this));
}

void DragBase::OnDisable() {
    Moveable::OnDisable();
    if (StateHandler* stateHandler = KickStarter::stateHandler())
        stateHandler->Unregister(static_cast<IDragBase*>(this));
}

void DragBase::VisitFields(Engine::FieldVisitor& v) {
    Engine::Component::VisitFields(v);
    v.Field("interactiveBoundary", interactiveBoundary);
    v.Field("invertInput", invertInput);
    v.Field("maxSpeed", maxSpeed);
    v.Field("playerMovementReductionFactor", playerMovementReductionFactor);
    v.Field("playerMovementInfluence", playerMovementInfluence);
    v.Field("rotationFactor", rotationFactor);
    v.Field("allowZooming", allowZooming);
    v.Field("zoomSpeed", zoomSpeed);
    v.Field("minZoom", minZoom);
    v.Field("maxZoom", maxZoom);
    v.Field("showIcon", showIcon);
    v.Field("iconID", iconID);
    v.Field("moveSoundClip", moveSoundClip);
    v.Field("collideSoundClip", collideSoundClip);
    v.Field("slideSoundThreshold", slideSoundThreshold);
    v.Field("slidePitchFactor", slidePitchFactor);
    v.Field("onlyPlayLowerCollisionSound", onlyPlayLowerCollisionSound);
    v.Field("childrenShareLayer", childrenShareLayer);
    v.Field("speedFactor", speedFactor);
}

}  // namespace Tavo
