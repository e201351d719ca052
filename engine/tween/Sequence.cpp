/*
 * Places tweens and callbacks on one time line and plays them as a single tween. The adding
 * methods share end_, the end of the line so far, and lastStart_, the start of the newest item,
 * and pass end_ to SetDuration so the base class knows when to finish. Once played, GoTo in the
 * base class calls Render with a position in seconds, and Render hands each item its own share of
 * that time. Items have to be added before the first GoTo begins the sequence.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CallbackGuard.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"

namespace Engine {
namespace {

double SequenceSafeTime(double seconds) {
    return std::isfinite(seconds) && seconds > 0 ? seconds : 0.0;
}

}  // namespace

Sequence::Sequence() : Tween(WorkOwner{}, 0) {
    SetEase(Ease::Linear);
}

bool Sequence::CanAdd() const {
    if (HasBegun()) {
        Log::Warning("A sequence that has begun cannot take more items; the item is dropped");
        return false;
    }
    return true;
}

void Sequence::Place(double start, std::unique_ptr<Tween> tween) {
    if (!tween) {
        Log::Warning("An empty tween was given to a sequence; it is ignored");
        return;
    }
    if (!CanAdd())
        return;
    // Checked before TotalLength is used: an infinite end_ would be turned into a duration of 0 by
    // SetDuration.
    if (tween->LoopsForever()) {
        Log::Warning("A tween that loops forever cannot be part of a sequence; it is dropped");
        return;
    }
    start = SequenceSafeTime(start);
    lastStart_ = start;
    // TotalLength counts the item's delay and loops: start 2, delay 0.5 and two passes of 1 second
    // end at 4.5. An item inserted earlier never shortens the line.
    end_ = std::max(end_, start + tween->TotalLength());
    items_.push_back(Item{start, std::move(tween), {}, false});
    SetDuration(end_);
}

Sequence& Sequence::Append(std::unique_ptr<Tween> tween) {
    Place(end_, std::move(tween));
    return *this;
}

Sequence& Sequence::Join(std::unique_ptr<Tween> tween) {
    Place(lastStart_, std::move(tween));
    return *this;
}

Sequence& Sequence::Insert(double seconds, std::unique_ptr<Tween> tween) {
    Place(seconds, std::move(tween));
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
    // lastStart_ stays as it is, so after a 1 second tween at 0 and a pause of 0.5, Join still
    // places at 0 while Append places at 1.5.
    if (CanAdd()) {
        end_ += SequenceSafeTime(seconds);
        SetDuration(end_);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return InsertCallback(end_, std::move(callback));
}

Sequence& Sequence::InsertCallback(double seconds, std::function<void()> callback) {
    if (!CanAdd())
        return *this;
    seconds = SequenceSafeTime(seconds);
    // A callback counts as the newest item too, so a following Join starts at its time.
    lastStart_ = seconds;
    end_ = std::max(end_, seconds);
    items_.push_back(Item{seconds, nullptr, std::move(callback), false});
    SetDuration(end_);
    return *this;
}

void Sequence::Render(double position) {
    // Callbacks cannot add items once the sequence has begun, so the list stays put.
    for (Item& item : items_) {
        // Items are visited in the order they were added, not by start time; a long step that
        // reaches several callbacks runs them in that order.
        if (item.done || position + TimeTolerance < item.start)
            continue;
        if (!item.tween) {
            // Marked before the call, so the callback cannot run a second time.
            item.done = true;
            if (item.callback)
                GuardedCall(Owner().Context(), "sequence callback", item.callback);
            continue;
        }
        if (!item.tween->IsTargetAlive()) {
            item.done = true;
            continue;
        }
        // The tolerance above can let an item in slightly before its start, which would give a
        // negative time; that becomes 0.
        item.done = item.tween->GoTo(std::max(0.0, position - item.start));
    }
}

}  // namespace Engine
