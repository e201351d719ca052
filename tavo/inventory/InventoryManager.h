#pragma once
// InventoryManager: the item catalogue asset (one of the eight managers): items, their categories,
// the item-property definitions, recipes and the objectives. Read-only at run time; carried items
// are copies (RuntimeInventory).
//
//     {"type": "InventoryManager",
//      "bins": [{"id": 0, "label": "Items"}, {"id": 1, "label": "Information"}],
//      "invVars": [{"id": 0, "label": "Detail", "type": "String"},
//                  {"id": 2, "label": "Objective", "type": "Integer", "limitToCategories": true,
//                   "categoryIDs": [1]}],
//      "items": [{"id": 0, "label": "Key", "binID": 0}, ...],
//      "recipes": [...], "objectives": [...]}
//
// After loading, each item's `vars` holds one value per property that applies to its category, in
// the order of `invVars`: an authored value keeps its value fields, the rest take the definition's.
// Duplicate IDs, a recipe naming a missing item, and an item value for a property its category
// does not allow are content errors (logged at load; `tavo-content check` reports them with file and
// pointer, see InventoryContentCheck.h).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/reflect/ContentErrors.h"
#include "tavo/inventory/InvItem.h"
#include "tavo/inventory/InvVar.h"
#include "tavo/inventory/Recipe.h"
#include "tavo/objectives/Objective.h"

namespace Tavo {

class InventoryManager final : public Engine::Asset, public IObjectiveCatalogue {
public:
    std::vector<InvItem> items;
    std::vector<InvBin> bins;
    std::vector<InvVar> invVars;
    Engine::AssetRef<ActionListAsset> unhandledCombine;
    Engine::AssetRef<ActionListAsset> unhandledHotspot;
    bool passUnhandledHotspotAsParameter = false;
    Engine::AssetRef<ActionListAsset> unhandledGive;
    std::vector<Recipe> recipes;
    std::vector<Objective> objectives;

    // --- Look-ups: the first match, or nullptr / "" ----------------------------------------------
    InvItem* GetItem(int id);
    const InvItem* GetItem(int id) const;
    const InvItem* GetItem(const std::string& name) const;
    std::string GetLabel(int id) const;
    const InvVar* GetProperty(int id) const;
    const Recipe* GetRecipe(int id) const;
    const InvBin* GetCategory(int id) const;
    Objective* GetObjective(int objectiveID) override;
    bool CanCarryMultiple(int itemID) const;
    std::vector<const InvItem*> GetItemsInCategory(int categoryID) const;
    bool ObjectiveIsPerPlayer(int objectiveID) override;

    // Whether the property definition applies to an item of that category.
    static bool PropertyAppliesTo(const InvVar& property, int binID);
    // A carried instance of the catalogue item (InvItem::CopyOf): pop-up properties take their
    // choices from the definition, and an item without a category takes the first category when
    // there is one. nullptr when the catalogue has no such item.
    std::shared_ptr<InvItem> MakeInstance(int id) const;

    // The content errors of this catalogue, with JSON pointers into `file`.
    void Check(const std::string& file, Engine::ContentErrors& errors) const;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    // Fills each item's property values (see above) and logs the content errors.
    void OnAfterLoad() override;

private:
    void SyncItemProperties();
};

}  // namespace Tavo
