#pragma once
// Records raises of event-hub events for tests: each call as the event's name and its arguments in
// text form (pointers as addresses, enums as integers, booleans as true/false). Unsubscribes from
// everything it recorded when destroyed.
//
//     EventRecorder recorder;
//     recorder.Record(Tavo::EventManager::OnEnterGameState);
//     ... run frames ...
//     EXPECT_EQ(recorder.Names(), (std::vector<std::string>{"OnExitGameState", "OnEnterGameState"}));

#include <functional>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "tavo/kernel/Event.h"

namespace TavoTest {

class EventRecorder {
public:
    struct Call {
        std::string event;
        std::vector<std::string> args;
    };

    EventRecorder() = default;
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;
    ~EventRecorder() {
        for (auto& unsubscribe : unsubscribers_)
            unsubscribe();
    }

    // Records every raise of a plain event.
    template <class... Args>
    void Record(Tavo::Event<void(Args...)>& event) {
        event.Subscribe(Tavo::SubscriberKey(this), [this, &event](Args... args) { Add(event, args...); });
        unsubscribers_.push_back([this, &event] { event.Unsubscribe(Tavo::SubscriberKey(this)); });
    }

    // Records every raise of an answering event and answers with `answer` (given the arguments).
    template <class R, class... Args>
    void Record(Tavo::Event<R(Args...)>& event, std::function<R(Args...)> answer) {
        event.Subscribe(Tavo::SubscriberKey(this), [this, &event, answer](Args... args) -> R {
            Add(event, args...);
            return answer(args...);
        });
        unsubscribers_.push_back([this, &event] { event.Unsubscribe(Tavo::SubscriberKey(this)); });
    }

    const std::vector<Call>& Calls() const { return calls_; }
    // The names of the events raised, in order.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Call& call : calls_)
            names.push_back(call.event);
        return names;
    }
    int Count(const std::string& event) const {
        int count = 0;
        for (const Call& call : calls_)
            count += call.event == event ? 1 : 0;
        return count;
    }
    void Clear() { calls_.clear(); }

    // The text form of one argument.
    template <class T>
    static std::string Text(const T& value) {
        std::ostringstream out;
        if constexpr (std::is_same_v<T, bool>) {
            out << (value ? "true" : "false");
        } else if constexpr (std::is_enum_v<T>) {
            out << static_cast<int>(value);
        } else if constexpr (std::is_pointer_v<T>) {
            if (value) {
                out << static_cast<const void*>(value);
            } else {
                out << "null";
            }
        } else if constexpr (std::is_same_v<T, Engine::Vector2>) {
            out << "(" << value.x << ", " << value.y << ")";
        } else if constexpr (std::is_same_v<T, Engine::Vector3>) {
            out << "(" << value.x << ", " << value.y << ", " << value.z << ")";
        } else if constexpr (requires {
                                 value.begin();
                                 value.end();
                             } &&
                             !std::is_convertible_v<T, std::string>) {
            out << "[";
            bool first = true;
            for (const auto& element : value) {
                out << (first ? "" : ", ") << Text(element);
                first = false;
            }
            out << "]";
        } else {
            out << value;
        }
        return out.str();
    }

private:
    template <class E, class... Args>
    void Add(const E& event, const Args&... args) {
        calls_.push_back(Call{std::string(event.Name()), {Text(args)...}});
    }

    std::vector<Call> calls_;
    std::vector<std::function<void()>> unsubscribers_;
};

}  // namespace TavoTest
