/*
 * Turns an exception caught by either GuardedCall into one Error log line. The component version
 * receives a handle, not a reference, because the callback may have destroyed its own component;
 * the handle then resolves to null and a placeholder context is logged.
 */
#include "engine/core/CallbackGuard.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/reflect/TypeRegistry.h"

namespace Engine::detail {

void ReportCallbackError(const Handle<Component>& component, std::string_view what,
                         std::string_view message) {
    const Component* target = component.Get();
    if (!target) {
        Log::Error(std::string(what) + " failed (its object is gone): " + std::string(message),
                   LogContext{"(destroyed)", 0});
        return;
    }
    const SceneObject& object = target->GetSceneObject();
    const TypeInfo* type = target->GetTypeInfo();
    const std::string typeName = type ? type->Name() : "an unregistered component";
    Log::Error(std::string(what) + " of " + typeName + " on '" + object.GetName() +
                   "' failed: " + std::string(message),
               LogContext{object.GetName(), object.GetInstanceId()});
}

void ReportCallbackError(const LogContext& context, std::string_view what, std::string_view message) {
    // With an empty context name the "of" part is dropped, giving "Click failed: ..." instead of
    // "Click of '' failed: ...".
    Log::Error(std::string(what) + (context.name.empty() ? "" : " of '" + context.name + "'") +
                   " failed: " + std::string(message),
               context);
}

}  // namespace Engine::detail
