#pragma once
// How 2D physics delivers trigger contacts: to every component of the object that owns the
// trigger collider, in component order, each call guarded (see CallbackGuard.h).

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace Engine {

enum class TriggerPhase : int { Enter = 0, Stay = 1, Exit = 2 };

// Calls OnTriggerEnter / OnTriggerStay / OnTriggerExit(other) on each component of `receiver`
// (disabled ones included, as contacts describe the object). Components destroyed by an earlier
// call are skipped. `other` is the other object's collider component.
void DispatchTrigger(TriggerPhase phase, SceneObject& receiver, Component& other);

}  // namespace Engine
