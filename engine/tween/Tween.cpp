/*
 * Keeps a tween's settings and turns elapsed time into a position within one pass. GoTo is the
 * centre: it waits out the delay, calls Begin once, works out the pass and position, then calls
 * Render and the callbacks. Derived classes supply Begin and Render, and can use Progress to turn
 * the position into an eased fraction. The elapsed time and the begun and complete flags carry the
 * state from one GoTo to the next.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/CallbackGuard.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"

namespace Engine {
namespace {

double TweenSafeSeconds(double seconds) {
    return std::isfinite(seconds) && seconds > 0 ? seconds : 0.0;
}

// The numbers must match the values of LoopType.
constexpr EnumName kLoopTypeNames[] = {{0, "Restart"}, {1, "Yoyo"}};

}  // namespace

std::span<const EnumName> EnumTraits<LoopType>::Names() {
    return kLoopTypeNames;
}

Tween::Tween(WorkOwner owner, double duration) : owner_(owner) {
    SetDuration(duration);
}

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

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (!SupportsLoops()) {
        if (loops != 1)
            Log::Warning("A sequence cannot loop; it plays once", owner_.Context());
        return *this;
    }
    // Any negative count is stored as -1, which LoopsForever and GoTo test by sign; 0 becomes 1.
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
    return *this;
}

double Tween::TotalLength() const {
    if (loops_ < 0 && duration_ > 0)
        return std::numeric_limits<double>::infinity();
    // A delay of 0.5 with three passes of 2 seconds gives 6.5. With no duration the loops add
    // nothing, so the length is just the delay, even with loops_ at -1.
    return delay_ + duration_ * (duration_ > 0 ? loops_ : 1);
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
    // Also avoids dividing by zero below.
    if (duration_ <= 0)
        return 1.0f;
    return Evaluate(ease_, static_cast<float>(std::clamp(position / duration_, 0.0, 1.0)));
}

bool Tween::GoTo(double elapsed) {
    if (complete_)
        return true;
    // An earlier time than one already reached leaves the tween where it is.
    elapsed_ = std::max(elapsed_, elapsed);
    // Frame times add up with rounding errors; within the clock's tolerance a time counts as reached.
    if (elapsed_ + TimeTolerance < delay_)
        return false;
    if (!begun_) {
        begun_ = true;
        Begin();
    }
    const double run = elapsed_ - delay_;
    const bool yoyo = loopType_ == LoopType::Yoyo;
    bool reachedEnd = false;
    double position = duration_;
    // An infinite run comes from completing a tween that loops forever, whose TotalLength is
    // infinite; it ends at duration_, for Yoyo as well.
    if (duration_ <= 0 || !std::isfinite(run)) {
        reachedEnd = true;
    } else if (loops_ >= 0 && run + TimeTolerance >= duration_ * loops_) {
        reachedEnd = true;
        // A back-and-forth tween with an even number of passes ends where it started.
        position = yoyo && loops_ % 2 == 0 ? 0.0 : duration_;
    } else {
        // With a duration of 2 and a run of 3.5, pass is 1 and position 1.5; under Yoyo the odd
        // pass runs backwards, giving 0.5. A run just short of a boundary already counts as the
        // next pass, and the clamp turns the slightly negative remainder into 0.
        const double pass = std::floor((run + TimeTolerance) / duration_);
        position = std::clamp(run - pass * duration_, 0.0, duration_);
        if (yoyo && std::fmod(pass, 2.0) == 1.0)
            position = duration_ - position;
    }
    Render(position);
    Call(onUpdate_, "tween update");
    if (!reachedEnd)
        return false;
    // Set before the callback, so a GoTo made from inside it returns at once and completion is not
    // reported twice.
    complete_ = true;
    Call(onComplete_, "tween completion");
    return true;
}

void Tween::Call(const std::function<void()>& callback, const char* what) const {
    if (callback)
        GuardedCall(owner_.Context(), what, callback);
}

}  // namespace Engine
