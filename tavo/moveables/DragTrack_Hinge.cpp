/*
 * Turns a dragged object in place about the track's position and reads a track value back from the
 * object or the pointer. Each pose keeps the object on the centre, so its value comes from where
 * its up direction points, not from where it stands. The radius does not affect the pose; it
 * serves the length and the screen reading. TangentAt also depends on where the object was
 * grabbed, through _dragVector.
 */
#include "tavo/moveables/DragTrack_Hinge.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"
#include "tavo/moveables/DragTrack_Turning.h"
#include "tavo/moveables/Moveable_Drag.h"

namespace Tavo {

TrackPose DragTrack_Hinge::PoseAt(float value, const Moveable_Drag& draggable) const {
    (void)draggable;
    const Engine::Transform& t = GetSceneObject().GetTransform();
    TrackPose pose;
    pose.position = t.GetPosition();
    pose.rotation = detail::TurnAt(t, value, maxAngle, doLoop);
    pose.setsRotation = true;
    return pose;
}

float DragTrack_Hinge::Length(const Moveable_Drag& draggable) const {
    (void)draggable;
    if (!ShapeProblem().empty())
        return 0.0f;
    // This is the arc length at the lever's end, not a distance the object travels: radius 2 and
    // maxAngle 60 give about 2.09.
    return radius * (doLoop ? 360.0f : maxAngle) * Engine::MathUtil::Deg2Rad;
}

Engine::Vector3 DragTrack_Hinge::TangentAt(const Moveable_Drag& draggable) const {
    const Engine::Transform& t = GetSceneObject().GetTransform();
    const Engine::Vector3 centre = t.GetPosition();
    // The lever is where the object was grabbed; grabbed on the centre, the rim at the current
    // turn stands in (a push at the pivot would turn nothing and divide by zero).
    Engine::Vector3 lever = draggable._dragVector - centre;
    lever.z = 0.0f;
    if (alignDragToFront || lever.Magnitude() < 1e-4f)
        lever = detail::TurnAt(t, draggable.trackValue, maxAngle, doLoop) * Engine::Vector3::Up();
    // The inverse rotation takes the lever into the track's frame, where the one degree turn is
    // about its own forward axis, and the rotation brings it back. An unrotated track with lever
    // (0, 2, 0) gives a push of almost (1, 0, 0).
    const Engine::Vector3 ahead =
        t.GetRotation() * detail::ClockwiseTurn(1.0f) * t.GetRotation().Inverse() * lever;
    return (ahead - lever).Normalized();
}

float DragTrack_Hinge::GetScreenPointProportionAlong(Engine::Vector2 screenPoint) const {
    return detail::TurnProportionOnScreen(GetSceneObject().GetTransform(), radius, maxAngle, doLoop,
                                          screenPoint);
}

float DragTrack_Hinge::GetDecimalAlong(const Moveable_Drag& draggable) const {
    const Engine::Transform& t = GetSceneObject().GetTransform();
    const Engine::Vector3 facing =
        draggable.GetSceneObject().GetTransform().GetRotation() * Engine::Vector3::Up();
    return LimitValue(detail::TurnProportionOfDirection(t, facing, maxAngle, doLoop));
}

std::string DragTrack_Hinge::ShapeProblem() const {
    if (!std::isfinite(radius) || radius <= 0.0f)
        return "its radius is " + std::to_string(radius) + "; it must be above 0";
    // maxAngle is not looked at when looping, as the turn is then 360 degrees whatever it holds.
    if (!doLoop && (!std::isfinite(maxAngle) || maxAngle <= 0.0f))
        return "its maxAngle is " + std::to_string(maxAngle) + "; it must be above 0";
    return {};
}

void DragTrack_Hinge::VisitFields(Engine::FieldVisitor& v) {
    DragTrack::VisitFields(v);
    v.Field("maxAngle", maxAngle);
    v.Field("radius", radius);
    v.Field("doLoop", doLoop);
    v.Field("limitRevolutions", limitRevolutions);
    v.Field("maxRevolutions", maxRevolutions);
    v.Field("alignDragToFront", alignDragToFront);
}

}  // namespace Tavo
