#pragma once
// A tween made of other tweens and callbacks placed on one time line. Its duration is the end of
// its last item; easing and relative/snapping settings of the sequence itself are not used (each
// item keeps its own). Items are driven by the sequence's time and clock: an item begins when the
// sequence reaches its start (plus the item's own delay) and completes, with its callbacks, when
// the sequence passes its end. An item whose target is gone is dropped without callbacks; the rest
// go on. Callbacks placed at a time run once, when the sequence reaches that time.
//
// An item that loops forever would never let the sequence end: it is refused with a warning.
// A sequence has no owner unless SetOwner gives it one; it is killed when that owner is gone.
// Items are added before the sequence is played; adding to a sequence that has begun is refused
// with a warning.

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace Engine {

class Sequence final : public Tween {
public:
    Sequence();

    // After everything added so far.
    Sequence& Append(std::unique_ptr<Tween> tween);
    // At the start of the item added last (played together with it); at 0 when there is none.
    Sequence& Join(std::unique_ptr<Tween> tween);
    // At `seconds` from the sequence's start.
    Sequence& Insert(double seconds, std::unique_ptr<Tween> tween);
    // A pause after everything added so far.
    Sequence& AppendInterval(double seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(double seconds, std::function<void()> callback);

    std::size_t ItemCount() const { return items_.size(); }

protected:
    void Render(double position) override;
    bool SupportsLoops() const override { return false; }

private:
    struct Item {
        double start = 0;
        std::unique_ptr<Tween> tween;    // null for a callback
        std::function<void()> callback;  // for a callback item
        bool done = false;
    };

    bool CanAdd() const;
    void Place(double start, std::unique_ptr<Tween> tween);

    std::vector<Item> items_;
    double lastStart_ = 0;
    double end_ = 0;
};

}  // namespace Engine
