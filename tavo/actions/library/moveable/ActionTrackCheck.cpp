/*
 * Tests where a draggable stands on its track, either against a number or against a snap region.
 * AssignValues resolves the object, the position and the snap ID into the runtime fields.
 * CheckCondition reads those instead of the authored fields, so AssignValues has to run first, and
 * again after a parameter changes.
 */
#include "tavo/actions/library/moveable/ActionTrackCheck.h"

#include "engine/core/SceneObject.h"
#include "tavo/moveables/DragTrack.h"
#include "tavo/moveables/Moveable_Drag.h"

namespace Tavo {

ActionTrackCheck::ActionTrackCheck() {
    category = ActionCategory::Moveable;
    title = "Check track position";
    description = "Queries how far a Draggable object is along its track.";
}

void ActionTrackCheck::AssignValues(ParameterList* parameters) {
    Engine::SceneObject* object = AssignFile(parameters, dragParameterID, dragConstantID, dragObject.Get());
    runtimeDragObject_ = object ? object->GetComponent<Moveable_Drag>() : nullptr;
    runtimeCheckPosition_ = AssignFloat(parameters, checkPositionParameterID, checkPosition);
    runtimeSnapID_ = AssignInteger(parameters, snapParameterID, snapID);
}

bool ActionTrackCheck::CheckCondition() {
    const Moveable_Drag* drag = runtimeDragObject_;
    if (!drag)
        return false;
    if (!drag->ConnectedTrack()) {
        LogWarning("Cannot check the track position of " + drag->GetSceneObject().GetName() +
                   ", because it is not on a track");
        return false;
    }
    // Returns before the comparison, so condition, checkPosition and errorMargin play no part
    // here. It tests trackValue itself, where the comparison uses GetPositionAlong.
    if (method == TrackCheckMethod::WithinSnapRegion)
        return drag->ConnectedTrack()->IsWithinSnapRegion(drag->trackValue, runtimeSnapID_);
    const float p = drag->GetPositionAlong();
    const float v = runtimeCheckPosition_;
    const float m = errorMargin;
    // With v 0.5 and m 0.05, EqualTo holds for p between 0.45 and 0.55, ends excluded: 0.52
    // passes, 0.6 does not. NotEqualTo is strict too, so a p exactly on a bound satisfies neither.
    // LessThan and MoreThan ignore the margin.
    switch (condition) {
        case IntCondition::EqualTo:
            return p > v - m && p < v + m;
        case IntCondition::NotEqualTo:
            return p < v - m || p > v + m;
        case IntCondition::LessThan:
            return p < v;
        case IntCondition::MoreThan:
            return p > v;
    }
    return false;
}

void ActionTrackCheck::VisitFields(Engine::FieldVisitor& v) {
    ActionCheck::VisitFields(v);
    v.Field("dragObject", dragObject);
    v.Field("dragConstantID", dragConstantID);
    v.Field("dragParameterID", dragParameterID);
    v.Field("checkPosition", checkPosition);
    v.Field("checkPositionParameterID", checkPositionParameterID);
    v.Field("errorMargin", errorMargin);
    v.Field("condition", condition);
    v.Field("snapID", snapID);
    v.Field("snapParameterID", snapParameterID);
    v.Field("method", method);
}

}  // namespace Tavo
