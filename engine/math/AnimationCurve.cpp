/*
 * Builds, edits and samples keyed curves. The factories pass their keys through the sorting
 * constructor, and Evaluate hands time-ordered keys to EvaluateSorted, which clamps outside the
 * key range and blends two neighbours inside it. AddKey finds its place by binary search, so
 * unlike Evaluate it depends on keys already being in order.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

bool EarlierTime(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

float EvaluateSorted(const std::vector<Keyframe>& keys, float t) {
    if (keys.empty()) {
        return 0.0f;
    }
    // The negated test also catches a NaN time, which gets the first value instead of reaching the
    // search.
    if (!(t > keys.front().time)) {
        return keys.front().value;
    }
    if (t >= keys.back().time) {
        return keys.back().value;
    }
    // The first key after t; t > front and t < back, so both neighbours exist and their times differ.
    const auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                       [](float time, const Keyframe& key) { return time < key.time; });
    // If several keys share exactly the time t, this is the last of them, so the value jumps
    // there.
    const Keyframe& k0 = *(next - 1);
    const Keyframe& k1 = *next;
    const float m0 = k0.outTangent;
    const float m1 = k1.inTangent;
    // One non-finite tangent on either side makes the segment a step; the sum below would
    // otherwise become infinite or NaN.
    if (!std::isfinite(m0) || !std::isfinite(m1)) {
        return k0.value;
    }
    const float dt = k1.time - k0.time;
    const float s = (t - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs from 0 to 1, so dt rescales them. Keys (0,
    // 0) and (2, 10) with flat tangents at t = 0.5 give s = 0.25, h01 = 0.15625 and the value
    // 1.5625.
    return h00 * k0.value + h10 * dt * m0 + h01 * k1.value + h11 * dt * m1;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keyframes) : keys(std::move(keyframes)) {
    std::stable_sort(keys.begin(), keys.end(), EarlierTime);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    if (t0 == t1) {
        return AnimationCurve({Keyframe{t0, v0}});
    }
    const float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve({Keyframe{t0, v0, 0, slope}, Keyframe{t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    if (t0 == t1) {
        return AnimationCurve({Keyframe{t0, value}});
    }
    return AnimationCurve({Keyframe{t0, value}, Keyframe{t1, value}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    if (t0 == t1) {
        return AnimationCurve({Keyframe{t0, v0}});
    }
    // The tangents are left at their default of 0, which makes both ends flat.
    return AnimationCurve({Keyframe{t0, v0}, Keyframe{t1, v1}});
}

float AnimationCurve::Evaluate(float t) const {
    if (std::is_sorted(keys.begin(), keys.end(), EarlierTime)) {
        return EvaluateSorted(keys, t);
    }
    std::vector<Keyframe> sorted = keys;
    std::stable_sort(sorted.begin(), sorted.end(), EarlierTime);
    return EvaluateSorted(sorted, t);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    const auto place = std::lower_bound(keys.begin(), keys.end(), key, EarlierTime);
    if (place != keys.end() && place->time == key.time) {
        return -1;
    }
    // Taken before the insert, which may reallocate and invalidate the iterator.
    const auto index = place - keys.begin();
    keys.insert(place, key);
    return static_cast<int>(index);
}

void AnimationCurve::RemoveKey(int index) {
    if (index >= 0 && index < Length()) {
        keys.erase(keys.begin() + index);
    }
}

float AnimationCurve::FirstTime() const {
    return keys.empty() ? 0.0f : keys.front().time;
}
float AnimationCurve::LastTime() const {
    return keys.empty() ? 0.0f : keys.back().time;
}
float AnimationCurve::LastValue() const {
    return keys.empty() ? 0.0f : keys.back().value;
}

}  // namespace Engine
