/*
 * Shows the runtime inventory's crafting slots as menu slots, or the one item their contents make,
 * and turns clicks into transfers or crafting. The inventory holds the real state; labels_ is a
 * copy of the label texts taken by RefreshSlots, which GetLabel then reads and the bound buttons
 * are filled from. PreDisplay and ProcessClick change the inventory first and refresh afterwards,
 * so the labels follow the result. A click on the output and autoCreate both end in CreateOutput.
 */
#include "tavo/menus/elements/MenuCrafting.h"

#include <algorithm>

#include "tavo/actions/RunActionListAsset.h"
#include "tavo/inventory/InvItem.h"
#include "tavo/inventory/InventoryManager.h"
#include "tavo/inventory/Recipe.h"
#include "tavo/inventory/RuntimeInventory.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/menus/Menu.h"

namespace Tavo {

MenuCrafting::MenuCrafting() {
    // Assigned in the body because slotSize is inherited and so cannot stand in this constructor's
    // initialiser list.
    slotSize = {10.0f, 10.0f};
}

// Nothing is cached here: each caller asks the inventory again, so a match found before a transfer
// is not reused after it.
const Recipe* MenuCrafting::MatchingRecipe() {
    const RuntimeInventory* inventory = KickStarter::runtimeInventory();
    return inventory ? inventory->CalculateRecipe() : nullptr;
}

void MenuCrafting::RefreshSlots() {
    labels_.clear();
    const RuntimeInventory* inventory = KickStarter::runtimeInventory();
    if (craftingType == CraftingElementType::Ingredients) {
        for (int slot = 0; slot < std::max(0, numSlots); ++slot) {
            // Stays empty when no item lies in this slot and is pushed all the same, so the index
            // in labels_ equals the slot number. With numSlots 3 and one item in slot 2, the list
            // is two empty labels and then the item's.
            std::string label;
            if (inventory) {
                for (const auto& item : inventory->craftingItems) {
                    if (item && item->recipeSlot == slot)
                        label = item->GetLabel(0);
                }
            }
            labels_.push_back(std::move(label));
        }
    } else {
        const Recipe* recipe = MatchingRecipe();
        const InventoryManager* catalogue = KickStarter::inventoryManager();
        const InvItem* result = recipe && catalogue ? catalogue->GetItem(recipe->resultID) : nullptr;
        // One entry is pushed even when the recipe, the catalogue or the item is missing, which
        // matches the 1 that GetNumSlots returns for Output.
        labels_.push_back(result ? result->GetLabel(0) : std::string());
    }
    std::vector<MenuSlotContent> contents;
    for (const std::string& label : labels_)
        contents.push_back({label, false, false, {}});
    buttons_.Fill(contents);
}

int MenuCrafting::GetNumSlots() const {
    return craftingType == CraftingElementType::Ingredients ? std::max(0, numSlots) : 1;
}

bool MenuCrafting::BindUI(Menu& menu, Engine::SceneObject& canvasRoot) {
    if (!MenuElement::BindUI(menu, canvasRoot))
        return false;
    const bool bound = buttons_.Bind(menu, *this, canvasRoot, uiSlots);
    RefreshSlots();
    return bound;
}

void MenuCrafting::UnbindUI() {
    buttons_.Unbind();
    MenuElement::UnbindUI();
}

void MenuCrafting::PreDisplay(Menu& menu) {
    (void)menu;
    // Crafting comes before the refresh, so the slot is filled from what crafting leaves behind.
    // The match is tested on each call, and at most one recipe is made per call.
    if (craftingType == CraftingElementType::Output && autoCreate) {
        if (const Recipe* recipe = MatchingRecipe())
            CreateOutput(*recipe);
    }
    RefreshSlots();
}

void MenuCrafting::CreateOutput(const Recipe& recipe) {
    RuntimeInventory* inventory = KickStarter::runtimeInventory();
    if (!inventory)
        return;
    // The flag is true just for recipes whose follow-up is SelectItem. The event is raised after
    // the crafting, and the recipe's action list starts last, so the list runs after the event
    // call has returned.
    inventory->PerformCrafting(recipe, recipe.onCreateRecipe == OnCreateRecipe::SelectItem);
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnCraftingSucceed(const_cast<Recipe*>(&recipe));
    if (recipe.onCreateRecipe == OnCreateRecipe::RunActionList && recipe.invActionList)
        recipe.invActionList->Interact();
}

void MenuCrafting::ProcessClick(Menu& menu, int slot, MouseState mouseState) {
    const StateHandler* state = KickStarter::stateHandler();
    RuntimeInventory* inventory = KickStarter::runtimeInventory();
    // A click rejected here also skips MenuElement::ProcessClick at the end. A missing state
    // handler does not block the click, but a missing inventory does.
    if (!inventory || (state && state->gameState() == GameState::Cutscene) || slot < 0 ||
        slot >= GetNumSlots())
        return;
    if (craftingType == CraftingElementType::Ingredients) {
        if (const std::shared_ptr<InvItem> selected = inventory->SelectedItem()) {
            inventory->TransferLocalToCrafting(selected, slot);
        } else {
            // Without a selection there must be something to take back; a click on an empty slot
            // ends here with no refresh and no base click handling.
            const bool occupied =
                std::any_of(inventory->craftingItems.begin(), inventory->craftingItems.end(),
                            [slot](const auto& item) { return item && item->recipeSlot == slot; });
            if (!occupied)
                return;
            inventory->TransferCraftingToLocal(slot, true);
        }
    } else if (const Recipe* recipe = MatchingRecipe()) {
        // A matching recipe wins; the wrong-ingredients list is reached only when nothing matches,
        // which includes an empty bench if no recipe fits it.
        CreateOutput(*recipe);
    } else if (ActionListAsset* wrong = actionListOnWrongIngredients.Get()) {
        RunActionListAsset(wrong, 0, true);
    }
    RefreshSlots();
    MenuElement::ProcessClick(menu, slot, mouseState);
}

std::string MenuCrafting::GetLabel(int slot, int languageNumber) const {
    (void)languageNumber;
    // Before the first refresh labels_ is empty, so each slot then gives an empty string.
    if (slot < 0 || slot >= static_cast<int>(labels_.size()))
        return {};
    return labels_[static_cast<std::size_t>(slot)];
}

Engine::Vector2 MenuCrafting::NativeSize(float screenWidth, float screenHeight) const {
    const Engine::Vector2 one = MenuElement::NativeSize(screenWidth, screenHeight);
    // One slot of 50 by 20 with 4 ingredient slots gives 200 by 20 when horizontal, else 50 by 80.
    // Counting at least one slot keeps the element's area when numSlots is 0 or less.
    const auto count = static_cast<float>(std::max(1, GetNumSlots()));
    return orientation == ElementOrientation::Horizontal ? Engine::Vector2(one.x * count, one.y)
                                                         : Engine::Vector2(one.x, one.y * count);
}

void MenuCrafting::VisitFields(Engine::FieldVisitor& v) {
    MenuElement::VisitFields(v);
    v.Field("craftingType", craftingType);
    v.Field("numSlots", numSlots);
    v.Field("autoCreate", autoCreate);
    v.Field("actionListOnWrongIngredients", actionListOnWrongIngredients);
    v.Field("uiSlots", uiSlots);
}

}  // namespace Tavo

namespace Engine {
std::span<const EnumName> EnumTraits<Tavo::CraftingElementType>::Names() {
    // Static storage is required: the returned span points into this array and outlives the call.
    static constexpr EnumName names[] = {{0, "Ingredients"}, {1, "Output"}};
    return names;
}
}  // namespace Engine
