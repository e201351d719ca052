#pragma once
// Which sprite directions a character has, and the facing-angle rules that pick one.
//
// Angles are degrees of facing: 0 towards the viewer (down the screen), 90 left, 180 away (up),
// 270 right. The enabled directions are listed in the order D 0°, DL 45°, L 90°, UL 135°, U 180°,
// UR 225°, R 270°, DR 315°; each covers up to the midpoint with the next one (the last one up to
// the first one + 360), and angles past the last boundary fall to the first. So with four
// directions: D up to 45°, L to 135°, U to 225°, R to 315°, then D again.
//
// Fields: "directions" (None | Four | Eight | Custom, default Four) and, for Custom, the booleans
// "down", "left", "right", "up", "downLeft", "upLeft", "upRight", "downRight".

#include <span>
#include <string>
#include <vector>

#include "engine/core/reflect/FieldVisitor.h"
#include "engine/math/Vector2.h"

namespace Tavo {

struct SpriteDirection {
    std::string suffix;
    float angle = 0;
    float maxAngle = 0;
};

class SpriteDirectionData {
public:
    enum class Directions : int { None = 0, Four = 1, Eight = 2, Custom = 3 };

    Directions directions = Directions::Four;
    bool down = true, left = true, right = true, up = true;
    bool downLeft = false, upLeft = false, upRight = false, downRight = false;

    // Applies `directions` to the booleans (Custom keeps them) and rebuilds the list.
    void Update();
    // Sets the booleans and picks None, Four or Eight when they match one, else Custom.
    void SetCustom(bool d, bool l, bool r, bool u, bool dl, bool ul, bool ur, bool dr);
    const std::vector<SpriteDirection>& GetSpriteDirections() const { return spriteDirections_; }
    bool HasDirections() const { return !spriteDirections_.empty(); }
    // The suffix for an angle (brought into 0..360); "" without directions.
    std::string GetDirectionalSuffix(float angle) const;

    void VisitFields(Engine::FieldVisitor& visitor);

private:
    std::vector<SpriteDirection> spriteDirections_;
};

// The facing angle of a direction in the plane (x right, y up), 0..360; `previous` for a zero
// direction.
float SpriteAngleOf(const Engine::Vector2& direction, float previous);
// Snaps to 90° or 45° steps (360 above the last boundary); None leaves the angle.
float SnapSpriteAngle(float angle, int snapping);

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::SpriteDirectionData::Directions> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
