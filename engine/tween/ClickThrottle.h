#pragma once
// A button's clicks, throttled: the first click passes, and further clicks are dropped until
// `frames` frames have passed since the last click that passed (a click in frame f passes, clicks
// in frames f+1 .. f+frames-1 are dropped, one in frame f+frames passes). Frames are counted by the
// current clock (Time). The game's screens use 10 frames.
//
// The stream ends when its owner dies (the object the handler belongs to; by default the button),
// when the ClickStream is destroyed or Reset, or with the button itself. Keep the ClickStream as a
// member of the owning component so that it ends with it.

#include <functional>

#include "engine/core/Handle.h"
#include "engine/core/SubscriberList.h"
#include "engine/core/WorkOwner.h"

namespace Engine {

class Button;

inline constexpr int DefaultClickThrottleFrames = 10;

class ClickStream {
public:
    ClickStream() = default;
    // Subscribes `onClick` to `button`'s clicks, throttled to one per `frames` frames (values below
    // 1 let every click through). An empty handler is reported and subscribes nothing.
    ClickStream(Button& button, std::function<void()> onClick, int frames = DefaultClickThrottleFrames,
                WorkOwner owner = {});
    ~ClickStream();
    ClickStream(ClickStream&& other) noexcept;
    ClickStream& operator=(ClickStream&& other) noexcept;
    ClickStream(const ClickStream&) = delete;
    ClickStream& operator=(const ClickStream&) = delete;

    // Unsubscribes (if the button still lives).
    void Reset();
    // True while subscribed to a live button with a live owner.
    bool IsActive() const;

private:
    Handle<Button> button_;
    SubscriptionId subscription_ = 0;
    WorkOwner owner_;
};

}  // namespace Engine
