#pragma once
// GameCamera2DDrag: a two-dimensional camera the player moves by dragging. While it is attached,
// the game is in the Normal state and the drag is a camera drag, the drag vector speeds it up (by
// the acceleration) and without input it slows down (by the deceleration). A Limited axis slows
// within 5 units of the bound it moves towards and never passes it.
//
// Fields: "xLock"/"yLock" ("Free", "Locked", "Limited"), "invertX"/"invertY", "xSpeed"/"ySpeed",
// "xAcceleration"/"xDeceleration"/"yAcceleration"/"yDeceleration" (all default 5), "minX"/"maxX"/
// "minY"/"maxY" (bounds of a Limited axis), "xOffset"/"yOffset" (added to the position).

#include <span>

#include "engine/core/reflect/FieldVisitor.h"
#include "tavo/camera/CursorInfluenceCamera.h"

namespace Tavo {

enum class RotationLock : int { Free = 0, Locked = 1, Limited = 2 };

class GameCamera2DDrag : public CursorInfluenceCamera {
public:
    RotationLock xLock = RotationLock::Free;
    RotationLock yLock = RotationLock::Free;
    bool invertX = false;
    bool invertY = false;
    float xSpeed = 5.0f;
    float ySpeed = 5.0f;
    float xAcceleration = 5.0f;
    float xDeceleration = 5.0f;
    float yAcceleration = 5.0f;
    float yDeceleration = 5.0f;
    float minX = 0.0f;
    float maxX = 0.0f;
    float minY = 0.0f;
    float maxY = 0.0f;
    float xOffset = 0.0f;
    float yOffset = 0.0f;

    bool Is2D() const override { return true; }
    void _Update() override;
    void MoveCameraInstant() override { ApplyPosition(); }
    Engine::Vector2 GetPerspectiveOffset() const override { return perspectiveOffset_; }
    // The drag position (before the offsets).
    Engine::Vector2 GetPosition() const { return {xPos_, yPos_}; }
    void SetPosition(const Engine::Vector2& position);

    // One step with an explicit drag input and frame time (what _Update does with the player's).
    void Step(const Engine::Vector2& dragInput, float deltaTime);

    void Awake() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    void StepAxis(RotationLock lock, bool invert, float speed, float acceleration, float deceleration,
                  float minValue, float maxValue, float input, float deltaTime, float& delta,
                  float& pos) const;
    void ApplyPosition();

    float xPos_ = 0.0f;
    float yPos_ = 0.0f;
    float deltaX_ = 0.0f;
    float deltaY_ = 0.0f;
    Engine::Vector3 originalPosition_;
    Engine::Vector2 perspectiveOffset_;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::RotationLock> {
    static std::span<const EnumName> Names() {
        static constexpr EnumName names[] = {{0, "Free"}, {1, "Locked"}, {2, "Limited"}};
        return names;
    }
};
}  // namespace Engine
