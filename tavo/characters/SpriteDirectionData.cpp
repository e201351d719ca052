/*
 * Keeps a list of sprite directions in step with eight booleans and turns a facing angle into a
 * suffix from that list. Update builds the list from the booleans, giving each entry an upper
 * boundary, and GetDirectionalSuffix searches those boundaries. Code that changes the booleans or
 * the preset directly has to call Update before the lookup sees the change; SetCustom does so
 * itself. The free functions turn a movement vector into such an angle and snap it to steps.
 */
#include "tavo/characters/SpriteDirectionData.h"

#include <cmath>

namespace Tavo {

void SpriteDirectionData::Update() {
    switch (directions) {
        case Directions::None:
            down = left = right = up = downLeft = upLeft = upRight = downRight = false;
            break;
        case Directions::Four:
            down = left = right = up = true;
            downLeft = upLeft = upRight = downRight = false;
            break;
        case Directions::Eight:
            down = left = right = up = downLeft = upLeft = upRight = downRight = true;
            break;
        case Directions::Custom:
            // Custom leaves the booleans as they were set, and the list below is built from them.
            break;
    }
    spriteDirections_.clear();
    const struct {
        bool on;
        const char* suffix;
        float angle;
    } all[] = {{down, "D", 0}, {downLeft, "DL", 45}, {left, "L", 90},   {upLeft, "UL", 135},
               {up, "U", 180}, {upRight, "UR", 225}, {right, "R", 270}, {downRight, "DR", 315}};
    for (const auto& entry : all) {
        if (entry.on)
            spriteDirections_.push_back({entry.suffix, entry.angle, 0});
    }
    for (std::size_t i = 0; i < spriteDirections_.size(); ++i) {
        // The last entry is paired with the first one a full turn later. With four directions, R
        // at 270 meets D at 360, so its boundary is 315.
        const float next = i + 1 < spriteDirections_.size() ? spriteDirections_[i + 1].angle
                                                            : spriteDirections_[0].angle + 360.0f;
        float maxAngle = (spriteDirections_[i].angle + next) / 2.0f;
        // Brings a midpoint past the full turn back into range: with just UL and DR, the last
        // midpoint is (315 + 495) / 2 = 405, stored as 45.
        if (maxAngle > 360.0f)
            maxAngle -= 360.0f;
        spriteDirections_[i].maxAngle = maxAngle;
    }
}

void SpriteDirectionData::SetCustom(bool d, bool l, bool r, bool u, bool dl, bool ul, bool ur, bool dr) {
    down = d, left = l, right = r, up = u, downLeft = dl, upLeft = ul, upRight = ur, downRight = dr;
    const bool four = d && l && r && u;
    const bool anyDiagonal = dl || ul || ur || dr;
    const bool allDiagonals = dl && ul && ur && dr;
    if (!d && !l && !r && !u && !anyDiagonal)
        directions = Directions::None;
    else if (four && !anyDiagonal)
        directions = Directions::Four;
    else if (four && allDiagonals)
        directions = Directions::Eight;
    else
        directions = Directions::Custom;
    // For a preset this writes the same booleans again; in each case it rebuilds the list.
    Update();
}

std::string SpriteDirectionData::GetDirectionalSuffix(float angle) const {
    // fmod keeps the sign of its input, so negative angles need the extra turn: -90 becomes 270.
    angle = std::fmod(angle, 360.0f);
    if (angle < 0.0f)
        angle += 360.0f;
    if (spriteDirections_.empty())
        return "";
    if (spriteDirections_.size() == 1)
        return spriteDirections_[0].suffix;
    for (std::size_t i = 0; i < spriteDirections_.size(); ++i) {
        const SpriteDirection& entry = spriteDirections_[i];
        // The last entry's boundary may have wrapped below its own angle.
        const bool wrapped = entry.maxAngle < entry.angle;
        if (wrapped ? (angle >= entry.angle || angle <= entry.maxAngle) : angle <= entry.maxAngle)
            return entry.suffix;
    }
    // Reached for angles past the last boundary, such as 350 with four directions, which gives D.
    return spriteDirections_[0].suffix;
}

// The derived list is not visited, so Update has to run after the fields are read.
void SpriteDirectionData::VisitFields(Engine::FieldVisitor& v) {
    v.Field("directions", directions);
    v.Field("down", down);
    v.Field("left", left);
    v.Field("right", right);
    v.Field("up", up);
    v.Field("downLeft", downLeft);
    v.Field("upLeft", upLeft);
    v.Field("upRight", upRight);
    v.Field("downRight", downRight);
}

float SpriteAngleOf(const Engine::Vector2& direction, float previous) {
    if (direction.SqrMagnitude() <= 0.0f)
        return previous;
    // atan2 gives every quadrant, left and right included, where atan of the ratio cannot.
    float angle = std::atan2(-direction.x, -direction.y) * 180.0f / 3.14159265358979f;
    if (angle < 0.0f)
        angle += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360 in float, so it is put back to 0.
    if (angle >= 360.0f)
        angle = 0.0f;
    return angle;
}

float SnapSpriteAngle(float angle, int snapping) {
    if (snapping == 1) {
        // Comparisons are strict, so 45 snaps down to 0 and 46 up to 90. A result of 360 becomes 0
        // again in GetDirectionalSuffix.
        return angle > 315 ? 360 : angle > 225 ? 270 : angle > 135 ? 180 : angle > 45 ? 90 : 0;
    }
    if (snapping == 2) {
        return angle > 337.5f   ? 360
               : angle > 292.5f ? 315
               : angle > 247.5f ? 270
               : angle > 202.5f ? 225
               : angle > 157.5f ? 180
               : angle > 112.5f ? 135
               : angle > 67.5f  ? 90
               : angle > 22.5f  ? 45
                                : 0;
    }
    return angle;
}

}  // namespace Tavo

namespace Engine {
std::span<const EnumName> EnumTraits<Tavo::SpriteDirectionData::Directions>::Names() {
    static constexpr EnumName names[] = {{0, "None"}, {1, "Four"}, {2, "Eight"}, {3, "Custom"}};
    return names;
}
}  // namespace Engine
