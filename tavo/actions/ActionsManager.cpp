/*
 * Looks up how an Action kind is presented, with the catalogue's entry taking precedence over what
 * the Action says of itself. The link between the two is the registered type name, compared
 * exactly with className.
 */
#include "tavo/actions/ActionsManager.h"

#include <algorithm>

#include "engine/core/reflect/TypeRegistry.h"
#include "tavo/actions/Action.h"

namespace Tavo {

void ActionType::VisitFields(Engine::FieldVisitor& v) {
    v.Field("className", className);
    v.Field("category", category);
    v.Field("title", title);
    v.Field("isEnabled", isEnabled);
}

const ActionType* ActionsManager::GetActionType(const std::string& className) const {
    auto found = std::find_if(AllActions.begin(), AllActions.end(),
                              [&className](const ActionType& type) { return type.className == className; });
    // The pointer leads into AllActions, so adding or removing entries may invalidate it. When a
    // className is listed twice, the first entry wins.
    return found == AllActions.end() ? nullptr : &*found;
}

std::string ActionsManager::GetActionTypeLabel(const Action& action) const {
    if (const Engine::TypeInfo* info = action.GetTypeInfo()) {
        // An Action without type information, or whose kind is not listed, falls through to its
        // own text.
        if (const ActionType* type = GetActionType(info->Name()))
            return std::string(ActionCategoryName(type->category)) + ": " + type->title;
    }
    return action.CategoryAndTitle();
}

void ActionsManager::VisitFields(Engine::FieldVisitor& v) {
    Asset::VisitFields(v);
    v.Field("AllActions", AllActions);
    v.Field("defaultClass", defaultClass);
}

}  // namespace Tavo
