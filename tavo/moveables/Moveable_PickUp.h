#pragma once
// Moveable_PickUp: an object the player picks up with a finger, carries and lets fall or throws.
// In a 2D scene it is lifted by initialLift (0.05) world units when grabbed, follows the finger's
// pushes while held, and on release keeps its speed when allowThrow is set (a flick throws it;
// throwForce, 400, scales that speed by throwForce / 400), else stops. The grab list runs when it
// is picked up and the drop list when it is let go (actionListSource, interactionOnGrab,
// interactionOnDrop, actionListAssetOnGrab, actionListAssetOnDrop, moveParameterID and
// dropParameterID: -1).
// allowRotation, breakForce (300), chargeTime (0.5) and pullbackDistance (0.6) are kept for
// content: charged throws, rotating and breaking free need the 3D physics a 2D scene lacks.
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

    void Grab(const Engine::Vector3& grabPosition) override;
    void LetGo(bool ignoreEvents) override;
    void ApplyDragForce(const Engine::Vector3& force, Engine::Vector2 screenMousePosition,
                        float distanceToCamera) override;
    void _FixedUpdate() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    bool warnedNoMass_ = false;
};

}  // namespace Tavo
