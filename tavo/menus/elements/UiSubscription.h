#pragma once
// A subscription of an element to a bound control's notification, removed when the element lets
// go of the control or dies first (the control may already be gone; its handle then reads empty).

#include <functional>

#include "engine/core/Handle.h"
#include "engine/core/SubscriberList.h"

namespace Tavo {

template <class Control, class... Args>
class UiSubscription {
public:
    using ListOf = Engine::SubscriberList<Args...>& (Control::*)();

    UiSubscription() = default;
    UiSubscription(const UiSubscription&) = delete;
    UiSubscription& operator=(const UiSubscription&) = delete;
    ~UiSubscription() { Reset(); }

    void Subscribe(Control& control, ListOf list, std::function<void(Args...)> call) {
        Reset();
        control_ = &control;
        list_ = list;
        id_ = (control.*list)().Subscribe(std::move(call));
    }
    void Reset() {
        if (Control* control = control_.Get(); control && id_ != 0)
            (control->*list_)().Unsubscribe(id_);
        control_ = nullptr;
        id_ = 0;
    }
    Control* Get() const { return control_.Get(); }

private:
    Engine::Handle<Control> control_;
    ListOf list_ = nullptr;
    Engine::SubscriptionId id_ = 0;
};

}  // namespace Tavo
