/*
 * Looks up catalogue entries, makes item instances, and validates and completes the catalogue
 * after loading. OnAfterLoad first runs Check over the authored data and then SyncItemProperties,
 * which gives each item one value per property that applies to it. MakeInstance later copies such
 * an item for carrying. An item with category -1 counts as belonging to the first category in all
 * three steps, so they agree on which properties apply.
 */
#include "tavo/inventory/InventoryManager.h"

#include <algorithm>
#include <map>

#include "tavo/actions/ActionListAsset.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/objectives/PlayerSwitchingRules.h"

namespace Tavo {

namespace {

// Returns a pointer to the first match, so with duplicate IDs the earlier entry wins. The return
// type follows the list: a const list gives a pointer to const. The pointer leads into the list
// and lasts only until the list is changed in a way that moves its elements.
template <class List, class Match>
auto CatalogueFirstIn(List& list, Match match) -> decltype(&list.front()) {
    auto found = std::find_if(list.begin(), list.end(), match);
    return found != list.end() ? &*found : nullptr;
}

// Reports every ID of `list` that an earlier entry already uses.
template <class List, class GetID>
void CheckCatalogueUniqueIDs(const List& list, const std::string& file, const std::string& listPointer,
                             const std::string& idField, const std::string& what, GetID getID,
                             Engine::ContentErrors& errors) {
    std::map<int, std::size_t> firstAt;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const int id = getID(list[i]);
        // emplace leaves an existing key alone, so the map keeps the first index. For item IDs 4,
        // 7, 4 the error is placed at /items/2/id and names /items/0; a third 4 would name
        // /items/0 as well.
        auto [at, inserted] = firstAt.emplace(id, i);
        if (!inserted) {
            errors.Add(file, listPointer + "/" + std::to_string(i) + "/" + idField,
                       "duplicate " + what + " ID " + std::to_string(id) + " (also at " + listPointer + "/" +
                           std::to_string(at->second) + ")");
        }
    }
}

}  // namespace

InvItem* InventoryManager::GetItem(int id) {
    return CatalogueFirstIn(items, [id](const InvItem& item) { return item.id == id; });
}

const InvItem* InventoryManager::GetItem(int id) const {
    // The other overload only searches, so casting const away modifies nothing, and the result is
    // const again.
    return const_cast<InventoryManager*>(this)->GetItem(id);
}

const InvItem* InventoryManager::GetItem(const std::string& name) const {
    // Compares the authored label exactly; altLabel and translations play no part.
    return CatalogueFirstIn(items, [&name](const InvItem& item) { return item.label == name; });
}

std::string InventoryManager::GetLabel(int id) const {
    const InvItem* item = GetItem(id);
    return item ? item->label : std::string();
}

const InvVar* InventoryManager::GetProperty(int id) const {
    return CatalogueFirstIn(invVars, [id](const InvVar& var) { return var.id == id; });
}

const Recipe* InventoryManager::GetRecipe(int id) const {
    return CatalogueFirstIn(recipes, [id](const Recipe& recipe) { return recipe.id == id; });
}

const InvBin* InventoryManager::GetCategory(int id) const {
    return CatalogueFirstIn(bins, [id](const InvBin& bin) { return bin.id == id; });
}

Objective* InventoryManager::GetObjective(int objectiveID) {
    return CatalogueFirstIn(
        objectives, [objectiveID](const Objective& objective) { return objective.ID == objectiveID; });
}

// An unknown ID gives false, the same as an item limited to one.
bool InventoryManager::CanCarryMultiple(int itemID) const {
    const InvItem* item = GetItem(itemID);
    return item && item->canCarryMultiple;
}

std::vector<const InvItem*> InventoryManager::GetItemsInCategory(int categoryID) const {
    std::vector<const InvItem*> found;
    for (const InvItem& item : items) {
        // The pointers lead into items, so the result must not be kept across a change to that
        // list.
        if (item.binID == categoryID)
            found.push_back(&item);
    }
    return found;
}

bool InventoryManager::ObjectiveIsPerPlayer(int objectiveID) {
    // Without player switching the answer is false before any lookup, so an unknown ID is warned
    // about only when switching is allowed.
    if (!PlayerSwitchingAllowed())
        return false;
    if (const Objective* objective = GetObjective(objectiveID))
        return objective->perPlayer;
    TavoDebug::LogWarning("An Objective with ID=" + std::to_string(objectiveID) + " could not be found.",
                          this);
    return false;
}

// With the limit on and an empty categoryIDs the property applies to no item; with the limit off
// categoryIDs is ignored.
bool InventoryManager::PropertyAppliesTo(const InvVar& property, int binID) {
    if (!property.limitToCategories)
        return true;
    return std::find(property.categoryIDs.begin(), property.categoryIDs.end(), binID) !=
           property.categoryIDs.end();
}

// The instance is a separate object, so changing its count or property values leaves the catalogue
// untouched. An unknown ID gives nullptr, which callers must test for.
std::shared_ptr<InvItem> InventoryManager::MakeInstance(int id) const {
    const InvItem* source = GetItem(id);
    if (!source)
        return nullptr;
    auto instance = std::make_shared<InvItem>(InvItem::CopyOf(*source));
    for (InvVar& var : instance->vars) {
        // Only the label list is taken from the catalogue's definition; the instance keeps its own
        // val. A value whose property is not defined keeps the labels it has.
        if (const InvVar* definition = GetProperty(var.id); definition && var.type == VariableType::PopUp)
            var.popUps = definition->popUps;
    }
    // If the first category has ID 4, an item with binID -1 becomes an instance with binID 4.
    // Without categories it stays -1.
    if (instance->binID == -1 && !bins.empty())
        instance->binID = bins.front().id;
    return instance;
}

