#pragma once
// A colour as RGBA floats, nominally 0..1 (values outside are kept until converted to bytes). A
// default-constructed Color is opaque white, so a colour field left out of content data draws the
// picture unchanged rather than invisible.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/MathUtil.h"

namespace Engine {

// A colour as four 0..255 channel bytes.
struct ColorBytes {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    constexpr bool operator==(const ColorBytes& other) const = default;
};

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1)
        : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Magenta() { return {1, 0, 1, 1}; }
    static constexpr Color Yellow() { return {1, 1, 0, 1}; }
    static constexpr Color Cyan() { return {0, 1, 1, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    // Blends a towards b (all four channels); t clamped to [0, 1] (Lerp) or not (LerpUnclamped).
    static constexpr Color LerpUnclamped(const Color& a, const Color& b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    static constexpr Color Lerp(const Color& a, const Color& b, float t) {
        return LerpUnclamped(a, b, MathUtil::Clamp01(t));
    }

    // Channel bytes to floats (byte / 255).
    static constexpr Color FromBytes(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                                     std::uint8_t alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }
    static constexpr Color FromBytes(const ColorBytes& bytes) {
        return FromBytes(bytes.r, bytes.g, bytes.b, bytes.a);
    }
    // Each channel clamped to 0..1, times 255, rounded to the nearest byte.
    ColorBytes ToBytes() const;

    // Parses "#RRGGBB" (alpha 255) or "#RRGGBBAA", hex digits in either case. Anything else gives nullopt.
    static std::optional<Color> FromHex(std::string_view text);
    // "#RRGGBBAA" in upper case, from ToBytes().
    std::string ToHex() const;

    constexpr bool ExactlyEquals(const Color& o) const {
        return r == o.r && g == o.g && b == o.b && a == o.a;
    }
};

constexpr Color operator+(const Color& x, const Color& y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
constexpr Color operator-(const Color& x, const Color& y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
// Channel by channel (tinting).
constexpr Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
constexpr Color operator*(const Color& c, float s) {
    return {c.r * s, c.g * s, c.b * s, c.a * s};
}
constexpr Color operator*(float s, const Color& c) {
    return c * s;
}
constexpr Color operator/(const Color& c, float s) {
    return {c.r / s, c.g / s, c.b / s, c.a / s};
}
// Equal within the vector tolerance on the four channels; use ExactlyEquals for bitwise-exact.
constexpr bool operator==(const Color& x, const Color& y) {
    const Color d = x - y;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}

}  // namespace Engine
