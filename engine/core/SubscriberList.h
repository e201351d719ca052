#pragma once
// A list of notification subscribers. Raising calls a snapshot of the list, so subscribing or
// unsubscribing during a raise takes effect from the next raise (a subscriber removed during a
// raise is still called in that raise). An exception escaping one subscriber is logged and the
// others are still called.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/CallbackGuard.h"

namespace Engine {

using SubscriptionId = std::uint64_t;

template <class... Args>
class SubscriberList {
public:
    // `name` labels the list in error messages, e.g. "onSceneLoaded".
    explicit SubscriberList(std::string name) : name_(std::move(name)) {}

    // Returns the id to unsubscribe with (never 0).
    SubscriptionId Subscribe(std::function<void(Args...)> subscriber) {
        subscribers_.push_back({nextId_, std::move(subscriber)});
        return nextId_++;
    }
    // Unknown ids are ignored.
    void Unsubscribe(SubscriptionId id) {
        std::erase_if(subscribers_, [id](const Entry& entry) { return entry.id == id; });
    }
    std::size_t Count() const { return subscribers_.size(); }

    void Raise(Args... args) const {
        const std::vector<Entry> snapshot = subscribers_;
        for (const Entry& entry : snapshot) {
            GuardedCall(LogContext{name_, 0}, name_, [&] { entry.call(args...); });
        }
    }

private:
    struct Entry {
        SubscriptionId id;
        std::function<void(Args...)> call;
    };

    std::string name_;
    std::vector<Entry> subscribers_;
    SubscriptionId nextId_ = 1;
};

}  // namespace Engine
