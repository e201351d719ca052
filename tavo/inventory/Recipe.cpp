/*
 * Describes categories, ingredients and recipes to the engine's field visitor, and numbers new
 * categories and recipes. The strings passed to Field are the keys of the JSON form.
 */
#include "tavo/inventory/Recipe.h"

#include "tavo/actions/ActionListAsset.h"
#include "tavo/objectives/Objective.h"

namespace Tavo {

InvBin::InvBin(std::span<const int> idsInUse) : id(LowestUnusedID(idsInUse)) {
    // The ID is set in the initialiser list, so it is ready here. Labels count from 1: ID 0
    // becomes "Category 1".
    label = "Category " + std::to_string(id + 1);
}

void InvBin::VisitFields(Engine::FieldVisitor& v) {
    v.Field("label", label);
    v.Field("id", id);
}

void Ingredient::VisitFields(Engine::FieldVisitor& v) {
    v.Field("itemID", itemID);
    v.Field("amount", amount);
    v.Field("slotNumber", slotNumber);
}

Recipe::Recipe(std::span<const int> idsInUse) : id(LowestUnusedID(idsInUse)) {
    label = "Recipe " + std::to_string(id + 1);
}

void Recipe::VisitFields(Engine::FieldVisitor& v) {
    v.Field("label", label);
    v.Field("id", id);
    v.Field("ingredients", ingredients);
    v.Field("resultID", resultID);
    v.Field("useSpecificSlots", useSpecificSlots);
    v.Field("onCreateRecipe", onCreateRecipe);
    v.Field("invActionList", invActionList);
    v.Field("actionListOnCreate", actionListOnCreate);
}

}  // namespace Tavo

namespace Engine {
std::span<const EnumName> EnumTraits<Tavo::OnCreateRecipe>::Names() {
    // The numbers must match the enum's values in the header. Static storage keeps the returned
    // span valid.
    static constexpr EnumName names[] = {{0, "JustMoveToInventory"}, {1, "SelectItem"}, {2, "RunActionList"}};
    return names;
}
}  // namespace Engine
