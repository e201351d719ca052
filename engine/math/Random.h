#pragma once
// Seedable random numbers with the engine's range rules. Every draw comes from a small permuted
// congruential generator (32-bit output, 64-bit state), so a seed fixes the whole sequence on every
// platform and a replay or a test sees the same numbers. Not for cryptography.

#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Random {
public:
    // The seed of Global() until someone reseeds it.
    static constexpr std::uint64_t kDefaultSeed = 0x7A40;

    explicit Random(std::uint64_t seed = kDefaultSeed) { Seed(seed); }

    // The process-wide generator the engine and the framework draw from. It starts from kDefaultSeed
    // (not from the clock), so runs are reproducible unless a game reseeds it.
    static Random& Global();

    // Restarts the sequence: the same seed always gives the same draws.
    void Seed(std::uint64_t seed);
    // The whole generator state, for saving; SetState(State()) continues the sequence exactly.
    std::uint64_t State() const { return state_; }
    void SetState(std::uint64_t state) { state_ = state; }

    // Uniform in [0, 1], both ends included.
    float Value();
    // Uniform float in [a, b] with BOTH ends included (each end is a possible result). When a > b the
    // two are swapped; a == b gives a.
    float Range(float a, float b);
    // Uniform integer in [a, b): the upper end is EXCLUDED, so Range(0, n) picks one of n indices.
    // An empty range (b <= a) returns a and logs a warning; it never fails otherwise.
    int Range(int a, int b);
    // Uniform integer in [a, b] with both ends included. An inverted range (b < a) returns a and logs
    // a warning; a == b gives a.
    int RangeInclusive(int a, int b);
    // A point uniformly distributed inside the unit circle (boundary included).
    Vector2 InsideUnitCircle();
    // A point uniformly distributed inside the unit sphere (boundary included).
    Vector3 InsideUnitSphere();
    // A uniformly distributed direction of length 1.
    Vector3 OnUnitSphere();
    // true or false with equal chance.
    bool Bool();

    // The raw 32-bit output; every other draw is built from these.
    std::uint32_t NextUInt();

private:
    // Uniform in [0, bound) without modulo bias; bound must be > 0.
    std::uint32_t NextBelow(std::uint32_t bound);

    std::uint64_t state_ = 0;
};

}  // namespace Engine
