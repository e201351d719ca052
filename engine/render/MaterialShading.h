#pragma once
// How a quad's material changes its drawing, shared by the software renderer and the GPU backends
// so both show the same thing. Effect shaders are content the 2D drawing cannot run, so two
// effects are approximated, each driven by the float property the material names for it:
//   "_Color"               multiplies the quad's colour (a highlight brightens through it);
//   fadeProperty's d       fades the quad: alpha x (1 - d), d clamped to 0..1;
//   dissolveProperty's v   dissolves it: a texel vanishes when its fixed noise value (0..1,
//                          DissolveNoise) is below v, so 0 shows everything and 1 nothing.
// Other properties are kept for the game's code but do not change the drawing.

#include <cstdint>

#include "engine/math/Color.h"

namespace Engine {

class Material;

struct MaterialShading {
    Color tint = Color::White();  // multiplies the quad colour
    float dissolve = 0;           // 0..1

    bool IsPlain() const { return dissolve <= 0 && tint.ExactlyEquals(Color::White()); }
};

// The shading of `material`; nullptr gives the plain shading.
MaterialShading ShadingFor(const Material* material);

// A fixed pseudo-random value in 0..255 for the texel (x, y), the dissolve pattern.
constexpr std::uint8_t DissolveNoise(int x, int y) {
    std::uint32_t h =
        static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(y) * 0xd8163841u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<std::uint8_t>(h >> 24);
}

}  // namespace Engine
