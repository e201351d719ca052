#pragma once
// ActionsManager: the catalogue of Action kinds (one of the eight managers). Content may list
// entries to rename or switch off kinds in editors and to choose the default kind:
//
//     {"type": "ActionsManager", "defaultClass": "ActionPause",
//      "AllActions": [{"className": "ActionPause", "category": "Engine", "title": "Wait"}]}
//
// Kinds that are not listed take their category and title from their registered type.

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "tavo/actions/ActionEnums.h"

namespace Tavo {

class Action;

struct ActionType {
    std::string className;  // the registered type name
    ActionCategory category = ActionCategory::Custom;
    std::string title;
    bool isEnabled = true;

    void VisitFields(Engine::FieldVisitor& visitor);
};

class ActionsManager final : public Engine::Asset {
public:
    std::vector<ActionType> AllActions;
    // The kind made by ActionList::GetDefaultAction.
    std::string defaultClass = "ActionComment";

    // The entry for that registered type name; nullptr when none.
    const ActionType* GetActionType(const std::string& className) const;
    // "<category>: <title>" of the Action's kind: the catalogue's entry when it lists the kind,
    // else the Action's own category and title.
    std::string GetActionTypeLabel(const Action& action) const;

    void VisitFields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Tavo
