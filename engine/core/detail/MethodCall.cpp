/*
 * Looks up a method by name through a component's type info and calls it with a message argument.
 * The caller finds the MethodInfo first and passes it to the call, which compares the argument's
 * kind with the one the method declares. A mismatch is logged against the component's object and
 * the method is not run.
 */
#include "engine/core/detail/MethodCall.h"

#include <string>

#include "engine/core/CallbackGuard.h"
#include "engine/core/SceneObject.h"

namespace Engine::detail {
namespace {

bool IsNumber(MessageArgKind kind) {
    return kind == MessageArgKind::Int || kind == MessageArgKind::Float;
}

const char* KindName(MessageArgKind kind) {
    switch (kind) {
        case MessageArgKind::None:
            return "no argument";
        case MessageArgKind::Int:
            return "an int";
        case MessageArgKind::Float:
            return "a float";
        case MessageArgKind::String:
            return "a string";
        case MessageArgKind::Object:
            return "an object";
    }
    return "?";
}

}  // namespace

const MethodInfo* FindComponentMethod(const Component& component, std::string_view name) {
    const TypeInfo* type = component.GetTypeInfo();
    return type ? type->FindMethod(name) : nullptr;
}

bool CallComponentMethod(Component& component, const MethodInfo& method, const MessageArg& argument) {
    const MessageArgKind wanted = method.argument;
    const MessageArgKind given = argument.Kind();
    // An int and a float stand in for each other, and a missing argument is let through whatever
    // the method wants. So an int given for a float is called, while an int given for a string is
    // refused.
    const bool fits = wanted == MessageArgKind::None || given == MessageArgKind::None || wanted == given ||
                      (IsNumber(wanted) && IsNumber(given));
    if (!fits) {
        const SceneObject& object = component.GetSceneObject();
        Log::Warning("Method '" + method.name + "' on '" + object.GetName() + "' takes " + KindName(wanted) +
                         ", not " + KindName(given) + "; not called",
                     LogContext{object.GetName(), object.GetInstanceId()});
        return false;
    }
    GuardedCall(component, method.name, [&] { method.invoke(component, argument); });
    return true;
}

}  // namespace Engine::detail
