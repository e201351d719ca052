#pragma once
// InvItem: one kind of item in the catalogue (InventoryManager::items) and, as a copy, one carried
// instance. In this game the pieces of information are items too. Content:
//     {"id": 3, "label": "Torn ledger page", "binID": 1, "canCarryMultiple": false,
//      "vars": [{"id": 0, "val": 5}], "useActionList": "Lists/ReadPage"}
// Each entry of `vars` gives the value of the catalogue property with that ID; the catalogue fills
// in every property that applies to the item and brings each into the catalogue's order.
//
// Carried instances are shared (std::shared_ptr): the carried list, the selection, events and
// menus all hold the same instance, so none of them is left holding a freed one.

#include <span>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/scene/SceneTemplate.h"
#include "tavo/actions/ActionListAsset.h"
#include "tavo/inventory/InvVar.h"

namespace Tavo {

// A further interaction of an item: the cursor icon that names it, and its list.
struct InvInteraction {
    Engine::AssetRef<ActionListAsset> actionList;
    int iconID = -1;

    void VisitFields(Engine::FieldVisitor& visitor);
};

class InvItem {
public:
    std::string label;
    int id = 0;
    std::string altLabel;  // shown instead of label when not empty
    bool carryOnStart = false;
    bool carryOnStartNotDefault = false;
    int carryOnStartID = -1;  // older single-player form of carryOnStartIDs
    std::vector<int> carryOnStartIDs;
    std::vector<InvVar> vars;
    bool canCarryMultiple = false;
    int count = 1;  // in the catalogue: the amount given on start
    bool useSeparateSlots = false;
    bool selectSingle = false;
    Engine::AssetRef<Engine::Asset> tex;
    Engine::AssetRef<Engine::Asset> activeTex;
    Engine::AssetRef<Engine::Asset> selectedTex;
    Engine::AssetRef<Engine::SceneTemplate> linkedTemplate;
    int lineID = -1;
    int useIconID = 0;
    int binID = -1;       // category; -1 none
    int recipeSlot = -1;  // the crafting slot the instance lies in; -1 in the ordinary inventory
    int lastInteractionIndex = 0;
    bool overrideUseSyntax = false;
    Engine::AssetRef<ActionListAsset> useActionList;
    Engine::AssetRef<ActionListAsset> lookActionList;
    std::vector<InvInteraction> interactions;
    std::vector<Engine::AssetRef<ActionListAsset>> combineActionList;  // parallel to combineID
    std::vector<int> combineID;
    Engine::AssetRef<ActionListAsset> unhandledActionList;
    Engine::AssetRef<ActionListAsset> unhandledCombineActionList;

    InvItem() = default;
    // A new catalogue entry: the lowest unused ID, named "Inventory item " + (ID + 1).
    explicit InvItem(std::span<const int> idsInUse);
    // An instance of `source`: every field, fresh property values (InvVar::CopyOf), recipeSlot -1.
    static InvItem CopyOf(const InvItem& source);

    // The name in a language with text tokens replaced; language 0 uses altLabel, else label.
    std::string GetLabel(int languageNumber) const;
    // The property value with that ID; nullptr when the item has none.
    InvVar* GetProperty(int propertyID);
    const InvVar* GetProperty(int propertyID) const;
    // Whether `other`'s ID is among the IDs this item combines with.
    bool DoesHaveInventoryInteraction(const InvItem& other) const;
    // One unit at a time is picked: a counted item in one slot with selectSingle, holding `amount`
    // above 1 (the current count when amount < 0).
    bool CanSelectSingle(int amount = -1) const;
    // The icon ID of the first interaction, or -1.
    int GetFirstStandardIcon() const;
    // The property values as the inventory save text writes them (see InventoryData.h).
    std::string GetPropertySaveData() const;
    // Reads property values of that text into this item's properties; chunks that do not fit are
    // skipped.
    void LoadPropertyData(const std::string& data);
    // Moves carryOnStartID into carryOnStartIDs when that list is empty and the ID is >= 0.
    void Upgrade();

    void VisitFields(Engine::FieldVisitor& visitor);
};

}  // namespace Tavo
