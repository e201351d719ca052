/*
 * Follows a target by turning its position into a two-axis offset and applying that offset to the
 * view. Each frame _Update refreshes the target, SetDesired works out the wanted offset, the two
 * dampers move perspectiveOffset_ towards it, and SetProjection applies the result.
 * MoveCameraInstant takes the same path without damping. An orthographic camera is moved from
 * originalPosition_, which must be captured before the first move, while a perspective camera
 * stays in place and has its vanishing point shifted.
 */
#include "tavo/camera/GameCamera2D.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "tavo/camera/VanishingPoint.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/TavoDebug.h"

namespace Tavo {

namespace {

float SnapCamera2DAxis(float value, float unit) {
    // With unit 0.5, 1.3 becomes 2.6 units, rounds to 3 and gives 1.5. Under the default rounding
    // mode ties go to the even unit, so 1.25 gives 1.0. The unit must not be zero.
    return std::nearbyint(value / unit) * unit;
}

}  // namespace

void GameCamera2D::Awake() {
    CursorInfluenceCamera::Awake();
    SetOriginalPosition();
}

void GameCamera2D::Start() {
    CursorInfluenceCamera::Start();
    ResetTarget();
    // Without a target the camera keeps its placed view until the first _Update.
    if (target.Get())
        MoveCameraInstant();
}

void GameCamera2D::SetOriginalPosition() {
    // Both Awake and MoveCameraInstant come here, whichever runs first. Only the first call may
    // capture the position, since later the transform already contains an applied offset.
    if (haveSetOriginalPosition_)
        return;
    originalPosition_ = GetTransform().GetPosition();
    haveSetOriginalPosition_ = true;
}

bool GameCamera2D::IsOrthographic() const {
    const Engine::Camera* camera = GetEngineCamera();
    // A camera object without an engine camera counts as orthographic, which matches
    // SetProjection: it also falls through to moving the transform.
    return !camera || camera->orthographic;
}

Engine::Vector2 GameCamera2D::GetOffsetForPosition(const Engine::Vector3& position) const {
    const Engine::Transform& transform = GetTransform();
    const Engine::Camera* camera = GetEngineCamera();
    if (IsOrthographic()) {
        // This branch uses the world position itself, not its distance from the camera, so moving
        // the camera does not feed back into the result.
        const Engine::Vector3 v = transform.TransformVector({position.x, position.y, -position.z});
        return {v.x, v.y};
    }
    const float k = 93.0f - 299.0f * (camera ? camera->nearClipPlane : 0.3f);
    const Engine::Vector3 d = position - transform.GetPosition();
    const float depth = k * Engine::Vector3::Dot(d, transform.GetForward());
    // A position level with the camera plane has no depth to divide by; returning the current
    // offset leaves the view where it is.
    if (depth == 0.0f)
        return perspectiveOffset_;
    return {Engine::Vector3::Dot(d, transform.GetRight()) / depth,
            Engine::Vector3::Dot(d, transform.GetUp()) / depth};
}

void GameCamera2D::SetDesired() {
    const Engine::SceneObject* followed = target.Get();
    if (!followed)
        return;
    const Engine::Vector2 o = GetOffsetForPosition(followed->GetTransform().GetPosition());
    const Engine::Vector3 forward = TargetForward();
    const Engine::Transform& transform = GetTransform();

    // The free zone lies around where the camera is meant to be (before the additions), so the
    // additions neither move the zone nor pile up while the target stands inside it.
    const float px = desiredBase_.x;
    // The base moves just far enough to put the target on the edge of the zone. With freedom 2 and
    // base 0, a target at 5 moves the base to 3, one at -5 moves it to -3, and one at 1 leaves it
    // at 0.
    if (o.x < px - freedom.x)
        desiredBase_.x = o.x + freedom.x;
    else if (o.x > px + freedom.x)
        desiredBase_.x = o.x - freedom.x;
    desiredOffset_.x = desiredBase_.x + afterOffset.x;
    if (directionInfluence.x != 0.0f)
        desiredOffset_.x += Engine::Vector3::Dot(forward, transform.GetRight()) * directionInfluence.x;
    // Limits come last, so they also bound afterOffset and the direction lead. The base itself
    // stays unlimited.
    if (limitHorizontal)
        desiredOffset_.x = ConstrainAxis(desiredOffset_.x, constrainHorizontal);

    const float py = desiredBase_.y;
    if (o.y < py - freedom.y)
        desiredBase_.y = o.y + freedom.y;
    else if (o.y > py + freedom.y)
        desiredBase_.y = o.y - freedom.y;
    desiredOffset_.y = desiredBase_.y + afterOffset.y;
    if (directionInfluence.y != 0.0f)
        desiredOffset_.y += Engine::Vector3::Dot(forward, transform.GetForward()) * directionInfluence.y;
    if (limitVertical)
        desiredOffset_.y = ConstrainAxis(desiredOffset_.y, constrainVertical);
}

void GameCamera2D::_Update() {
    // The player is looked up again each frame, so a change of active player is followed. With no
    // player the previous target stays.
    if (targetIsPlayer) {
        if (auto* player = KickStarter::player<Engine::Component>())
            target = Engine::Handle<Engine::SceneObject>(&player->GetSceneObject());
    }
    if (target.Get() && !(lockHorizontal && lockVertical)) {
        SetDesired();
        if (!lockHorizontal) {
            // Besides following at once, this branch keeps a speed of 0 away from the damper,
            // where progress would never grow.
            perspectiveOffset_.x = dampSpeed <= 0.0f
                                       ? desiredOffset_.x
                                       : xLerp_.Update(perspectiveOffset_.x, desiredOffset_.x, dampSpeed);
        }
        if (!lockVertical) {
            perspectiveOffset_.y = dampSpeed <= 0.0f
                                       ? desiredOffset_.y
                                       : yLerp_.Update(perspectiveOffset_.y, desiredOffset_.y, dampSpeed);
        }
    } else if (!IsOrthographic()) {
        // With nothing to follow, a perspective camera rests at afterOffset, whereas an
        // orthographic one keeps its last offset.
        perspectiveOffset_ = afterOffset;
    }
    SetProjection();
}

void GameCamera2D::MoveCameraInstant() {
    SetOriginalPosition();
    if (target.Get() && !(lockHorizontal && lockVertical)) {
        SetDesired();
        if (!lockHorizontal) {
            perspectiveOffset_.x = desiredOffset_.x;
            // Ending the damper makes the next movement start from the offset just jumped to,
            // rather than resume an older one.
            xLerp_.Stop();
        }
        if (!lockVertical) {
            perspectiveOffset_.y = desiredOffset_.y;
            yLerp_.Stop();
        }
    } else if (!IsOrthographic()) {
        perspectiveOffset_ = afterOffset;
    }
    SetProjection();
}

void GameCamera2D::SnapToOffset() {
    perspectiveOffset_ = afterOffset;
    SetProjection();
}

void GameCamera2D::SetProjection() {
    // Snapping works on a copy. If the rounded value were stored, damped steps smaller than half a
    // unit would be rounded away and the camera could stall.
    Engine::Vector2 s = perspectiveOffset_;
    if (doSnapping) {
        if (unitSnap > 0.0f) {
            s = {SnapCamera2DAxis(s.x, unitSnap), SnapCamera2DAxis(s.y, unitSnap)};
        } else {
            // The flag is shared by all cameras of this class, so one warning is logged per run,
            // naming the first camera that hits the case.
            static bool warned = false;
            if (!warned) {
                warned = true;
                TavoDebug::LogWarning("GameCamera2D '" + GetSceneObject().GetName() +
                                          "' has a unitSnap of 0 or less; its offset is not snapped.",
                                      &GetSceneObject());
            }
        }
    }
    Engine::Camera* camera = GetEngineCamera();
    if (camera && !camera->orthographic) {
        // The projection is reset first so that each shift starts from the camera's plain
        // projection instead of adding to the previous frame's.
        camera->ResetProjectionMatrix();
        SetVanishingPoint(*camera, s);
        return;
    }
    Engine::Transform& transform = GetTransform();
    // Computed from the original position rather than the current one, so offsets do not
    // accumulate over frames.
    transform.SetPosition(originalPosition_ + transform.GetRight() * s.x + transform.GetUp() * s.y);
}

void GameCamera2D::VisitFields(Engine::FieldVisitor& v) {
    CursorInfluenceCamera::VisitFields(v);
    v.Field("lockHorizontal", lockHorizontal);
    v.Field("lockVertical", lockVertical);
    v.Field("limitHorizontal", limitHorizontal);
    v.Field("constrainHorizontal", constrainHorizontal);
    v.Field("limitVertical", limitVertical);
    v.Field("constrainVertical", constrainVertical);
    v.Field("freedom", freedom);
    v.Field("dampSpeed", dampSpeed);
    v.Field("directionInfluence", directionInfluence);
    v.Field("afterOffset", afterOffset);
    v.Field("doSnapping", doSnapping);
    v.Field("unitSnap", unitSnap);
}

}  // namespace Tavo
