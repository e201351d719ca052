/*
 * Starts an automatic move of a draggable along its track and, with willWait, polls until it ends.
 * AssignValues caches the object and the target position that Run and Skip use, so it has to come
 * first. isRunning tells the call of Run that starts the move from the later ones that only poll
 * it.
 */
#include "tavo/actions/library/moveable/ActionTrackSet.h"

#include "engine/core/SceneObject.h"
#include "tavo/moveables/Moveable_Drag.h"

namespace Tavo {

ActionTrackSet::ActionTrackSet() {
    category = ActionCategory::Moveable;
    title = "Set track position";
    description =
        "Moves a Draggable object along its track automatically to a specific point. The effect will be "
        "disabled "
        "once the object reaches the intended point, or the Action is run again with the speed value set as "
        "a "
        "negative number.";
}

void ActionTrackSet::AssignValues(ParameterList* parameters) {
    Engine::SceneObject* object = AssignFile(parameters, dragParameterID, dragConstantID, dragObject.Get());
    runtimeDragObject_ = object ? object->GetComponent<Moveable_Drag>() : nullptr;
    runtimePositionAlong_ = AssignFloat(parameters, positionParameterID, positionAlong);
}

float ActionTrackSet::Run() {
    Moveable_Drag* drag = runtimeDragObject_;
    if (!drag) {
        // Ends a wait whose object no longer resolves.
        isRunning = false;
        return 0.0f;
    }
    if (!isRunning) {
        // This form also sends a NaN speed down the instant path, which speed <= 0 would not.
        if (isInstant || !(speed > 0.0f)) {
            drag->AutoMoveAlongTrack(runtimePositionAlong_, 0.0f, removePlayerControl);
            return 0.0f;
        }
        // The cast keeps the bits of layerMask: -1 becomes a mask with all 32 bits set.
        if (stopOnCollide)
            drag->AutoMoveAlongTrack(runtimePositionAlong_, speed, removePlayerControl,
                                     static_cast<std::uint32_t>(layerMask), -1);
        else
            drag->AutoMoveAlongTrack(runtimePositionAlong_, speed, removePlayerControl);
        // If the call above left no move under way, Run finishes at once instead of polling.
        if (willWait && drag->HasAutoMove()) {
            isRunning = true;
            return defaultPauseTime;
        }
        return 0.0f;
    }
    if (drag->IsAutoMoving(false))
        return defaultPauseTime;
    isRunning = false;
    return 0.0f;
}

// Asks for the same target with a speed of 0, as the instant branch of Run does, even if a slower
// move has already begun. Clearing isRunning lets the next Run start a new move.
void ActionTrackSet::Skip() {
    if (Moveable_Drag* drag = runtimeDragObject_)
        drag->AutoMoveAlongTrack(runtimePositionAlong_, 0.0f, removePlayerControl);
    isRunning = false;
}

void ActionTrackSet::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("dragObject", dragObject);
    v.Field("dragParameterID", dragParameterID);
    v.Field("dragConstantID", dragConstantID);
    v.Field("positionAlong", positionAlong);
    v.Field("positionParameterID", positionParameterID);
    v.Field("speed", speed);
    v.Field("removePlayerControl", removePlayerControl);
    v.Field("isInstant", isInstant);
    v.Field("stopOnCollide", stopOnCollide);
    v.Field("layerMask", layerMask);
}

}  // namespace Tavo
