#pragma once
// The catalogue's item categories (InvBin) and crafting recipes (Recipe with its Ingredients).
//     {"id": 1, "label": "Information"}
//     {"id": 0, "label": "Lamp", "ingredients": [{"itemID": 4}, {"itemID": 5, "amount": 2}],
//      "resultID": 6}

#include <span>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "tavo/actions/ActionListAsset.h"

namespace Tavo {

class InvBin {
public:
    std::string label;
    int id = 0;

    InvBin() = default;
    // The lowest unused ID, named "Category " + (ID + 1).
    explicit InvBin(std::span<const int> idsInUse);
    void VisitFields(Engine::FieldVisitor& visitor);
};

struct Ingredient {
    int itemID = 0;
    int amount = 1;
    int slotNumber = 1;  // 1-based crafting slot, used with useSpecificSlots

    void VisitFields(Engine::FieldVisitor& visitor);
};

enum class OnCreateRecipe : int { JustMoveToInventory = 0, SelectItem = 1, RunActionList = 2 };

class Recipe {
public:
    std::string label;
    int id = 0;
    std::vector<Ingredient> ingredients;
    int resultID = 0;
    bool useSpecificSlots = false;
    OnCreateRecipe onCreateRecipe = OnCreateRecipe::JustMoveToInventory;
    Engine::AssetRef<ActionListAsset> invActionList;
    Engine::AssetRef<ActionListAsset> actionListOnCreate;

    Recipe() = default;
    // The lowest unused ID, named "Recipe " + (ID + 1).
    explicit Recipe(std::span<const int> idsInUse);
    void VisitFields(Engine::FieldVisitor& visitor);
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::OnCreateRecipe> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
