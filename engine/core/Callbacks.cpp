/*
 * Runs authored callbacks and reads or writes them as content. An entry stores only names and an
 * object handle, so Invoke looks up object, component and method afresh on every call and stops
 * with a warning at the first one missing. VisitFields maps the single argument to one of four
 * keys, chosen by its kind.
 */
#include "engine/core/Callbacks.h"

#include <cmath>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/core/detail/MethodCall.h"
#include "engine/log/Log.h"

namespace Engine {
namespace {

// Reading cannot tell a missing key from a default value, so the argument keys are read over
// values no content can hold (JSON has no NaN) or is likely to (the smallest int, a control
// character) and a key counts as given when its value changed.
constexpr int kNoInt = std::numeric_limits<int>::min();
const std::string kNoString = "\x1f";

}  // namespace

bool CallbackEntry::Invoke() const {
    SceneObject* object = target.Get();
    if (!object) {
        Log::Warning("Callback " + component + "." + method + " skipped: its target object is missing");
        return false;
    }
    const LogContext context{object->GetName(), object->GetInstanceId()};
    Component* receiver = object->GetComponentByTypeName(component);
    if (!receiver) {
        Log::Warning("Callback " + component + "." + method + " skipped: '" + object->GetPath() +
                         "' has no component '" + component + "'",
                     context);
        return false;
    }
    const MethodInfo* info = detail::FindComponentMethod(*receiver, method);
    if (!info) {
        Log::Warning("Callback " + component + "." + method + " skipped: component '" + component + "' on '" +
                         object->GetPath() + "' has no method '" + method + "'",
                     context);
        return false;
    }
    return detail::CallComponentMethod(*receiver, *info, argument);
}

void CallbackEntry::VisitFields(FieldVisitor& visitor) {
    visitor.Field("target", target);
    visitor.Field("component", component);
    visitor.Field("method", method);

    // Lets the visitor reach the object argument through two functions, since it is held inside a
    // MessageArg and not in a handle field. Both capture this, so the slot must not be used after
    // the entry is gone or moved.
    ObjectReferenceSlot objectSlot;
    objectSlot.get = [this]() -> EngineObject* { return argument.As<SceneObject*>(); };
    objectSlot.set = [this](EngineObject* object) {
        argument = MessageArg(dynamic_cast<SceneObject*>(object));
    };

    if (visitor.IsReading()) {
        int intValue = kNoInt;
        float floatValue = std::numeric_limits<float>::quiet_NaN();
        std::string stringValue = kNoString;
        visitor.Field("int", intValue);
        visitor.Field("float", floatValue);
        visitor.Field("string", stringValue);
        visitor.ObjectReference("object", objectSlot);
        // When several of these keys are given, int wins over float and float over string: {"int":
        // 3, "float": 0.5} stores 3. When none changed, the argument is left as it stands, which
        // keeps an object set through the slot.
        if (intValue != kNoInt) {
            argument = intValue;
        } else if (!std::isnan(floatValue)) {
            argument = floatValue;
        } else if (stringValue != kNoString) {
            argument = std::move(stringValue);
        }
        return;
    }
    // Writes just the key of the kind held, so reading it back restores the same kind; no argument
    // writes no key.
    switch (argument.Kind()) {
        case MessageArgKind::None:
            break;
        case MessageArgKind::Int: {
            int value = argument.As<int>();
            visitor.Field("int", value);
            break;
        }
        case MessageArgKind::Float: {
            float value = argument.As<float>();
            visitor.Field("float", value);
            break;
        }
        case MessageArgKind::String: {
            std::string value = argument.As<std::string>();
            visitor.Field("string", value);
            break;
        }
        case MessageArgKind::Object:
            visitor.ObjectReference("object", objectSlot);
            break;
    }
}

void CallbackList::Invoke() const {
    // Looping over the member itself would break if a callback added or removed entries. The
    // copied handles still notice an object destroyed by an earlier callback, and that entry is
    // skipped.
    const std::vector<CallbackEntry> snapshot = entries;
    for (const CallbackEntry& entry : snapshot)
        entry.Invoke();
}

void CallbackList::VisitFields(FieldVisitor& visitor) {
    visitor.Field({}, entries);
}

}  // namespace Engine
