#pragma once
// MenuCrafting: the crafting slots of the runtime inventory.
//
//     {"type": "MenuCrafting", "title": "Bench", "craftingType": "Ingredients", "numSlots": 2,
//      "uiSlots": [9301, 9302]}
//
// Fields: "craftingType" (Ingredients 0 default, Output 1), "numSlots" (Ingredients: the number of
// crafting slots, default 4), "autoCreate" (Output: the result is made as soon as the ingredients
// match a recipe, default false), "actionListOnWrongIngredients" (Output: run when the output is
// tapped and no recipe matches), "uiSlots" (constant IDs of the bound slot buttons).
//
// Ingredients: slot i shows the item lying in crafting slot i. A tap with an item selected puts it
// there (an item already there goes back first); a tap without a selection takes the slot's item
// back and selects it. Output: one slot showing the item the ingredients make (empty when none);
// a tap makes it (the ingredients are used up, OnCraftingSucceed is raised, and the recipe's
// select / action-list step follows). Taps do nothing in a cutscene.

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "tavo/actions/ActionListAsset.h"
#include "tavo/menus/MenuElement.h"
#include "tavo/menus/elements/MenuSlotButtons.h"

namespace Tavo {

class Recipe;

enum class CraftingElementType : int { Ingredients = 0, Output = 1 };

class MenuCrafting final : public MenuElement {
public:
    CraftingElementType craftingType = CraftingElementType::Ingredients;
    int numSlots = 4;
    bool autoCreate = false;
    Engine::AssetRef<ActionListAsset> actionListOnWrongIngredients;
    std::vector<int> uiSlots;

    MenuCrafting();

    // Reads the crafting slots (or the matching recipe) again and fills the bound slots.
    void RefreshSlots();
    // The recipe the crafting slots match now; nullptr when none (or without an inventory).
    static const Recipe* MatchingRecipe();

    const std::vector<int>* UiSlotIds() const override { return &uiSlots; }
    int GetNumSlots() const override;
    Engine::SceneObject* GetObjectToSelect(int slot) const override { return buttons_.SlotObject(slot); }
    bool BindUI(Menu& menu, Engine::SceneObject& canvasRoot) override;
    void UnbindUI() override;
    void PreDisplay(Menu& menu) override;
    void ProcessClick(Menu& menu, int slot, MouseState mouseState) override;
    std::string GetLabel(int slot, int languageNumber) const override;
    Engine::Vector2 NativeSize(float screenWidth, float screenHeight) const override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    void CreateOutput(const Recipe& recipe);

    std::vector<std::string> labels_;
    MenuSlotButtons buttons_;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::CraftingElementType> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
