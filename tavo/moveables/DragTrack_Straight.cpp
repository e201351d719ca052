/*
 * Slides a dragged object along the track's up direction, turning it on the way for Roll and
 * Screw, and projects the object or the pointer back onto that line to read a value. Value 0 is
 * the track's position and 1 lies maxDistance along. Where an object has no colliderRadius above
 * 0, both the roll and the screw drag take 0.5. MustScrew decides whether a drag acts along the
 * track or across it.
 */
#include "tavo/moveables/DragTrack_Straight.h"

#include <cmath>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"
#include "engine/render/Camera.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/moveables/Moveable_Drag.h"

namespace Tavo {

TrackPose DragTrack_Straight::PoseAt(float value, const Moveable_Drag& draggable) const {
    const Engine::Transform& t = GetSceneObject().GetTransform();
    TrackPose pose;
    pose.position = t.GetPosition() + t.GetUp() * (value * maxDistance);
    const float distance = value * maxDistance;
    switch (rotationType) {
        case DragRotationType::None:
            break;
        case DragRotationType::Roll: {
            const float radius = draggable.colliderRadius > 0.0f ? draggable.colliderRadius : 0.5f;
            // Rolling without slipping turns distance / radius radians, negative for clockwise:
            // distance 1 with radius 0.5 gives -2 radians, about -114.6 degrees.
            pose.rotation = t.GetRotation() *
                            Engine::Quaternion::AngleAxis(-distance / radius * Engine::MathUtil::Rad2Deg,
                                                          Engine::Vector3::Forward());
            pose.setsRotation = true;
            break;
        }
        case DragRotationType::Screw:
            // Half a unit along with screwThread 1 is a turn of 180 degrees about the track.
            pose.rotation = t.GetRotation() * Engine::Quaternion::AngleAxis(distance * screwThread * 360.0f,
                                                                            Engine::Vector3::Up());
            pose.setsRotation = true;
            break;
    }
    return pose;
}

float DragTrack_Straight::Length(const Moveable_Drag& draggable) const {
    (void)draggable;
    return std::isfinite(maxDistance) && maxDistance > 0.0f ? maxDistance : 0.0f;
}

Engine::Vector3 DragTrack_Straight::TangentAt(const Moveable_Drag& draggable) const {
    const Engine::Transform& t = GetSceneObject().GetTransform();
    if (!MustScrew())
        return t.GetUp();
    // Turned by a stroke across its rim: a stroke of one rim's turn (2 pi r) screws it 1 /
    // screwThread along; never faster than a push along the track would move it.
    const float radius = draggable.colliderRadius > 0.0f ? draggable.colliderRadius : 0.5f;
    const float advance = 1.0f / (2.0f * Engine::MathUtil::Pi * radius * screwThread);
    // The result can be shorter than a unit vector: radius 0.5 and screwThread 1 give about 0.32,
    // while screwThread 0.1 would give 3.2 and is held at 1.
    return t.GetRight() * std::fmin(1.0f, advance);
}

bool DragTrack_Straight::MustScrew() const {
    // TangentAt divides by screwThread, so 0 and NaN must be turned away here.
    return dragMustScrew && rotationType == DragRotationType::Screw && std::isfinite(screwThread) &&
           screwThread > 0.0f;
}

float DragTrack_Straight::GetScreenPointProportionAlong(Engine::Vector2 screenPoint) const {
    const Engine::Camera* camera = KickStarter::CameraMain();
    if (!camera)
        return std::numeric_limits<float>::quiet_NaN();
    const Engine::Transform& t = GetSceneObject().GetTransform();
    const Engine::Vector3 a = camera->WorldToScreenPoint(t.GetPosition());
    const Engine::Vector3 b = camera->WorldToScreenPoint(t.GetPosition() + t.GetUp() * maxDistance);
    const Engine::Vector2 along(b.x - a.x, b.y - a.y);
    const float squared = along.SqrMagnitude();
    // Seen end-on, both ends are one screen point: the finger's place along it means nothing.
    if (!(squared > 1e-6f))
        return std::numeric_limits<float>::quiet_NaN();
    const Engine::Vector2 toPointer(screenPoint.x - a.x, screenPoint.y - a.y);
    // Projects the pointer onto the track's screen line, unclamped: with ends at (100, 100) and
    // (300, 100), a pointer at (150, 400) gives 50 * 200 / 40000 = 0.25, and one left of the start
    // gives a negative value.
    return (toPointer.x * along.x + toPointer.y * along.y) / squared;
}

float DragTrack_Straight::GetDecimalAlong(const Moveable_Drag& draggable) const {
    const float length = Length(draggable);
    if (!(length > 0.0f))
        return 0.0f;
    const Engine::Transform& t = GetSceneObject().GetTransform();
    const Engine::Vector3 offset = draggable.GetSceneObject().GetTransform().GetPosition() - t.GetPosition();
    // Only the part of the offset along the track counts; 1.5 units along a length of 2 reads 0.75
    // before LimitValue.
    return LimitValue(Engine::Vector3::Dot(offset, t.GetUp()) / length);
}

std::string DragTrack_Straight::ShapeProblem() const {
    if (!std::isfinite(maxDistance) || maxDistance <= 0.0f)
        return "its maxDistance is " + std::to_string(maxDistance) + "; it must be above 0";
    return {};
}

void DragTrack_Straight::VisitFields(Engine::FieldVisitor& v) {
    DragTrack::VisitFields(v);
    v.Field("rotationType", rotationType);
    v.Field("maxDistance", maxDistance);
    v.Field("dragMustScrew", dragMustScrew);
    v.Field("screwThread", screwThread);
    v.Field("generateColliders", generateColliders);
}

}  // namespace Tavo
