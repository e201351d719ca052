#pragma once
// The error guard around every callback into game code (lifecycle steps, passes, messages,
// triggers, authored callbacks, and the UI, task and tween callbacks of other modules). An
// exception escaping the callback is caught and logged at Error level, naming the object, and the
// caller goes on with the next callback. Errors such as "object not found" thrown by game code
// therefore end only the callback that threw.

#include <exception>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/log/Log.h"

namespace Engine {

namespace detail {
// Logs "<what> of <Type> on '<object>' failed: <message>" with the object's name and instance id
// (or "(destroyed)" when the callback destroyed its own object).
[[gnu::cold]] void ReportCallbackError(const Handle<Component>& component, std::string_view what,
                                       std::string_view message);
[[gnu::cold]] void ReportCallbackError(const LogContext& context, std::string_view what,
                                       std::string_view message);
}  // namespace detail

// Runs fn(); returns false when it threw (the error is logged). `what` names the callback, e.g.
// "Update"; it must outlive the call.
template <class F>
bool GuardedCall(Component& component, std::string_view what, F&& fn) {
    const Handle<Component> handle(&component);
    try {
        fn();
        return true;
    } catch (const std::exception& error) {
        detail::ReportCallbackError(handle, what, error.what());
    } catch (...) {
        detail::ReportCallbackError(handle, what, "unknown exception");
    }
    return false;
}

// The same for callbacks that belong to no component; `context` names what they belong to.
template <class F>
bool GuardedCall(const LogContext& context, std::string_view what, F&& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& error) {
        detail::ReportCallbackError(context, what, error.what());
    } catch (...) {
        detail::ReportCallbackError(context, what, "unknown exception");
    }
    return false;
}

}  // namespace Engine
