/*
 * Filters a button's clicks by frame count through a subscriber that carries its own state. The
 * ClickStream object keeps only the subscription id and handles, so it can be moved while the
 * subscription stays untouched.
 */
#include "engine/tween/ClickThrottle.h"

#include <cstdint>
#include <memory>

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"

namespace Engine {
namespace {

// Shared by pointer because the subscriber is a const callable that could not change a plain
// captured copy. The flag is needed since a last frame of 0 alone would block clicks in the first
// frames.
struct ClickThrottleState {
    std::int64_t lastPassedFrame = 0;
    bool passedOnce = false;
};

}  // namespace

ClickStream::ClickStream(Button& button, std::function<void()> onClick, int frames, WorkOwner owner)
    : button_(&button), owner_(owner.IsSet() ? owner : WorkOwner(&button)) {
    if (!onClick) {
        Log::Warning("A click stream needs a handler; nothing is subscribed",
                     {button.GetSceneObject().GetName(), button.GetSceneObject().GetInstanceId()});
        button_.Reset();
        return;
    }
    auto state = std::make_shared<ClickThrottleState>();
    const Handle<Button> buttonHandle(&button);
    const WorkOwner streamOwner = owner_;
    // The subscriber holds the id it is known by, to leave the list once its owner is gone.
    auto self = std::make_shared<SubscriptionId>(0);
    // The id exists only once Subscribe has returned, so it is written into the shared slot
    // afterwards.
    subscription_ = button.Clicked().Subscribe(
        [state, frames, buttonHandle, streamOwner, self, handler = std::move(onClick)] {
            if (!streamOwner.IsAlive()) {
                if (Button* live = buttonHandle.Get())
                    live->Clicked().Unsubscribe(*self);
                return;
            }
            const std::int64_t frame = Time::FrameCount();
            // With 10 frames and a click passed in frame 100, frame 109 is dropped (9 < 10) and
            // frame 110 passes.
            if (state->passedOnce && frames > 1 && frame - state->lastPassedFrame < frames)
                return;
            // Recorded before the handler runs, so a click raised from inside it is already
            // throttled.
            state->passedOnce = true;
            state->lastPassedFrame = frame;
            handler();
        });
    *self = subscription_;
}

ClickStream::~ClickStream() {
    Reset();
}

ClickStream::ClickStream(ClickStream&& other) noexcept
    : button_(other.button_), subscription_(other.subscription_), owner_(other.owner_) {
    // Empties the source so that its destructor does not end the subscription that has just moved.
    other.button_.Reset();
    other.subscription_ = 0;
}

ClickStream& ClickStream::operator=(ClickStream&& other) noexcept {
    if (this != &other) {
        // Ends the old subscription while its id is still known; overwriting it first would leave
        // that handler subscribed.
        Reset();
        button_ = other.button_;
        subscription_ = other.subscription_;
        owner_ = other.owner_;
        other.button_.Reset();
        other.subscription_ = 0;
    }
    return *this;
}

void ClickStream::Reset() {
    if (Button* button = button_.Get(); button && subscription_ != 0)
        button->Clicked().Unsubscribe(subscription_);
    button_.Reset();
    subscription_ = 0;
}

bool ClickStream::IsActive() const {
    return subscription_ != 0 && button_.IsAlive() && owner_.IsAlive();
}

}  // namespace Engine
