#pragma once
// One multicast event of the event hub: an ordered list of subscribers, called in subscription
// order. Rules:
// - Subscribe appends; Unsubscribe removes the last entry with the same key (the same owner and,
//   for member functions, the same method). Subscribing twice means being called twice.
// - A raise uses the subscriber list as it was when the raise began: subscribing or
//   unsubscribing during a raise affects the next raise only.
// - An exception escaping a subscriber is caught at the raise and logged as an error naming the
//   event; the remaining subscribers are still called (and, for an answering event, the throwing
//   subscriber gives no answer). A save or load that raises an event is therefore never left
//   half done by one faulty listener.
// - Events with a result ("answering" events) answer with the result of the last subscriber
//   called; with no subscriber, or none that answered, the caller's fallback is the answer.
//
// Every event is a static object that lives for the whole program; EventBase::All() lists them.

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Tavo {

// Who subscribed: an owner pointer and, for member-function subscriptions, the method.
class SubscriberKey {
public:
    SubscriberKey() = default;
    explicit SubscriberKey(const void* owner) : owner_(owner) {}

    template <class C, class Method>
    static SubscriberKey Of(const C* owner, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>);
        static_assert(sizeof(Method) <= sizeof(MethodBytes), "member function pointer too large");
        SubscriberKey key(owner);
        std::memcpy(key.method_.data(), &method, sizeof(Method));
        return key;
    }

    const void* Owner() const { return owner_; }
    friend bool operator==(const SubscriberKey&, const SubscriberKey&) = default;

private:
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;
    const void* owner_ = nullptr;
    MethodBytes method_{};
};

class EventBase {
public:
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;

    // The event's name as used for subscription ("OnEnterGameState").
    std::string_view Name() const { return name_; }
    virtual std::size_t SubscriberCount() const = 0;
    // Drops every subscriber (used to start tests from a clean hub).
    virtual void ClearSubscribers() = 0;

    // Every event object, in construction order.
    static const std::vector<EventBase*>& All();

protected:
    explicit EventBase(const char* name);
    ~EventBase();

    // Logs "Error in a subscriber of event '<name>': <what>".
    void ReportSubscriberError(std::string_view what) const;

private:
    const char* name_;
};

template <class Signature>
class Event;

template <class R, class... Args>
class Event<R(Args...)> final : public EventBase {
public:
    using Callback = std::function<R(Args...)>;

    explicit Event(const char* name) : EventBase(name) {}

    void Subscribe(SubscriberKey key, Callback callback) {
        auto next = std::make_shared<List>(*entries_);
        next->push_back(Entry{key, std::move(callback)});
        entries_ = std::move(next);
    }
    // Calls owner->method(args...) on each raise; owner must unsubscribe before it goes away.
    template <class C>
    void Subscribe(C* owner, R (C::*method)(Args...)) {
        Subscribe(SubscriberKey::Of(owner, method), [owner, method](Args... args) -> R {
            return (owner->*method)(std::forward<Args>(args)...);
        });
    }
    // Removes the last entry with that key; false when there is none.
    bool Unsubscribe(SubscriberKey key) {
        for (std::size_t i = entries_->size(); i-- > 0;) {
            if ((*entries_)[i].key == key) {
                auto next = std::make_shared<List>(*entries_);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                entries_ = std::move(next);
                return true;
            }
        }
        return false;
    }
    template <class C>
    bool Unsubscribe(C* owner, R (C::*method)(Args...)) {
        return Unsubscribe(SubscriberKey::Of(owner, method));
    }

    bool HasSubscribers() const { return !entries_->empty(); }
    std::size_t SubscriberCount() const override { return entries_->size(); }
    void ClearSubscribers() override { entries_ = std::make_shared<List>(); }

    // Calls every subscriber with the arguments.
    void Raise(Args... args) const requires std::is_void_v<R> {
        const std::shared_ptr<const List> snapshot = entries_;
        for (const Entry& entry : *snapshot) {
            try {
                entry.callback(args...);
            } catch (const std::exception& error) {
                ReportSubscriberError(error.what());
            } catch (...) {
                ReportSubscriberError("unknown exception");
            }
        }
    }

    // Calls every subscriber; the answer is the last subscriber's result, or `fallback` when no
    // subscriber answered.
    template <class Answer>
    requires(!std::is_void_v<R> && std::is_same_v<Answer, R>) R Ask(Answer fallback, Args... args)
    const {
        const std::shared_ptr<const List> snapshot = entries_;
        R answer = std::move(fallback);
        for (const Entry& entry : *snapshot) {
            try {
                answer = entry.callback(args...);
            } catch (const std::exception& error) {
                ReportSubscriberError(error.what());
            } catch (...) {
                ReportSubscriberError("unknown exception");
            }
        }
        return answer;
    }

private:
    struct Entry {
        SubscriberKey key;
        Callback callback;
    };
    using List = std::vector<Entry>;

    // Copy on write: a raise holds the list it started with while changes build a new one.
    std::shared_ptr<const List> entries_ = std::make_shared<List>();
};

}  // namespace Tavo
