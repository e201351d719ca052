#pragma once
// GameCamera2D: the two-dimensional follow camera. It keeps its target inside a free zone
// ("freedom", half-sizes) and moves, damped, when the target leaves it; the offset it reaches is
// applied by shifting an orthographic camera from its starting position (or the vanishing point of
// a perspective one).
//
// Fields: "lockHorizontal", "lockVertical" (default true: the axis does not follow),
// "limitHorizontal"/"constrainHorizontal" and "limitVertical"/"constrainVertical" ((min, max) of the
// offset), "freedom" (default (0, 0)), "dampSpeed" (default 0.9; 0 or less follows at once),
// "directionInfluence" (lead along the target's facing), "afterOffset" (added to the offset),
// "doSnapping" with "unitSnap" (default 0.1; the applied offset is rounded to whole units).
// A unitSnap of 0 (or less) cannot be snapped to: the offset is applied unsnapped, with a warning once.

#include "tavo/camera/CursorInfluenceCamera.h"
#include "tavo/camera/FloatLerp.h"

namespace Tavo {

class GameCamera2D : public CursorInfluenceCamera {
public:
    bool lockHorizontal = true;
    bool lockVertical = true;
    bool limitHorizontal = false;
    bool limitVertical = false;
    Engine::Vector2 constrainHorizontal;
    Engine::Vector2 constrainVertical;
    Engine::Vector2 freedom;
    float dampSpeed = 0.9f;
    Engine::Vector2 directionInfluence;
    Engine::Vector2 afterOffset;
    bool doSnapping = false;
    float unitSnap = 0.1f;

    bool Is2D() const override { return true; }
    void _Update() override;
    void MoveCameraInstant() override;
    Engine::Vector2 GetPerspectiveOffset() const override { return perspectiveOffset_; }
    void SetPerspectiveOffset(const Engine::Vector2& offset) { perspectiveOffset_ = offset; }
    // perspectiveOffset = afterOffset, applied.
    void SnapToOffset();
    Engine::Vector2 GetDesiredOffset() const { return desiredOffset_; }
    // Where the camera stood when it was created (the base of every applied offset).
    Engine::Vector3 GetOriginalPosition() const { return originalPosition_; }

    // The target's offset for a world position, in the camera's offset units.
    Engine::Vector2 GetOffsetForPosition(const Engine::Vector3& position) const;

    void Awake() override;
    void Start() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    void SetOriginalPosition();
    void SetDesired();
    void SetProjection();
    bool IsOrthographic() const;

    Engine::Vector2 perspectiveOffset_;
    Engine::Vector2 desiredOffset_;
    // The desired offset before afterOffset and the direction lead are added; kept apart so the
    // additions do not pile up on frames where the target stays inside the free zone.
    Engine::Vector2 desiredBase_;
    Engine::Vector3 originalPosition_;
    bool haveSetOriginalPosition_ = false;
    LerpUtils::FloatLerp xLerp_;
    LerpUtils::FloatLerp yLerp_;
};

}  // namespace Tavo
