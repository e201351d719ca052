#pragma once
// Moveable: changes its object's position, rotation and scale over time, each on its own channel
// (running while its change time is above 0) with an easing (MoveMethod). Position and rotation
// are world or local values (inWorldSpace); scale is always the local scale. Game time drives it,
// so a pause holds a move. The transform Action drives it; RememberMoveable saves its targets.
//     {"type": "Moveable"}
//
// Move(vector, ...) with a duration of 0 or less sets the value at once (with clearExisting every
// channel stops first); a timed move whose target equals the current value is made at once too.
// Each frame a channel past its end takes the end value and stops; when the rotation channel ends,
// a character on the same object (an IMoveableRider, looked up then and kept) faces the new
// facing at once. All channels stop when the
// framework is turned off by hand (OnManuallyTurnTavoOff).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "tavo/camera/CameraEnums.h"
#include "tavo/kernel/services/MoveableRiderServices.h"
#include "tavo/kernel/services/MoveableServices.h"
#include "tavo/moveables/MoveableData.h"

namespace Tavo {

class Moveable : public Engine::Component, public IMoveable {
public:
    float positionChangeTime = 0.0f;
    double positionStartTime = 0.0;
    Engine::AnimationCurve positionTimeCurve;
    MoveMethod positionMethod = MoveMethod::Linear;
    Engine::Vector3 startPosition, endPosition;
    bool inWorldSpace = true;

    float rotateChangeTime = 0.0f;
    double rotateStartTime = 0.0;
    Engine::AnimationCurve rotateTimeCurve;
    MoveMethod rotateMethod = MoveMethod::Linear;
    bool doEulerRotation = false;
    Engine::Vector3 startEulerRotation, endEulerRotation;
    Engine::Quaternion startRotation = Engine::Quaternion::Identity();
    Engine::Quaternion endRotation = Engine::Quaternion::Identity();

    float scaleChangeTime = 0.0f;
    double scaleStartTime = 0.0;
    Engine::AnimationCurve scaleTimeCurve;
    MoveMethod scaleMethod = MoveMethod::Linear;
    Engine::Vector3 startScale{1, 1, 1}, endScale{1, 1, 1};

    // Moves, rotates (to `vector` as Euler angles) or scales over transitionTime seconds.
    // `timeCurve` is kept only for CustomCurve (one without keys makes the move instant).
    // CopyMarker does nothing here.
    void Move(const Engine::Vector3& vector, MoveMethod moveMethod, bool worldSpace, float transitionTime,
              TransformType transformType, bool eulerRotation, const Engine::AnimationCurve& timeCurve,
              bool clearExisting) override;
    // Takes the marker's placement (position, rotation, scale) over transitionTime seconds.
    void Move(Engine::SceneObject& marker, MoveMethod moveMethod, bool worldSpace, float transitionTime,
              const Engine::AnimationCurve& timeCurve) override;
    // The position channel for Translate and CopyMarker, rotation for Rotate, scale for Scale.
    bool IsMoving(TransformType transformType) const override;
    bool IsMoving() const { return positionChangeTime > 0 || rotateChangeTime > 0 || scaleChangeTime > 0; }
    // Every running channel takes its end value at once; all stop.
    void EndMovement() override;
    // Every channel stops where it is.
    void StopMoving();
    void Kill() { StopMoving(); }

    // Adds the moveable's part to a record that already holds the object's placement: the
    // targets of running channels, the rotation form, the space.
    MoveableData SaveData(MoveableData saveData) const;
    // Restores the space and (for a quaternion record) the rotation; every channel stops.
    void LoadData(const MoveableData& saveData);

    Moveable();
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    // Whether the object has a non-kinematic body whose velocity a move clears.
    virtual void ClearVelocity() {}

private:
    void SetPosition(const Engine::Vector3& position);
    Engine::Vector3 GetPosition() const;
    void SetRotation(const Engine::Quaternion& rotation);
    Engine::Quaternion GetRotation() const;
    void SetWorldScale(const Engine::Vector3& scale);
    void OnManuallyTurnTavoOff();
    // A finished turn: the rider on the object, if any, takes the new facing.
    void TellRiderOfTurn();

    Engine::Handle<Engine::Component> rider_;
    bool riderLookedUp_ = false;
};

}  // namespace Tavo
