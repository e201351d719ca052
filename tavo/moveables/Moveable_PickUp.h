#pragma once
// Moveable_PickUp: an object the player picks up with a finger, carries and lets fall or throws.
// In a 2D scene it is lifted by initialLift (0.05) world units when grabbed, follows the finger's
// pushes while held, and on release keeps its speed when allowThrow is set (a flick throws it;
// throwForce, 400, scales that speed by throwForce / 400), else stops. The grab list runs when it
// is picked up and the drop list when it is let go (actionListSource, interactionOnGrab,
// interactionOnDrop, actionListAssetOnGrab, actionListAssetOnDrop, moveParameterID and
// dropParameterID: -1).
// While held:
// - allowRotation (false): with the "RotateMoveable" button held, or after "RotateMoveableToggle"
//   (pressed again to leave), the finger turns it about its centre instead of carrying it (a push
//   to the right turns it clockwise, as on a wheel's top);
// - allowThrow: holding "ThrowMoveable" charges a throw over chargeTime (0.5) seconds, the object
//   drawn back by up to pullbackDistance (0.6) world units against the throw; letting the button
//   go throws it (it is let go) at throwForce / 40 world units per second times the charge, the
//   way the finger last pushed it (else up the screen);
// - breakForce (300): a push stronger than this (the finger's force x speedFactor) breaks it
//   free: it is let go, keeping its speed; 0 or less never breaks.
//     {"type": "Moveable_PickUp", "allowThrow": true}

#include "engine/core/Asset.h"
#include "engine/core/Handle.h"
#include "tavo/actions/ActionEnums.h"
#include "tavo/actions/ActionList.h"
#include "tavo/actions/ActionListAsset.h"
#include "tavo/moveables/DragBase.h"

namespace Tavo {

class Moveable_PickUp final : public DragBase {
public:
    bool allowRotation = false;
    float breakForce = 300.0f;
    bool allowThrow = false;
    float chargeTime = 0.5f;
    float pullbackDistance = 0.6f;
    float throwForce = 400.0f;
    ActionListSource actionListSource = ActionListSource::InScene;
    Engine::Handle<ActionList> interactionOnGrab;
    Engine::Handle<ActionList> interactionOnDrop;
    Engine::AssetRef<ActionListAsset> actionListAssetOnGrab;
    Engine::AssetRef<ActionListAsset> actionListAssetOnDrop;
    int moveParameterID = -1;
    int dropParameterID = -1;
    float initialLift = 0.05f;

    // Run-time state.
    bool isChargingThrow = false;
    float throwCharge = 0.0f;  // 0 to 1
    bool inRotationMode = false;

    // Charges a throw for `seconds` (starting one when none is charging). Only while held with
    // allowThrow.
    void ChargeThrow(float seconds);
    // Throws a charged object: it is let go and flies off (see the class comment). Nothing
    // without a charge.
    void Throw();
    // With allowRotation, while held: the finger turns the object rather than carrying it.
    void SetRotationMode(bool rotate);

    void UpdateMovement() override;
    void Grab(const Engine::Vector3& grabPosition) override;
    // Nothing when it is not held (thrown or broken free before the finger lifted).
    void LetGo(bool ignoreEvents) override;
    void ApplyDragForce(const Engine::Vector3& force, Engine::Vector2 screenMousePosition,
                        float distanceToCamera) override;
    void _FixedUpdate() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    // Lets go of the object while the finger may still be down (thrown, broken free).
    void Release();

    bool warnedNoMass_ = false;
    bool rotationToggled_ = false;
    Engine::Vector3 chargeStart_;
    Engine::Vector3 throwDirection_;
};

}  // namespace Tavo
