/*
 * Keeps one character near another by planning a fresh walk on a timer. FollowAssign stores the
 * target and the clamped settings, BeforeStep passes each step on while following is set, and
 * FollowUpdate either ends the walk or asks for a new one with MoveToPoint. The target is held
 * through a handle, which is how its destruction is noticed.
 */
#include "tavo/characters/NPC.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "tavo/kernel/TavoDebug.h"

namespace Tavo {

void NPC::Start() {
    Char::Start();
    if (Engine::SceneObject* object = startPath.Get()) {
        if (Paths* path = object->GetComponent<Paths>())
            SetPath(path);
    }
}

void NPC::FollowAssign(Char* target, bool followingPlayer, const FollowSettings& settings) {
    if (!target || target == this) {
        StopFollowing();
        return;
    }
    followTarget_ = Engine::Handle<Char>(target);
    following_ = true;
    followingPlayer_ = followingPlayer;
    follow_ = settings;
    follow_.updateFrequency = std::max(0.0f, settings.updateFrequency);
    follow_.followDistance = std::max(0.0f, settings.followDistance);
    // The floor is the distance clamped one line above, so the running threshold never lies below
    // the stopping distance: settings of 3 and 1 become 3 and 3.
    follow_.followDistanceMax = std::max(follow_.followDistance, settings.followDistanceMax);
    followTimer_ = 0.0f;  // look at once
}

void NPC::StopFollowing() {
    following_ = false;
    followingPlayer_ = false;
    followTarget_ = {};
}

void NPC::BeforeStep(float deltaTime) {
    if (following_)
        FollowUpdate(deltaTime);
}

void NPC::FollowUpdate(float deltaTime) {
    Char* target = followTarget_.Get();
    if (!target) {
        TavoDebug::LogWarning(
            GetSceneObject().GetName() + " stops following: the character it followed has gone.", this);
        StopFollowing();
        // StopFollowing only clears the following state, so a walk still under way has to be ended
        // separately.
        if (IsMovingAlongPath())
            EndPath();
        return;
    }
    followTimer_ -= deltaTime;
    if (followTimer_ > 0.0f)
        return;
    followTimer_ = follow_.updateFrequency;
    const Engine::Vector3 here = GetTransform().GetPosition();
    const Engine::Vector3 there = target->GetTransform().GetPosition();
    const Engine::Vector2 offset{there.x - here.x, there.y - here.y};
    const float distance = offset.Magnitude();
    if (distance <= follow_.followDistance) {
        if (IsMovingAlongPath())
            EndPath();
        if (follow_.faceWhenIdle && distance > 0.0f)
            SetLookDirection(offset, false);
        return;
    }
    // Walk to the point followDistance short of the target (or a random point that far around it).
    Engine::Vector2 away = distance > 0.0f ? offset / -distance : Engine::Vector2{0, -1};
    if (follow_.randomDirection) {
        const Engine::Vector2 random = Engine::Random::Global().InsideUnitCircle();
        // A zero vector has no direction to normalize; the nearest side then stays in use.
        if (random.SqrMagnitude() > 0.0f)
            away = random.Normalized();
    }
    // Target at (10, 0), NPC at (4, 0), followDistance 1: away is (-1, 0) and the point is (9, 0).
    const Engine::Vector3 point{there.x + away.x * follow_.followDistance,
                                there.y + away.y * follow_.followDistance, here.z};
    MoveToPoint(point, distance > follow_.followDistanceMax, true);
}

void NPC::VisitFields(Engine::FieldVisitor& v) {
    Char::VisitFields(v);
    v.Field("startPath", startPath);
}

}  // namespace Tavo
