#include "engine/math/Random.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/log/Log.h"

namespace Engine {

namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;
// Value() draws one of kValueSteps + 1 evenly spaced floats, so 0 and 1 are as likely as any other.
constexpr std::uint32_t kValueSteps = 1u << 24;

}  // namespace

Random& Random::Global() {
    static Random global;
    return global;
}

void Random::Seed(std::uint64_t seed) {
    state_ = 0;
    NextUInt();
    state_ += seed;
    NextUInt();
}

std::uint32_t Random::NextUInt() {
    const std::uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((0u - rotation) & 31u));
}

std::uint32_t Random::NextBelow(std::uint32_t bound) {
    // Rejecting the first (2^32 mod bound) outputs leaves a multiple of bound, so every residue is equally
    // likely.
    const std::uint32_t threshold = (0u - bound) % bound;
    for (;;) {
        const std::uint32_t r = NextUInt();
        if (r >= threshold) {
            return r % bound;
        }
    }
}

float Random::Value() {
    return static_cast<float>(NextBelow(kValueSteps + 1)) / static_cast<float>(kValueSteps);
}

float Random::Range(float a, float b) {
    if (a > b) {
        std::swap(a, b);
    }
    const float t = Value();
    // This form gives exactly a at t = 0 and exactly b at t = 1, and cannot overflow for wide ranges.
    return MathUtil::Clamp((1.0f - t) * a + t * b, a, b);
}

int Random::Range(int a, int b) {
    if (b <= a) {
        Log::Warning("Random.Range(" + std::to_string(a) + ", " + std::to_string(b) +
                     ") is an empty integer range (the upper end is excluded); returning " +
                     std::to_string(a) + ".");
        return a;
    }
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
    return static_cast<int>(a + static_cast<std::int64_t>(NextBelow(span)));
}

int Random::RangeInclusive(int a, int b) {
    if (b < a) {
        Log::Warning("Random.RangeInclusive(" + std::to_string(a) + ", " + std::to_string(b) +
                     ") is an inverted integer range; returning " + std::to_string(a) + ".");
        return a;
    }
    const std::int64_t span = static_cast<std::int64_t>(b) - a + 1;
    const std::uint32_t offset =
        span > 0xFFFFFFFFLL ? NextUInt() : NextBelow(static_cast<std::uint32_t>(span));
    return static_cast<int>(a + static_cast<std::int64_t>(offset));
}

Vector2 Random::InsideUnitCircle() {
    for (;;) {
        const Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f) {
            return p;
        }
    }
}

Vector3 Random::InsideUnitSphere() {
    for (;;) {
        const Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f) {
            return p;
        }
    }
}

Vector3 Random::OnUnitSphere() {
    for (;;) {
        const Vector3 p = InsideUnitSphere();
        const float sqrLength = p.SqrMagnitude();
        // Points too near the centre have a poorly defined direction.
        if (sqrLength > 1e-4f) {
            return p / std::sqrt(sqrLength);
        }
    }
}

bool Random::Bool() {
    return (NextUInt() >> 31) != 0;
}

}  // namespace Engine
