/*
 * Resolves a hotspot target in AssignValues and, when Run is called afterwards, hands it the new
 * name in a single step.
 */
#include "tavo/actions/library/object/ActionRename.h"

#include "engine/core/reflect/FieldVisitor.h"

namespace Tavo {

ActionRename::ActionRename() {
    category = ActionCategory::Hotspot;
    title = "Rename";
    description = "Renames a Hotspot, or an NPC with a Hotspot component.";
}

void ActionRename::AssignValues(ParameterList* parameters) {
    runtimeHotspot_ = target.Resolve(parameters);
}

float ActionRename::Run() {
    Hotspot* hotspot = runtimeHotspot_.Get();
    if (!hotspot) {
        LogWarning("Cannot rename - no Hotspot set!");
        return 0.0f;
    }
    // The line ID travels with the name, so a lineID entered without a newName has no effect.
    if (!newName.empty())
        hotspot->SetName(newName, lineID);
    return 0.0f;
}

void ActionRename::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    target.VisitFields(v);
    v.Field("newName", newName);
    v.Field("lineID", lineID);
}

}  // namespace Tavo
