/*
 * Answers whether the player is holding one given object. AssignValues finds the object and caches
 * its DragBase component, and CheckCondition then asks PlayerInput about that pointer, so
 * AssignValues has to run first.
 */
#include "tavo/actions/library/moveable/ActionMoveableCheck.h"

#include "engine/core/SceneObject.h"
#include "tavo/interaction/PlayerInput.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/moveables/DragBase.h"

namespace Tavo {

ActionMoveableCheck::ActionMoveableCheck() {
    category = ActionCategory::Moveable;
    title = "Check held by player";
    description = "Queries whether or not a Draggable of PickUp object is currently being manipulated.";
}

void ActionMoveableCheck::AssignValues(ParameterList* parameters) {
    Engine::SceneObject* object = AssignFile(parameters, parameterID, constantID, dragObject.Get());
    runtimeDragObject_ = object ? object->GetComponent<DragBase>() : nullptr;
}

bool ActionMoveableCheck::CheckCondition() {
    const auto* input = KickStarter::playerInput<PlayerInput>();
    // Each && guards the next: without a DragBase or a PlayerInput the answer is false and
    // IsDragObjectHeld is not called.
    return runtimeDragObject_ && input && input->IsDragObjectHeld(runtimeDragObject_);
}

void ActionMoveableCheck::VisitFields(Engine::FieldVisitor& v) {
    ActionCheck::VisitFields(v);
    v.Field("dragObject", dragObject);
    v.Field("constantID", constantID);
    v.Field("parameterID", parameterID);
}

}  // namespace Tavo
