#pragma once
// A keyed curve: value over time through keys joined by cubic Hermite segments. Plain data: the
// reflection layer reads and writes `keys` directly (each with time, value, inTangent, outTangent).

#include <vector>

namespace Engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope (value per unit of time) arriving at this key
    float outTangent = 0;  // slope leaving this key

    constexpr bool operator==(const Keyframe& other) const = default;
};

class AnimationCurve {
public:
    // Sorted by time; every function here keeps it so. If data written from outside is out of order,
    // Evaluate works on a time-sorted copy (keys at equal times keep their order).
    std::vector<Keyframe> keys;

    AnimationCurve() = default;
    // Takes the keys in any order and sorts them by time.
    explicit AnimationCurve(std::vector<Keyframe> keyframes);

    // A straight line from (t0, v0) to (t1, v1): both tangents are the slope. t0 == t1 gives a flat line.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // The straight line from (0, 0) to (1, 1): the default time curve, Evaluate(t) == t on [0, 1].
    static AnimationCurve Linear01() { return Linear(0, 0, 1, 1); }
    // value from t0 to t1 (and, by clamping, everywhere).
    static AnimationCurve Constant(float t0, float t1, float value);
    // From (t0, v0) to (t1, v1) with flat tangents: slow start, slow end.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    // The curve's value at time t. Between two keys: the cubic Hermite through their values, using the
    // earlier key's outTangent and the later key's inTangent (an infinite tangent holds the earlier
    // value, a step). Before the first key: the first value; after the last: the last value. An empty
    // curve gives 0.
    float Evaluate(float t) const;

    // Inserts the key at its place in time order and returns its index. A key at exactly the time of an
    // existing key is not added and -1 is returned.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value}); }
    // Removes the key at index; an index out of range does nothing.
    void RemoveKey(int index);

    const std::vector<Keyframe>& Keys() const { return keys; }
    int Length() const { return static_cast<int>(keys.size()); }
    // The time of the first / last key and the value of the last key; 0 for an empty curve.
    float FirstTime() const;
    float LastTime() const;
    float LastValue() const;

    bool operator==(const AnimationCurve& other) const = default;
};

}  // namespace Engine
