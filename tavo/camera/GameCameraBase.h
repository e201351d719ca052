#pragma once
// _Camera: the base of every game camera. A game camera is a component placed in a scene; the
// main camera copies the view of the one attached to it. While enabled it is registered with the
// main loop, which calls _Update once per frame unless the camera system is off.
//
// At creation (and again at start, for a camera created before the main camera), when its engine
// camera lies on its own object and a main camera exists, that engine camera is disabled (the main
// camera renders instead).
//
// Fields: "targetIsPlayer" (follow the active player), "target" (the object followed),
// "isDragControlled", "focalDistance" (default 10).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "tavo/kernel/services/CameraServices.h"

namespace Engine {
class Camera;
}

namespace Tavo {

class _Camera : public Engine::Component, public ICamera {
public:
    bool targetIsPlayer = false;
    Engine::Handle<Engine::SceneObject> target;
    bool isDragControlled = false;
    float focalDistance = 10.0f;
    Engine::Vector2 inputMovement;

    // The offset by which the cursor turns or shifts the view; zero by default.
    virtual Engine::Vector2 CreateRotationOffset() { return Engine::Vector2::Zero(); }
    virtual void SwitchTarget(Engine::SceneObject* newTarget);
    virtual bool Is2D() const { return false; }
    // A camera that shows a fixed background picture behind a 3D scene; the main camera can only
    // cut to such a camera. No built-in camera is one.
    virtual bool Is25D() const { return false; }
    void _Update() override {}
    // With targetIsPlayer and a player, the player becomes the target.
    void ResetTarget() override;
    // Jumps to the final view at once (used when the main camera switches with snapping).
    virtual void MoveCameraInstant() {}
    virtual Engine::Vector2 GetPerspectiveOffset() const { return Engine::Vector2::Zero(); }

    // The engine camera this game camera carries (on its object); nullptr when none.
    Engine::Camera* GetEngineCamera() const;
    // The target's forward direction: a character's look direction (x, y, 0), else the target's
    // transform forward; zero without a target.
    Engine::Vector3 TargetForward() const;
    // value clamped between the smaller and the larger of the pair (the first when they are equal).
    static float ConstrainAxis(float value, const Engine::Vector2& limits);

    void Awake() override;
    // Repeats the hand-over of Awake, for a game camera created before the main camera.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Tavo
