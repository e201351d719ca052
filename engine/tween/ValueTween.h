#pragma once
// A tween of any value reached through a getter and a setter: float, Vector2, Vector3 or Color.
// The getter is read once, when the tween begins (unless From gave the start); the setter is called
// on every update. Both must stay valid while the owner lives: the tween stops calling them once the
// owner is gone. JumpTween adds a parabolic hop to a move of a position.

#include <cmath>
#include <functional>
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace Engine {

namespace TweenMath {
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
    return Vector2::LerpUnclamped(a, b, t);
}
inline Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * t;
}
inline Color Lerp(const Color& a, const Color& b, float t) {
    return a + (b - a) * t;
}

inline float Snap(float v) {
    return std::round(v);
}
inline Vector2 Snap(const Vector2& v) {
    return {std::round(v.x), std::round(v.y)};
}
inline Vector3 Snap(const Vector3& v) {
    return {std::round(v.x), std::round(v.y), std::round(v.z)};
}
// Colours have no whole units; snapping leaves them as they are.
inline Color Snap(const Color& v) {
    return v;
}
}  // namespace TweenMath

template <class T>
class ValueTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(WorkOwner owner, Getter get, Setter set, const T& to, double duration)
        : Tween(owner, duration), get_(std::move(get)), set_(std::move(set)), to_(to) {}

    // Starts from `from` instead of the target's value when the tween begins.
    ValueTween& From(const T& from) {
        from_ = from;
        hasFrom_ = true;
        return *this;
    }

    // Writes the From value now, so a delayed tween shows its start while it waits. Does nothing
    // without From.
    void ApplyFrom() {
        if (hasFrom_ && set_)
            set_(IsSnapping() ? TweenMath::Snap(from_) : from_);
    }

    // The start and end in use; meaningful once the tween has begun.
    const T& StartValue() const { return start_; }
    const T& EndValue() const { return end_; }

protected:
    void Begin() override {
        start_ = hasFrom_ ? from_ : (get_ ? get_() : T{});
        end_ = IsRelative() ? start_ + to_ : to_;
    }
    void Render(double position) override {
        const float progress = Progress(position);
        T value = Shape(TweenMath::Lerp(start_, end_, progress), progress);
        if (IsSnapping())
            value = TweenMath::Snap(value);
        if (set_)
            set_(value);
    }
    // Lets a derived tween bend the path (the eased progress is given).
    virtual T Shape(const T& value, float progress) const {
        (void)progress;
        return value;
    }

private:
    Getter get_;
    Setter set_;
    T to_;
    T from_{};
    T start_{};
    T end_{};
    bool hasFrom_ = false;
};

// A move that hops: the straight move from start to end plus, along +y, `jumps` parabolic arcs of
// height `height`, one after the other over the eased progress, so the path touches the straight
// line at the start, between hops and at the end. Fewer than one jump counts as one.
template <class T>
class JumpTween final : public ValueTween<T> {
public:
    JumpTween(WorkOwner owner, typename ValueTween<T>::Getter get, typename ValueTween<T>::Setter set,
              const T& to, float height, int jumps, double duration)
        : ValueTween<T>(owner, std::move(get), std::move(set), to, duration),
          height_(std::isfinite(height) ? height : 0.0f),
          jumps_(jumps < 1 ? 1 : jumps) {}

    float Height() const { return height_; }
    int Jumps() const { return jumps_; }

protected:
    T Shape(const T& value, float progress) const override {
        const float along = MathUtil::Clamp01(progress) * static_cast<float>(jumps_);
        float within = along - std::floor(along);
        if (progress >= 1.0f)
            within = 0;
        T shaped = value;
        shaped.y += height_ * 4.0f * within * (1.0f - within);
        return shaped;
    }

private:
    float height_;
    int jumps_;
};

}  // namespace Engine
