#pragma once
// An axis-aligned 2D rectangle: (x, y) is its minimum corner, width and height its size. Edges are
// computed, not stored. Contains and Overlaps treat a rectangle with a negative width or height as empty.

#include "engine/math/Vector2.h"

namespace Engine {

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(float ax, float ay, float aWidth, float aHeight)
        : x(ax), y(ay), width(aWidth), height(aHeight) {}
    constexpr Rect(const Vector2& position, const Vector2& size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Moving one edge keeps the opposite edge where it is.
    constexpr void SetXMin(float value) {
        width += x - value;
        x = value;
    }
    constexpr void SetYMin(float value) {
        height += y - value;
        y = value;
    }
    constexpr void SetXMax(float value) { width = value - x; }
    constexpr void SetYMax(float value) { height = value - y; }
    // Moves the rectangle so its centre is at c, keeping its size.
    constexpr void SetCenter(const Vector2& c) {
        x = c.x - width * 0.5f;
        y = c.y - height * 0.5f;
    }

    // The minimum edges are inside, the maximum edges are not, so rectangles that tile a
    // plane claim each point exactly once.
    constexpr bool Contains(const Vector2& point) const {
        return point.x >= XMin() && point.x < XMax() && point.y >= YMin() && point.y < YMax();
    }
    // True when the interiors intersect (rectangles that only touch along an edge do not overlap).
    constexpr bool Overlaps(const Rect& other) const {
        if (width < 0 || height < 0 || other.width < 0 || other.height < 0) {
            return false;
        }
        return other.XMax() > XMin() && other.XMin() < XMax() && other.YMax() > YMin() &&
               other.YMin() < YMax();
    }

    constexpr bool operator==(const Rect& other) const = default;
};

}  // namespace Engine
