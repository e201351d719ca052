/*
 * Moves, turns and scales an object, at once or eased over time. Position, rotation and scale are
 * three separate channels, each with a start time, a duration, a method, a curve and its two end
 * values; a duration above 0 is what marks a channel as running. Move fills the channels, Update
 * advances them and zeroes a duration at its end, and the stopping, saving and loading methods
 * read or clear the same durations. inWorldSpace is shared by position and rotation, so it has to
 * be set before either is read or written.
 */
#include "tavo/moveables/Moveable.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "tavo/camera/CameraEasing.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/TavoDebug.h"

namespace Tavo {

namespace {

double MoveableNow() {
    return Engine::Time::GameTime();
}

// A small tolerance is used because a rotation rebuilt from Euler angles seldom comes back bit for
// bit the same.
bool MoveableRotationsMatch(const Engine::Quaternion& a, const Engine::Quaternion& b) {
    return Engine::Quaternion::Angle(a, b) < 1e-3f;
}

// The eased weight of a channel that started at `start` and lasts `duration` (above 0), now.
float MoveableWeight(double start, float duration, MoveMethod method, const Engine::AnimationCurve& curve,
                     double now) {
    // Subtracting as doubles before narrowing keeps short steps fine late in a long game. Start
    // 10, duration 2 and now 10.5 give 0.25.
    const auto weight = static_cast<float>((now - start) / duration);
    return CameraEasing::Interpolate(weight, method, &curve);
}

// The ordinary blend for weights 0 to 1; beyond them it extrapolates.
Engine::Vector3 MoveableBlend(const Engine::Vector3& from, const Engine::Vector3& to, float w) {
    // An easing curve may overshoot: from 0 to 10 with w 1.1 is 11, where a clamped blend would
    // stick at 10.
    return Engine::Vector3::LerpUnclamped(from, to, w);
}

// Spherical for weights 0 to 1; beyond them through the Euler angles.
Engine::Quaternion MoveableBlend(const Engine::Quaternion& from, const Engine::Quaternion& to, float w) {
    if (w >= 0.0f && w <= 1.0f)
        return Engine::Quaternion::Slerp(from, to, w);
    return Engine::Quaternion::Euler(Engine::Vector3::LerpUnclamped(from.EulerAngles(), to.EulerAngles(), w));
}

}  // namespace

Moveable::Moveable() {
    UsePasses(Engine::FramePass::Update);
}

// Callers must have set inWorldSpace first, since it picks which of the two positions this is.
Engine::Vector3 Moveable::GetPosition() const {
    const Engine::Transform& t = GetSceneObject().GetTransform();
    return inWorldSpace ? t.GetPosition() : t.GetLocalPosition();
}

void Moveable::SetPosition(const Engine::Vector3& position) {
    Engine::Transform& t = GetSceneObject().GetTransform();
    if (inWorldSpace)
        t.SetPosition(position);
    else
        t.SetLocalPosition(position);
}

Engine::Quaternion Moveable::GetRotation() const {
    const Engine::Transform& t = GetSceneObject().GetTransform();
    return inWorldSpace ? t.GetRotation() : t.GetLocalRotation();
}

void Moveable::SetRotation(const Engine::Quaternion& rotation) {
    Engine::Transform& t = GetSceneObject().GetTransform();
    if (inWorldSpace)
        t.SetRotation(rotation);
    else
        t.SetLocalRotation(rotation);
}

// A world scale is set with the object briefly detached, so its world placement is kept.
void Moveable::SetWorldScale(const Engine::Vector3& scale) {
    Engine::SceneObject& object = GetSceneObject();
    Engine::Transform* parentTransform = object.GetTransform().GetParent();
    Engine::SceneObject* parent = parentTransform ? &parentTransform->GetSceneObject() : nullptr;
    if (parent)
        object.SetParent(nullptr, true);
    // With no parent the local scale is the world scale. Under a parent scaled by 2, asking for 1
    // leaves a local scale of 0.5 once reattached.
    object.GetTransform().SetLocalScale(scale);
    if (parent)
        object.SetParent(parent, true);
}

// Sets or eases the channel that transformType names, from its present value to vector, which
// holds a position, Euler angles or a scale by that type. Other running channels go on unless
// clearExisting is set.
void Moveable::Move(const Engine::Vector3& vector, MoveMethod moveMethod, bool worldSpace,
                    float transitionTime, TransformType transformType, bool eulerRotation,
                    const Engine::AnimationCurve& timeCurve, bool clearExisting) {
    ClearVelocity();
    inWorldSpace = worldSpace;
    Engine::Transform& t = GetSceneObject().GetTransform();
    const auto instant = [&] {
        if (clearExisting)
            StopMoving();
        switch (transformType) {
            case TransformType::Translate:
                SetPosition(vector);
                // Ends this channel even when clearExisting is false; an older timed move would
                // otherwise overwrite the new position in the next Update.
                positionChangeTime = 0.0f;
                break;
            case TransformType::Rotate:
                SetRotation(Engine::Quaternion::Euler(vector));
                rotateChangeTime = 0.0f;
                break;
            case TransformType::Scale:
                if (inWorldSpace)
                    SetWorldScale(vector);
                else
                    t.SetLocalScale(vector);
                scaleChangeTime = 0.0f;
                break;
            case TransformType::CopyMarker:
                break;
        }
    };
    // Written as a negation so that NaN, like 0 and below, moves at once.
    if (!(transitionTime > 0.0f)) {
        instant();
        return;
    }
    const bool custom = moveMethod == MoveMethod::CustomCurve;
    const Engine::AnimationCurve curve = custom ? timeCurve : Engine::AnimationCurve();
    const double now = MoveableNow();
    bool same = false;
    switch (transformType) {
        case TransformType::Translate:
            // Starting from where the object is now lets a new move take over from a running one
            // without a jump.
            startPosition = GetPosition();
            endPosition = vector;
            same = startPosition == endPosition;
            if (!same) {
                positionChangeTime = transitionTime;
                positionStartTime = now;
                positionMethod = moveMethod;
                positionTimeCurve = curve;
            }
            break;
        case TransformType::Rotate:
            startRotation = GetRotation();
            // Euler angles keep the route: 0 to 360 is a whole turn when blended as angles, while
            // a quaternion holds just the final facing.
            startEulerRotation = startRotation.EulerAngles();
            endEulerRotation = vector;
            endRotation = Engine::Quaternion::Euler(vector);
            doEulerRotation = eulerRotation;
            same = eulerRotation ? startEulerRotation == endEulerRotation
                                 : MoveableRotationsMatch(startRotation, endRotation);
            if (!same) {
                rotateChangeTime = transitionTime;
                rotateStartTime = now;
                rotateMethod = moveMethod;
                rotateTimeCurve = curve;
            }
            break;
        case TransformType::Scale:
            // World scale is not eased: after the warning, the local scale is eased to vector
            // instead.
            if (inWorldSpace)
                TavoDebug::LogWarning("Cannot change the world-space scale value of " +
                                          GetSceneObject().GetName() + " over time.",
                                      this);
            startScale = t.GetLocalScale();
            endScale = vector;
            same = startScale == endScale;
            if (!same) {
                scaleChangeTime = transitionTime;
                scaleStartTime = now;
                scaleMethod = moveMethod;
                scaleTimeCurve = curve;
            }
            break;
        case TransformType::CopyMarker:
            return;
    }
    // There is nothing to ease, but the value is still written, as a rotation may be off by less
    // than the tolerance, and this channel's older movement is ended.
    if (same) {
        instant();
        return;
    }
    if (clearExisting) {
        // The channel just started must survive, so StopMoving cannot be used here.
        if (transformType != TransformType::Translate)
            positionChangeTime = 0.0f;
        if (transformType != TransformType::Rotate)
            rotateChangeTime = 0.0f;
        if (transformType != TransformType::Scale)
            scaleChangeTime = 0.0f;
    }
}

// Takes over all three channels to reach the marker's placement. The marker is read once, here, so
// its later movement is not followed.
void Moveable::Move(Engine::SceneObject& markerObject, MoveMethod moveMethod, bool worldSpace,
                    float transitionTime, const Engine::AnimationCurve& timeCurve) {
    const Engine::Transform& marker = markerObject.GetTransform();
    ClearVelocity();
    inWorldSpace = worldSpace;
    Engine::SceneObject& object = GetSceneObject();
    Engine::Transform& t = object.GetTransform();
    const Engine::Vector3 targetPosition = worldSpace ? marker.GetPosition() : marker.GetLocalPosition();
    const Engine::Quaternion targetRotation = worldSpace ? marker.GetRotation() : marker.GetLocalRotation();
    const Engine::Vector3 targetScale = worldSpace ? marker.GetLossyScale() : marker.GetLocalScale();
    const auto instant = [&] {
        StopMoving();
        if (worldSpace) {
            Engine::Transform* parentTransform = t.GetParent();
            Engine::SceneObject* parent = parentTransform ? &parentTransform->GetSceneObject() : nullptr;
            // The marker's world scale can be set as a local scale only while there is no parent.
            // All three values are written before reattaching, which then keeps the world
            // placement.
            if (parent)
                object.SetParent(nullptr, true);
            t.SetLocalScale(targetScale);
            t.SetPosition(targetPosition);
            t.SetRotation(targetRotation);
            if (parent)
                object.SetParent(parent, true);
        } else {
            t.SetLocalPlacement(targetPosition, targetRotation, targetScale);
        }
    };
    if (!(transitionTime > 0.0f)) {
        instant();
        return;
    }
    startPosition = GetPosition();
    startRotation = GetRotation();
    startScale = t.GetLocalScale();
    if (startPosition == targetPosition && MoveableRotationsMatch(startRotation, targetRotation) &&
        startScale == marker.GetLocalScale()) {
        instant();
        return;
    }
    const bool custom = moveMethod == MoveMethod::CustomCurve;
    const Engine::AnimationCurve curve = custom ? timeCurve : Engine::AnimationCurve();
    const double now = MoveableNow();
    endPosition = targetPosition;
    endRotation = targetRotation;
    endEulerRotation = targetRotation.EulerAngles();
    startEulerRotation = startRotation.EulerAngles();
    // The timed move eases the local scale in both spaces; targetScale serves the instant one.
    endScale = marker.GetLocalScale();
    // Makes Update blend the quaternions; the Euler values are filled in as well but go unused
    // while this is false.
    doEulerRotation = false;
    positionChangeTime = rotateChangeTime = scaleChangeTime = transitionTime;
    positionStartTime = rotateStartTime = scaleStartTime = now;
    positionMethod = rotateMethod = scaleMethod = moveMethod;
    positionTimeCurve = rotateTimeCurve = scaleTimeCurve = curve;
}

bool Moveable::IsMoving(TransformType transformType) const {
    switch (transformType) {
        case TransformType::Translate:
        case TransformType::CopyMarker:
            return positionChangeTime > 0.0f;
        case TransformType::Rotate:
            return rotateChangeTime > 0.0f;
        case TransformType::Scale:
            return scaleChangeTime > 0.0f;
    }
    return false;
}

void Moveable::Update() {
    if (!IsMoving())
        return;
    const double now = MoveableNow();
    Engine::Transform& t = GetSceneObject().GetTransform();
    if (positionChangeTime > 0.0f) {
        // The end value is written as it is, because a curve need not finish at exactly 1. With
        // start 10 and time 2, now 11 is halfway through and 12 or later is the end.
        if (now >= positionStartTime + positionChangeTime) {
            SetPosition(endPosition);
            positionChangeTime = 0.0f;
        } else {
            const float w =
                MoveableWeight(positionStartTime, positionChangeTime, positionMethod, positionTimeCurve, now);
            SetPosition(MoveableBlend(startPosition, endPosition, w));
        }
    }
    if (rotateChangeTime > 0.0f) {
        if (now >= rotateStartTime + rotateChangeTime) {
            SetRotation(doEulerRotation ? Engine::Quaternion::Euler(endEulerRotation) : endRotation);
            rotateChangeTime = 0.0f;
            // The rider hears of a timed turn once, at its end, not on each step.
            TellRiderOfTurn();
        } else {
            const float w =
                MoveableWeight(rotateStartTime, rotateChangeTime, rotateMethod, rotateTimeCurve, now);
            if (doEulerRotation)
                SetRotation(
                    Engine::Quaternion::Euler(MoveableBlend(startEulerRotation, endEulerRotation, w)));
            else
                SetRotation(MoveableBlend(startRotation, endRotation, w));
        }
    }
    if (scaleChangeTime > 0.0f) {
        if (now >= scaleStartTime + scaleChangeTime) {
            t.SetLocalScale(endScale);
            scaleChangeTime = 0.0f;
        } else {
            const float w = MoveableWeight(scaleStartTime, scaleChangeTime, scaleMethod, scaleTimeCurve, now);
            t.SetLocalScale(MoveableBlend(startScale, endScale, w));
        }
    }
}

void Moveable::TellRiderOfTurn() {
    // The search is done once and its outcome kept, even when nothing was found, so a rider added
    // later is not noticed.
    if (!riderLookedUp_) {
        riderLookedUp_ = true;
        if (auto* rider = GetSceneObject().GetComponent<IMoveableRider>())
            rider_ = Engine::Handle<Engine::Component>(dynamic_cast<Engine::Component*>(rider));
    }
    Engine::Component* component = rider_.Get();
    auto* rider = component ? dynamic_cast<IMoveableRider*>(component) : nullptr;
    if (rider)
        rider->FaceInstantly(GetSceneObject().GetTransform().GetRotation() * Engine::Vector3::Forward());
}

// Jumps each running channel to its end. The durations say which ones run, so StopMoving has to
// come last; the rider is not told here.
void Moveable::EndMovement() {
    Engine::Transform& t = GetSceneObject().GetTransform();
    if (positionChangeTime > 0.0f)
        SetPosition(endPosition);
    if (rotateChangeTime > 0.0f)
        SetRotation(doEulerRotation ? Engine::Quaternion::Euler(endEulerRotation) : endRotation);
    if (scaleChangeTime > 0.0f)
        t.SetLocalScale(endScale);
    StopMoving();
}

// Zero durations are enough; the start and end values stay behind, and Update ignores them.
void Moveable::StopMoving() {
    positionChangeTime = 0.0f;
    rotateChangeTime = 0.0f;
    scaleChangeTime = 0.0f;
}

MoveableData Moveable::SaveData(MoveableData saveData) const {
    // A running channel saves its destination, not the place it has reached. An idle one leaves
    // what the caller passed in.
    if (positionChangeTime > 0.0f) {
        saveData.LocX = endPosition.x;
        saveData.LocY = endPosition.y;
        saveData.LocZ = endPosition.z;
    }
    if (rotateChangeTime > 0.0f) {
        saveData.doEulerRotation = doEulerRotation;
        if (doEulerRotation) {
            saveData.RotX = endEulerRotation.x;
            saveData.RotY = endEulerRotation.y;
            saveData.RotZ = endEulerRotation.z;
        } else {
            saveData.RotW = endRotation.w;
            saveData.RotX = endRotation.x;
            saveData.RotY = endRotation.y;
            saveData.RotZ = endRotation.z;
        }
    } else {
        // With no turn running, true tells LoadData to skip the quaternion, which was not filled
        // in here.
        saveData.doEulerRotation = true;
    }
    if (scaleChangeTime > 0.0f) {
        saveData.ScaleX = endScale.x;
        saveData.ScaleY = endScale.y;
        saveData.ScaleZ = endScale.z;
    }
    saveData.inWorldSpace = inWorldSpace;
    return saveData;
}

void Moveable::LoadData(const MoveableData& saveData) {
    // Set first, because SetRotation below reads it. Position, scale and Euler angles in saveData
    // are not applied by this method.
    inWorldSpace = saveData.inWorldSpace;
    if (!saveData.doEulerRotation) {
        Engine::Quaternion rotation;
        rotation.x = saveData.RotX;
        rotation.y = saveData.RotY;
        rotation.z = saveData.RotZ;
        rotation.w = saveData.RotW;
        SetRotation(rotation);
    }
    // A move that ran before the load must not pull the object away from its loaded placement.
    StopMoving();
}

void Moveable::OnManuallyTurnTavoOff() {
    StopMoving();
}

void Moveable::OnEnable() {
    EventManager::OnManuallyTurnTavoOff.Subscribe(this, &Moveable::OnManuallyTurnTavoOff);
}

// Undoes OnEnable with the same pair, so the event no longer calls a disabled component.
void Moveable::OnDisable() {
    EventManager::OnManuallyTurnTavoOff.Unsubscribe(this, &Moveable::OnManuallyTurnTavoOff);
}

// The start times are game times, so a restored move carries on properly only if that clock is
// restored too. The rider handle is left out, as it can be looked up again.
void Moveable::VisitFields(Engine::FieldVisitor& v) {
    Engine::Component::VisitFields(v);
    v.Field("positionChangeTime", positionChangeTime);
    v.Field("positionStartTime", positionStartTime);
    v.Field("positionTimeCurve", positionTimeCurve);
    v.Field("positionMethod", positionMethod);
    v.Field("startPosition", startPosition);
    v.Field("endPosition", endPosition);
    v.Field("inWorldSpace", inWorldSpace);
    v.Field("rotateChangeTime", rotateChangeTime);
    v.Field("rotateStartTime", rotateStartTime);
    v.Field("rotateTimeCurve", rotateTimeCurve);
    v.Field("rotateMethod", rotateMethod);
    v.Field("doEulerRotation", doEulerRotation);
    v.Field("startEulerRotation", startEulerRotation);
    v.Field("endEulerRotation", endEulerRotation);
    v.Field("startRotation", startRotation);
    v.Field("endRotation", endRotation);
    v.Field("scaleChangeTime", scaleChangeTime);
    v.Field("scaleStartTime", scaleStartTime);
    v.Field("scaleTimeCurve", scaleTimeCurve);
    v.Field("scaleMethod", scaleMethod);
    v.Field("startScale", startScale);
    v.Field("endScale", endScale);
}

}  // namespace Tavo
