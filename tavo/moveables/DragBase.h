#pragma once
// DragBase: the base of draggable objects, which the player grabs with a finger and pushes about.
// It is a Moveable, registers with the main loop while enabled (UpdateMovement every frame, the
// fixed-step update each physics step) and is what the input manager grabs (IGrabbable).
//
// Fields (data names, defaults): interactiveBoundary (none: grabbable anywhere; else only while
// the player is inside it), invertInput (false), maxSpeed (200: the bound of a drag force and of
// an automatic move's speed), playerMovementReductionFactor (0), playerMovementInfluence (1: how
// much the camera's own movement adds to a drag; > 0 adds it), rotationFactor (1: divides the
// torque of turning drags), allowZooming (false), zoomSpeed (60), minZoom (1) and maxZoom (3): a
// held turning object or pick-up grows or shrinks with the "ZoomMoveable" axis, zoomSpeed / 60
// of its authored size per second, between minZoom and maxZoom times that size (nearer or
// farther, as a flat scene shows it); showIcon (false) and iconID (-1): the cursor manager's icon
// of that ID drawn over the object while it can be grabbed; moveSoundClip and collideSoundClip
// (none: the looping slide sound and the one-shot collision sound), slideSoundThreshold (0.03),
// slidePitchFactor (1: > 0 makes the slide sound's pitch follow the speed),
// onlyPlayLowerCollisionSound (false), childrenShareLayer (false), speedFactor (0.16).
//
// A collider on the object is what the finger grabs; without one it logs a warning at start and
// can never be grabbed. The body it moves with is a DragBody on the same object.

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Handle.h"
#include "tavo/kernel/services/DragServices.h"
#include "tavo/kernel/services/InteractionServices.h"
#include "tavo/moveables/Moveable.h"

namespace Tavo {

class DragBody;
class InteractiveBoundary;
class Sound;

class DragBase : public Moveable, public IDragBase, public IGrabbable {
public:
    Engine::Handle<InteractiveBoundary> interactiveBoundary;
    bool isHeld = false;
    bool invertInput = false;
    float maxSpeed = 200.0f;
    float playerMovementReductionFactor = 0.0f;
    float playerMovementInfluence = 1.0f;
    float rotationFactor = 1.0f;
    bool allowZooming = false;
    float zoomSpeed = 60.0f;
    float minZoom = 1.0f;
    float maxZoom = 3.0f;
    bool showIcon = false;
    int iconID = -1;
    Engine::AssetRef<Engine::AudioClip> moveSoundClip;
    Engine::AssetRef<Engine::AudioClip> collideSoundClip;
    float slideSoundThreshold = 0.03f;
    float slidePitchFactor = 1.0f;
    bool onlyPlayLowerCollisionSound = false;
    bool childrenShareLayer = false;
    float speedFactor = 0.16f;
    // Run-time state.
    float distanceToCamera = 0.0f;
    int numCollisions = 0;
    float originalDrag = 0.0f;
    float originalAngularDrag = 0.0f;
    float zoom = 1.0f;  // the size against the authored size

    // --- IGrabbable ---------------------------------------------------------------------------------
    bool CanBeGrabbed() const override;
    // Held; the grab point moves there; the body's damping is saved and set to 20.
    void Grab(const Engine::Vector3& grabPosition) override;
    // Not held; unless ignoreEvents, OnDropMoveable is raised.
    void LetGo(bool ignoreEvents) override;
    bool IsHeld() const override { return isHeld; }
    bool IsOnScreen() const override;
    bool IsCloseToCamera(float maxDistance) const override;
    bool InvertsInput() const override { return invertInput; }
    float MovementInfluence() const override { return playerMovementInfluence; }
    DragBase* AsDragBase() override { return this; }
    Engine::Component& AsComponent() override { return *this; }

    // --- IDragBase ------------------------------------------------------------------------------------
    void UpdateMovement() override {}
    // With showIcon, while it can be grabbed and is not held: the icon iconID of the cursor
    // manager at its own size, centred on the object on screen (drawing only).
    void DrawGrabIcon() override;
    void _FixedUpdate() override {}

    // Onto the hotspot layer (with childrenShareLayer its direct children too) / the deactivated
    // layer, where it cannot be grabbed and runs no lists.
    void TurnOn();
    void TurnOff();
    // Not on the deactivated layer.
    bool IsOn() const;
    // True without a boundary or without a player, else whether the player is inside it.
    bool PlayerIsWithinBoundary() const;
    // The slide sound at this intensity: above slideSoundThreshold it loops at volume
    // (intensity - threshold) with the pitch easing towards the intensity (at most 1); at or below
    // it fades out over 0.2 s.
    void PlayMoveSound(float intensity, float trackValue);
    // A collision with anything but the player: counted, and the collision clip plays once.
    void OnCollide();
    // With allowZooming and while held: `input` (the "ZoomMoveable" axis) changes the zoom by
    // input x zoomSpeed / 60 per second, kept between minZoom and maxZoom, and the object takes
    // its authored scale times the zoom. A range with minZoom at or below 0 or above maxZoom is
    // reported once and nothing changes.
    void Zoom(float input, float seconds);
    // The grab point, a child made at start and moved to where the object was grabbed; nullptr
    // before start.
    Engine::Transform* GrabPoint() const;
    // The DragBody on this object; nullptr when there is none.
    DragBody* Body() const;
    Sound* MoveSound() const;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void ClearVelocity() override;
    // The collision clip once, through the object's own Sound (when it has one).
    void PlayCollideSound();
    // Logs `message` once for this object (per kind of problem).
    void WarnOnce(bool& warned, const std::string& message);
    void SetLayerNamed(const std::string& layerName);
    // One drag step of zooming by the "ZoomMoveable" axis (see Zoom).
    void ApplyZoomInput(float seconds);

private:
    Engine::Handle<Engine::SceneObject> grabPoint_;
    Engine::Handle<Sound> moveSound_;
    bool warnedNoCollider_ = false;
    bool warnedZoomRange_ = false;
    bool warnedNoIcon_ = false;
    Engine::Vector3 authoredScale_{1, 1, 1};
};

}  // namespace Tavo
