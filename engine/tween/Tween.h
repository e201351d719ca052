#pragma once
// A tween: a value moved from a start to an end over a duration with an easing, after an optional
// delay, with per-update and on-complete callbacks. Made by the factories in TweenTargets.h (or
// ValueTween for any getter and setter), combined with Sequence, and played by TweenSystem, which
// owns it from then on.
//
// Timing: a tween's elapsed time counts from the frame after it was played, on real time unless
// SetUpdate(TimeKind::Game) asks for game time (which stops while the time scale is 0). Until the
// delay has passed nothing happens; then the tween begins: it takes its start value (the target's
// current value unless From gave one; a relative tween's end is start + the given value) and from
// there on every update writes the value at eased progress (elapsed - delay) / duration, then calls
// the per-update callback. On reaching the end it writes the end value exactly, calls the
// per-update callback, then the on-complete callback, and is done. A duration of 0 or less goes
// straight to the end when the tween begins.
//
// Loops: SetLoops(n) plays the tween n times (-1: until killed), each pass from the start again
// (Restart) or back and forth (Yoyo); the delay comes once, the per-update callback runs on every
// update and the on-complete callback after the last pass. Completing a tween that loops forever
// (TweenSystem::Kill with complete) writes its end value.
//
// A tween whose owner (its target, see WorkOwner.h) is gone is killed without callbacks. An
// exception escaping a callback is logged with the owner's name and the tween goes on.

#include <functional>
#include <span>
#include <string>

#include "engine/core/WorkOwner.h"
#include "engine/time/TimeKind.h"
#include "engine/tween/Ease.h"

namespace Engine {

enum class LoopType : int { Restart = 0, Yoyo = 1 };

template <>
struct EnumTraits<LoopType> {
    static std::span<const EnumName> Names();
};

class Tween {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings; each returns the tween for chaining. Set them before playing.
    // Seconds before the tween begins; negative or not-a-number values count as 0.
    Tween& SetDelay(double seconds);
    Tween& SetEase(Ease ease);
    // The end is the start plus the given value.
    Tween& SetRelative(bool relative = true);
    // Values written are rounded to whole units (each component of a vector).
    Tween& SetSnapping(bool snapping = true);
    // The clock the tween runs on (default real time). Inside a sequence the sequence's clock counts.
    Tween& SetUpdate(TimeKind kind);
    // Replaces the owner (a sequence has none until given one).
    Tween& SetOwner(WorkOwner owner);
    // Passes to play (-1: forever; 0 counts as 1). Sequences do not loop (refused with a warning).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);

    double Delay() const { return delay_; }
    double Duration() const { return duration_; }
    // Delay plus every pass; infinite for a tween that loops forever.
    double TotalLength() const;
    int Loops() const { return loops_; }
    LoopType GetLoopType() const { return loopType_; }
    bool LoopsForever() const { return loops_ < 0; }
    Ease GetEase() const { return ease_; }
    bool IsRelative() const { return relative_; }
    bool IsSnapping() const { return snapping_; }
    TimeKind UpdateKind() const { return updateKind_; }
    const WorkOwner& Owner() const { return owner_; }
    // False once the owner is gone; a tween without an owner is always alive.
    virtual bool IsTargetAlive() const { return owner_.IsAlive(); }

    bool HasBegun() const { return begun_; }
    bool IsComplete() const { return complete_; }
    double Elapsed() const { return elapsed_; }

    // Moves the tween to `elapsed` seconds after it was played (delay included; times only grow).
    // Begins, writes and completes as described above. Returns true once complete.
    bool GoTo(double elapsed);

protected:
    Tween(WorkOwner owner, double duration);
    void SetDuration(double seconds);

    // Takes the start value and fixes the end; called once, when the delay has passed.
    virtual void Begin() {}
    // Writes the state at `position` seconds into the duration (0..Duration()).
    virtual void Render(double position) = 0;
    // The eased progress at `position` (1 when the duration is 0).
    float Progress(double position) const;
    virtual bool SupportsLoops() const { return true; }

private:
    void Call(const std::function<void()>& callback, const char* what) const;

    WorkOwner owner_;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;
    double delay_ = 0;
    double duration_ = 0;
    double elapsed_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = DefaultEase;
    TimeKind updateKind_ = TimeKind::Real;
    bool relative_ = false;
    bool snapping_ = false;
    bool begun_ = false;
    bool complete_ = false;
};

}  // namespace Engine
