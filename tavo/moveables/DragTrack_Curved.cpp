/*
 * Places a dragged object on an arc about the track's own position and reads a track value back
 * from the object or the pointer. The angle work is done by the shared turning helpers; the radius
 * is added here. The reading methods leave the track unchanged and work from its present
 * transform.
 */
#include "tavo/moveables/DragTrack_Curved.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"
#include "tavo/moveables/DragTrack_Turning.h"
#include "tavo/moveables/Moveable_Drag.h"

namespace Tavo {

TrackPose DragTrack_Curved::PoseAt(float value, const Moveable_Drag& draggable) const {
    (void)draggable;
    const Engine::Transform& t = GetSceneObject().GetTransform();
    TrackPose pose;
    pose.rotation = detail::TurnAt(t, value, maxAngle, doLoop);
    // The rotated up direction is the spoke, so position and rotation agree. Radius 2, maxAngle 60
    // and value 0.5 on an unrotated track turn 30 degrees clockwise, to about (1, 1.73) from the
    // centre.
    pose.position = t.GetPosition() + pose.rotation * Engine::Vector3::Up() * radius;
    pose.setsRotation = true;
    return pose;
}

float DragTrack_Curved::Length(const Moveable_Drag& draggable) const {
    (void)draggable;
    // A bad shape counts as length 0, so no negative or NaN length leaves here; radius 2 over 60
    // degrees gives about 2.09.
    if (!ShapeProblem().empty())
        return 0.0f;
    return radius * (doLoop ? 360.0f : maxAngle) * Engine::MathUtil::Deg2Rad;
}

Engine::Vector3 DragTrack_Curved::TangentAt(const Moveable_Drag& draggable) const {
    const Engine::Transform& t = GetSceneObject().GetTransform();
    const Engine::Quaternion turn = detail::TurnAt(t, draggable.trackValue, maxAngle, doLoop);
    // The arc's direction of growth is a quarter turn on from the radius.
    const Engine::Vector3 radial = turn * Engine::Vector3::Up();
    // The chord to a point one degree further on stands in for the tangent, half a degree off it;
    // a radius would drop out in Normalized.
    const Engine::Vector3 ahead = turn * detail::ClockwiseTurn(1.0f) * Engine::Vector3::Up();
    return (ahead - radial).Normalized();
}

float DragTrack_Curved::GetScreenPointProportionAlong(Engine::Vector2 screenPoint) const {
    return detail::TurnProportionOnScreen(GetSceneObject().GetTransform(), radius, maxAngle, doLoop,
                                          screenPoint);
}

float DragTrack_Curved::GetDecimalAlong(const Moveable_Drag& draggable) const {
    const Engine::Transform& t = GetSceneObject().GetTransform();
    const Engine::Vector3 direction =
        draggable.GetSceneObject().GetTransform().GetPosition() - t.GetPosition();
    return LimitValue(detail::TurnProportionOfDirection(t, direction, maxAngle, doLoop));
}

std::string DragTrack_Curved::ShapeProblem() const {
    // NaN fails every ordering comparison, so isfinite has to catch it.
    if (!std::isfinite(radius) || radius <= 0.0f)
        return "its radius is " + std::to_string(radius) + "; it must be above 0";
    if (!doLoop && (!std::isfinite(maxAngle) || maxAngle <= 0.0f))
        return "its maxAngle is " + std::to_string(maxAngle) + "; it must be above 0";
    return {};
}

void DragTrack_Curved::VisitFields(Engine::FieldVisitor& v) {
    DragTrack::VisitFields(v);
    v.Field("maxAngle", maxAngle);
    v.Field("radius", radius);
    v.Field("doLoop", doLoop);
    v.Field("generateColliders", generateColliders);
    v.Field("startPosition", startPosition);
}

}  // namespace Tavo