// Rebuilds each item's vars in the order of invVars. Say property 0 is unlimited and property 2 is
// limited to category 3: an item of category 1 that gives property 0 the value 5 ends with just
// property 0 at 5. Values for properties that are undefined or do not apply are dropped, and
// applicable ones the item does not mention take the definition's defaults. Running it again on
// the result gives the same values.
void InventoryManager::SyncItemProperties() {
    for (InvItem& item : items) {
        // The fallback category is used for the test only; the item's own binID is not changed
        // here.
        const int binID = item.binID == -1 && !bins.empty() ? bins.front().id : item.binID;
        std::vector<InvVar> values;
        for (const InvVar& definition : invVars) {
            if (!PropertyAppliesTo(definition, binID))
                continue;
            // Starting from the definition supplies the label, type, pop-up labels and category
            // limit; the item contributes just the value fields below.
            InvVar value = InvVar::CopyOf(definition);
            if (const InvVar* authored = item.GetProperty(definition.id)) {
                value.val = authored->val;
                value.floatVal = authored->floatVal;
                value.textVal = authored->textVal;
                value.vector3Val = authored->vector3Val;
                value.textValLineID = authored->textValLineID;
                // CopyOf backed up the definition's defaults, so the backup is taken again once
                // the item's own values are in place.
                value.BackupValue();
            }
            values.push_back(std::move(value));
        }
        // Replaced only after the loop, because GetProperty still reads the authored values from
        // the old list.
        item.vars = std::move(values);
        if (!item.canCarryMultiple)
            item.count = 1;
    }
}

// Only reports: nothing is corrected and one error does not stop the rest. It must see the item
// properties as authored, since SyncItemProperties removes the values it would complain about.
void InventoryManager::Check(const std::string& file, Engine::ContentErrors& errors) const {
    CheckCatalogueUniqueIDs(
        items, file, "/items", "id", "item", [](const InvItem& item) { return item.id; }, errors);
    CheckCatalogueUniqueIDs(
        bins, file, "/bins", "id", "category", [](const InvBin& bin) { return bin.id; }, errors);
    CheckCatalogueUniqueIDs(
        invVars, file, "/invVars", "id", "property", [](const InvVar& var) { return var.id; }, errors);
    CheckCatalogueUniqueIDs(
        recipes, file, "/recipes", "id", "recipe", [](const Recipe& recipe) { return recipe.id; }, errors);
    CheckCatalogueUniqueIDs(
        objectives, file, "/objectives", "ID", "objective",
        [](const Objective& objective) { return objective.ID; }, errors);
    for (std::size_t o = 0; o < objectives.size(); ++o) {
        // State IDs need to be unique only within their own objective, so each objective gets its
        // own check.
        CheckCatalogueUniqueIDs(
            objectives[o].states, file, "/objectives/" + std::to_string(o) + "/states", "ID", "state",
            [](const ObjectiveState& state) { return state.ID; }, errors);
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        const InvItem& item = items[i];
        const std::string at = "/items/" + std::to_string(i);
        // A negative binID is not looked up, as -1 means that no category was given.
        if (item.binID >= 0 && !GetCategory(item.binID))
            errors.Add(file, at + "/binID", "no category with ID " + std::to_string(item.binID));
        const int binID = item.binID == -1 && !bins.empty() ? bins.front().id : item.binID;
        for (std::size_t v = 0; v < item.vars.size(); ++v) {
            const std::string varAt = at + "/vars/" + std::to_string(v);
            const InvVar* definition = GetProperty(item.vars[v].id);
            if (!definition) {
                // An undefined property is reported at its id field, one that does not apply at
                // the whole value; a value gets at most one of the two errors.
                errors.Add(file, varAt + "/id",
                           "no item property with ID " + std::to_string(item.vars[v].id));
            } else if (!PropertyAppliesTo(*definition, binID)) {
                errors.Add(file, varAt,
                           "the property " + std::to_string(definition->id) + " '" + definition->label +
                               "' does not apply to items of category " + std::to_string(binID));
            }
        }
    }
    for (std::size_t r = 0; r < recipes.size(); ++r) {
        const std::string at = "/recipes/" + std::to_string(r);
        // The result and the ingredients are checked separately, so one recipe can produce several
        // errors, each with its own pointer.
        if (!GetItem(recipes[r].resultID))
            errors.Add(file, at + "/resultID", "no item with ID " + std::to_string(recipes[r].resultID));
        for (std::size_t g = 0; g < recipes[r].ingredients.size(); ++g) {
            const int itemID = recipes[r].ingredients[g].itemID;
            if (!GetItem(itemID))
                errors.Add(file, at + "/ingredients/" + std::to_string(g) + "/itemID",
                           "no item with ID " + std::to_string(itemID));
        }
    }
}

void InventoryManager::VisitFields(Engine::FieldVisitor& v) {
    v.Field("items", items);
    v.Field("bins", bins);
    v.Field("invVars", invVars);
    v.Field("unhandledCombine", unhandledCombine);
    v.Field("unhandledHotspot", unhandledHotspot);
    v.Field("passUnhandledHotspotAsParameter", passUnhandledHotspotAsParameter);
    v.Field("unhandledGive", unhandledGive);
    v.Field("recipes", recipes);
    v.Field("objectives", objectives);
}

void InventoryManager::OnAfterLoad() {
    Engine::ContentErrors errors;
    Check("resources/" + GetResourceName() + ".json", errors);
    // Has to follow Check: once the lists are rebuilt, values for undefined or inapplicable
    // properties are gone and could no longer be reported.
    SyncItemProperties();
}

}  // namespace Tavo
