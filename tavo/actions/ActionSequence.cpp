/*
 * Loads, prepares, searches and copies the Actions of a list, keeping empty slots legal
 * throughout. Content fills the slots through a polymorphic array field, after which the holder
 * calls PrepareLoadedActions so that each Action can finish its own loading. CopyAction goes
 * through the type registry and the field cloner instead, and makes that finishing call itself.
 */
#include "tavo/actions/ActionSequence.h"

#include "engine/core/reflect/FieldVisitor.h"
#include "engine/core/reflect/ObjectCloner.h"
#include "engine/core/reflect/TypeRegistry.h"
#include "tavo/actions/Action.h"

namespace Tavo {

void VisitActionSequence(Engine::FieldVisitor& v, std::string_view key, ActionSequence& actions) {
    Engine::ArrayAccess access;
    access.size = [&actions] { return actions.size(); };
    access.resize = [&actions](std::size_t n) { actions.resize(n); };
    // The inner closures take `i` by value, since it is a parameter that ends with this call, and
    // `actions` by reference, so a slot must not be used after the sequence is gone.
    access.visitElement = [&actions](Engine::FieldVisitor& visitor, std::size_t i) {
        Engine::PolymorphicSlot slot;
        slot.baseType = &typeid(Action);
        slot.baseName = "Action";
        slot.get = [&actions, i]() -> Engine::Reflectable* { return actions[i].get(); };
        slot.set = [&actions, i](std::unique_ptr<Engine::Reflectable> object) {
            if (!object) {
                actions[i] = nullptr;
                return true;
            }
            auto* typed = dynamic_cast<Action*>(object.get());
            if (!typed)
                return false;
            // Ownership is let go only once the cast has succeeded; an object of another type is
            // still held by `object` and destroyed on return.
            object.release();
            actions[i] = std::shared_ptr<Action>(typed);
            return true;
        };
        visitor.Polymorphic({}, slot);
    };
    v.Array(key, access);
}

void PrepareLoadedActions(ActionSequence& actions, bool isAssetFile) {
    for (const std::shared_ptr<Action>& action : actions) {
        if (!action)
            continue;
        // Set before OnAfterLoad, so the hook can already rely on it.
        action->isAssetFile = isAssetFile;
        action->OnAfterLoad();
    }
}

int IndexOfAction(const ActionSequence& actions, const Action* action) {
    if (!action)
        return -1;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (actions[i].get() == action)
            return static_cast<int>(i);
    }
    return -1;
}

std::shared_ptr<Action> CopyAction(const Action* action) {
    if (!action)
        return nullptr;
    const Engine::TypeInfo* info = action->GetTypeInfo();
    if (!info)
        return nullptr;
    std::unique_ptr<Engine::Reflectable> created = info->Create();
    auto* copy = dynamic_cast<Action*>(created.get());
    // Until the fields are copied `created` still owns the new object, so a failure here destroys
    // it and leaves no half-filled Action.
    if (!copy || !Engine::ObjectCloner::CopyFields(*action, *copy))
        return nullptr;
    created.release();
    std::shared_ptr<Action> result(copy);
    // These two are carried over by hand, next to the fields CopyFields handles, and before
    // OnAfterLoad so that it sees them.
    result->isAssetFile = action->isAssetFile;
    result->skipActionActual = action->skipActionActual;
    result->OnAfterLoad();
    return result;
}

}  // namespace Tavo
