#pragma once
// The easing of camera moves and transitions by move method.

#include "engine/math/AnimationCurve.h"
#include "tavo/camera/CameraEnums.h"

namespace Tavo::CameraEasing {

// Linear: w; Smooth and Curved: -0.5 (cos(pi w) - 1); EaseIn: 1 - cos(w pi / 2); EaseOut:
// sin(w pi / 2); CustomCurve: the curve across its key range at w, 1 without a curve or keys.
float Interpolate(float weight, MoveMethod method, const Engine::AnimationCurve* curve = nullptr);
// The timed form: w = (game time - startT) / deltaT, unclamped. A deltaT of 0 or less (or not a
// number) counts as full progress, with a warning once.
float Interpolate(float startT, float deltaT, MoveMethod method,
                  const Engine::AnimationCurve* curve = nullptr);
// The weight of a timer that counts down from `duration`: 1 - timer / duration; a duration of 0 or
// less counts as full progress (1), with a warning once.
float ProgressOf(float timer, float duration);

}  // namespace Tavo::CameraEasing
