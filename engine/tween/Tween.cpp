#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CallbackGuard.h"
#include "engine/time/Clock.h"

namespace Engine {
namespace {

double TweenSafeSeconds(double seconds) { return std::isfinite(seconds) && seconds > 0 ? seconds : 0.0; }

}  // namespace

Tween::Tween(WorkOwner owner, double duration) : owner_(owner) { SetDuration(duration); }

Tween& Tween::SetDelay(double seconds) {
    delay_ = TweenSafeSeconds(seconds);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    relative_ = relative;
    return *this;
}

Tween& Tween::SetSnapping(bool snapping) {
    snapping_ = snapping;
    return *this;
}

Tween& Tween::SetUpdate(TimeKind kind) {
    updateKind_ = kind;
    return *this;
}

Tween& Tween::SetOwner(WorkOwner owner) {
    owner_ = owner;
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    onUpdate_ = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

void Tween::SetDuration(double seconds) {
    // Infinite durations would never end; they count as 0 like other unusable lengths.
    duration_ = TweenSafeSeconds(seconds);
}

float Tween::Progress(double position) const {
    if (duration_ <= 0)
        return 1.0f;
    return Evaluate(ease_, static_cast<float>(std::clamp(position / duration_, 0.0, 1.0)));
}

bool Tween::GoTo(double elapsed) {
    if (complete_)
        return true;
    elapsed_ = std::max(elapsed_, elapsed);
    // Frame times add up with rounding errors; within the clock's tolerance a time counts as reached.
    if (elapsed_ + TimeTolerance < delay_)
        return false;
    if (!begun_) {
        begun_ = true;
        Begin();
    }
    const double position = std::clamp(elapsed_ - delay_, 0.0, duration_);
    const bool reachedEnd = elapsed_ - delay_ + TimeTolerance >= duration_;
    Render(reachedEnd ? duration_ : position);
    Call(onUpdate_, "tween update");
    if (!reachedEnd)
        return false;
    complete_ = true;
    Call(onComplete_, "tween completion");
    return true;
}

void Tween::Call(const std::function<void()>& callback, const char* what) const {
    if (callback)
        GuardedCall(owner_.Context(), what, callback);
}

}  // namespace Engine
