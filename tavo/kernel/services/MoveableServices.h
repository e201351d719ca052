#pragma once
// What the "Transform" Action asks of a moveable component (Moveable): changes of position,
// rotation and scale over time with an easing, and whether each kind is still changing. The
// component that moves objects implements IMoveable.

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace Engine {
class SceneObject;
}

namespace Tavo {

// The easing of a timed move; defined with the camera's interpolation (Linear 0, Smooth 1,
// Curved 2, EaseIn 3, EaseOut 4, CustomCurve 5).
enum class MoveMethod : int;

enum class TransformType : int { Translate = 0, Rotate = 1, Scale = 2, CopyMarker = 3 };

class IMoveable {
public:
    virtual ~IMoveable() = default;
    // Moves towards `vector` (a position, Euler angles or a scale by `transformType`) over
    // `transitionTime` seconds (0: at once), in world or local space; scale is always local.
    virtual void Move(const Engine::Vector3& vector, MoveMethod moveMethod, bool inWorldSpace,
                      float transitionTime, TransformType transformType, bool doEulerRotation,
                      const Engine::AnimationCurve& timeCurve, bool clearExisting) = 0;
    // Moves onto the marker's position, rotation and scale.
    virtual void Move(Engine::SceneObject& marker, MoveMethod moveMethod, bool inWorldSpace,
                      float transitionTime, const Engine::AnimationCurve& timeCurve) = 0;
    // The position channel for Translate and CopyMarker, rotation for Rotate, scale for Scale.
    virtual bool IsMoving(TransformType transformType) const = 0;
    virtual void EndMovement() = 0;
};

}  // namespace Tavo
