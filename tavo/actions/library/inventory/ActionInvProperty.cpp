/*
 * Copies one property of an inventory item into a variable. AssignParentList and AssignValues
 * gather the local variables, parameters and item ID; Run then resolves the variable, picks the
 * item, finds the property and writes the value. Each failed step warns and returns before
 * anything is written. After a successful write the variable is uploaded first and the
 * ActionListManager is told of the change second.
 */
#include "tavo/actions/library/inventory/ActionInvProperty.h"

#include "tavo/actions/ActionListManager.h"
#include "tavo/actions/library/inventory/InventoryActionTargets.h"
#include "tavo/actions/library/variable/VariableTarget.h"
#include "tavo/inventory/InventoryManager.h"
#include "tavo/inventory/RuntimeInventory.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/variables/GVar.h"
#include "tavo/variables/Tokens.h"
#include "tavo/variables/Variables.h"

namespace Tavo {

ActionInvProperty::ActionInvProperty() {
    category = ActionCategory::Inventory;
    title = "Property to Variable";
    description = "Sets the value of a Variable to an inventory item's property.";
}

void ActionInvProperty::AssignParentList(ActionList* actionList) {
    localVariables_ = LocalVariablesFor(actionList);
}

// The parameter list is kept because the variable is resolved only in Run, so the pointer must
// stay valid until then.
void ActionInvProperty::AssignValues(ParameterList* parameters) {
    runtimeParameters_ = parameters;
    runtimeInvID_ = AssignInvItemID(parameters, invParameterID, invID);
}

float ActionInvProperty::Run() {
    const ResolvedVariable resolved =
        ResolveVariable(varLocation, variableID, runtimeParameters_, varParameterID, variables,
                        variablesConstantID, isAssetFile, localVariables_);
    if (!resolved) {
        LogWarning(std::string("Cannot find ") + VariableLocationName(varLocation) +
                   " Variable with an ID of " + std::to_string(variableID));
        return 0.0f;
    }
    RuntimeInventory* inventory = ActionInventory();
    const InventoryManager* catalogue = ActionCatalogue();
    int itemID = runtimeInvID_;
    // The selected item replaces the configured ID, and useLiveValues still decides below which
    // copy of it is read.
    if (setVarAsPropertyMethod == SetVarAsPropertyMethod::SelectedItem) {
        if (!inventory || !inventory->SelectedItem()) {
            LogWarning("Cannot find the selected Inventory item to read a property from.");
            return 0.0f;
        }
        itemID = inventory->SelectedItem()->id;
    }
    // Holds shared ownership of the carried item for the rest of the method, while item is a plain
    // pointer into it or into the catalogue.
    std::shared_ptr<InvItem> live;
    const InvItem* item = nullptr;
    if (useLiveValues) {
        live = inventory ? inventory->GetItem(itemID) : nullptr;
        if (!live) {
            LogWarning("Cannot find Inventory item with ID " + std::to_string(itemID) +
                       " in the Player's inventory");
            return 0.0f;
        }
        item = live.get();
    } else {
        // A missing catalogue or item leaves this null, and the property warning below reports it.
        item = catalogue ? catalogue->GetItem(itemID) : nullptr;
    }
    const InvVar* property = item ? item->GetProperty(propertyID) : nullptr;
    if (!property) {
        LogWarning("Cannot find property with ID " + std::to_string(propertyID) + " on Inventory item ID " +
                   std::to_string(itemID));
        return 0.0f;
    }
    // The inventory needs no null test here: with useLiveValues on, a missing one has already
    // caused a return above. Catalogue reads always use 1.
    const int multiplier = useLiveValues && multiplyByItemCount ? inventory->GetCount(itemID) : 1;
    GVar& variable = *resolved.variable;
    // Tested before the type comparison because a String variable accepts a property of any type,
    // as display text.
    if (variable.type == VariableType::String) {
        variable.SetStringValue(property->GetDisplayValue(CurrentOptionLanguage(), multiplier));
    } else if (variable.type != property->type) {
        LogWarning(std::string("Cannot assign ") + VariableLocationName(varLocation) + " Variable " +
                   variable.label + "'s value from '" + property->label +
                   "' property because their types do not match.");
        return 0.0f;
    } else {
        switch (variable.type) {
            case VariableType::Integer:
                // Multiplying as long long avoids signed overflow in the product, and the cast
                // then narrows it. A value of 5 with 3 carried gives 15. With a 32-bit int,
                // 2,000,000,000 times 2 wraps to -294,967,296.
                variable.SetIntegerValue(
                    static_cast<int>(static_cast<long long>(property->val) * multiplier));
                break;
            case VariableType::Float:
                // Scaled by the count as well: 1.5 with 4 carried gives 6.
                variable.SetFloatValue(property->floatVal * static_cast<float>(multiplier));
                break;
            case VariableType::Vector3:
                // Vectors are copied unscaled, even with multiplyByItemCount on.
                variable.SetVector3Value(property->vector3Val);
                break;
            case VariableType::Boolean:
            case VariableType::PopUp:
            case VariableType::String:
                // Boolean and PopUp values are copied unscaled, since a multiple of a flag or a
                // choice has no meaning. String never gets here, as the branch above takes it.
                variable.SetIntegerValue(property->val);
                break;
        }
    }
    // Must follow the assignment, so that it passes on the new value and not the old one.
    resolved.Upload();
    if (ActionListManager* manager = KickStarter::actionListManager())
        manager->VariableChanged();
    return 0.0f;
}

void ActionInvProperty::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("varParameterID", varParameterID);
    v.Field("variableID", variableID);
    v.Field("varLocation", varLocation);
    v.Field("setVarAsPropertyMethod", setVarAsPropertyMethod);
    v.Field("useLiveValues", useLiveValues);
    v.Field("multiplyByItemCount", multiplyByItemCount);
    v.Field("invID", invID);
    v.Field("invParameterID", invParameterID);
    v.Field("propertyID", propertyID);
    v.Field("variables", variables);
    v.Field("variablesConstantID", variablesConstantID);
}

}  // namespace Tavo
