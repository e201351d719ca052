#pragma once
// Scalar helpers shared by every engine and framework layer. Angles are in degrees unless a name says
// otherwise; every function is total (no undefined behaviour for empty ranges, zero lengths or NaN steps).

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::MathUtil {

inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
// The smallest positive float (a denormal); the floor of the "approximately equal" tolerance.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

// True when |a - b| < max(0.000001 * max(|a|, |b|), 8 * Epsilon): relative near large values, and
// almost exact near zero (0 and a few denormals are still equal, 0 and 1e-30 are not).
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

// Rounds to the nearest integer; exact halves go to the even integer (0.5 -> 0, 1.5 -> 2, -2.5 -> -2).
// Infinities and NaN come back unchanged.
inline float RoundHalfToEven(float value) {
    if (!std::isfinite(value)) {
        return value;
    }
    const float lower = std::floor(value);
    const float fraction = value - lower;  // exact for floats
    if (fraction < 0.5f) {
        return lower;
    }
    if (fraction > 0.5f) {
        return lower + 1.0f;
    }
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

// RoundHalfToEven as an int; values beyond the int range saturate and NaN gives 0.
inline int RoundHalfToEvenInt(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    const double rounded = RoundHalfToEven(value);
    if (rounded <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    if (rounded >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(rounded);
}

inline constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}
inline constexpr int Clamp(int value, int min, int max) {
    return value < min ? min : (value > max ? max : value);
}
inline constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

// Blends a towards b; t is clamped to [0, 1] by Lerp and not by LerpUnclamped.
inline constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline constexpr float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

// Where value lies between a and b as a fraction clamped to [0, 1]; 0 when a == b.
inline constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

// Hermite smoothing of t between from and to (flat at both ends); t is clamped.
inline constexpr float SmoothStep(float from, float to, float t) {
    const float s = Clamp01(t);
    return LerpUnclamped(from, to, s * s * (3.0f - 2.0f * s));
}

// Moves current towards target by at most maxDelta, never past it; a negative maxDelta moves away.
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + (target > current ? maxDelta : -maxDelta);
}

// t wrapped into [0, length); 0 when length is not positive.
inline float Repeat(float t, float length) {
    if (!(length > 0.0f)) {
        return 0.0f;
    }
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// t bouncing between 0 and length (0 at t = 0, length at t = length, 0 again at 2 * length).
inline float PingPong(float t, float length) {
    const float wrapped = Repeat(t, length * 2.0f);
    return length - std::fabs(wrapped - length);
}

// The shortest signed difference from current to target in degrees, in (-180, 180].
inline float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

// Lerp for angles in degrees, going the short way round.
inline float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

// MoveTowards for angles in degrees, going the short way round.
inline float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) {
        return target;
    }
    return MoveTowards(current, current + delta, maxDelta);
}

// A critically damped spring towards target that reaches it in roughly smoothTime seconds without
// overshooting. velocity is the caller's state across calls (units per second). maxSpeed limits the
// speed (Infinity for none). A deltaTime <= 0 leaves current and velocity unchanged.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = Infinity);

}  // namespace Engine::MathUtil
