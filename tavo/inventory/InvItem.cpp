/*
 * Builds and copies catalogue items, answers questions about them and shows their fields to a
 * visitor. CopyOf turns a catalogue entry into an instance with property values of its own, and
 * the save functions then write and read that vars list as text. The lookups go through
 * GetProperty or a plain search of the item's lists.
 */
#include "tavo/inventory/InvItem.h"

#include <algorithm>

#include "engine/scene/SceneTemplate.h"
#include "tavo/actions/ActionListAsset.h"
#include "tavo/inventory/PropertyText.h"
#include "tavo/objectives/Objective.h"
#include "tavo/objectives/TranslatedLine.h"
#include "tavo/variables/Tokens.h"

namespace Tavo {

void InvInteraction::VisitFields(Engine::FieldVisitor& v) {
    v.Field("actionList", actionList);
    v.Field("iconID", iconID);
}

// With IDs 0 and 1 in use the new item gets ID 2 and the label "Inventory item 3".
InvItem::InvItem(std::span<const int> idsInUse) : id(LowestUnusedID(idsInUse)) {
    label = "Inventory item " + std::to_string(id + 1);
}

InvItem InvItem::CopyOf(const InvItem& source) {
    InvItem copy = source;
    // The plain copy would also carry over the source's backup values, so the list is rebuilt with
    // InvVar::CopyOf.
    copy.vars.clear();
    for (const InvVar& var : source.vars)
        copy.vars.push_back(InvVar::CopyOf(var));
    copy.recipeSlot = -1;
    return copy;
}

std::string InvItem::GetLabel(int languageNumber) const {
    // Both names share lineID, so a translation is looked up under the same ID whichever is
    // chosen.
    const std::string& name = altLabel.empty() ? label : altLabel;
    return ConvertTokens(TranslatedLine(name, lineID, languageNumber), languageNumber, nullptr, nullptr);
}

InvVar* InvItem::GetProperty(int propertyID) {
    auto found = std::find_if(vars.begin(), vars.end(),
                              [propertyID](const InvVar& var) { return var.id == propertyID; });
    return found != vars.end() ? &*found : nullptr;
}

const InvVar* InvItem::GetProperty(int propertyID) const {
    return const_cast<InvItem*>(this)->GetProperty(propertyID);
}

bool InvItem::DoesHaveInventoryInteraction(const InvItem& other) const {
    // One-way: only this item's list is searched, so a pairing listed on the other item alone
    // gives false.
    return std::find(combineID.begin(), combineID.end(), other.id) != combineID.end();
}

bool InvItem::CanSelectSingle(int amount) const {
    if (amount < 0)
        amount = count;
    // With count 3, a call without an argument tests 3 > 1; an amount of 0 is taken as given and
    // fails.
    return canCarryMultiple && !useSeparateSlots && selectSingle && amount > 1;
}

int InvItem::GetFirstStandardIcon() const {
    return interactions.empty() ? -1 : interactions.front().iconID;
}

std::string InvItem::GetPropertySaveData() const {
    return WritePropertyText(vars);
}

void InvItem::LoadPropertyData(const std::string& data) {
    ReadPropertyText(data, vars);
}

void InvItem::Upgrade() {
    if (carryOnStartIDs.empty() && carryOnStartID >= 0)
        carryOnStartIDs.push_back(carryOnStartID);
    // Cleared even when the list already had entries; a second call then changes nothing.
    carryOnStartID = -1;
}

// recipeSlot is not visited, so a visitor neither reads nor writes it.
void InvItem::VisitFields(Engine::FieldVisitor& v) {
    v.Field("label", label);
    v.Field("id", id);
    v.Field("altLabel", altLabel);
    v.Field("carryOnStart", carryOnStart);
    v.Field("carryOnStartNotDefault", carryOnStartNotDefault);
    v.Field("carryOnStartID", carryOnStartID);
    v.Field("carryOnStartIDs", carryOnStartIDs);
    v.Field("vars", vars);
    v.Field("canCarryMultiple", canCarryMultiple);
    v.Field("count", count);
    v.Field("useSeparateSlots", useSeparateSlots);
    v.Field("selectSingle", selectSingle);
    v.Field("tex", tex);
    v.Field("activeTex", activeTex);
    v.Field("selectedTex", selectedTex);
    v.Field("linkedTemplate", linkedTemplate);
    v.Field("lineID", lineID);
    v.Field("useIconID", useIconID);
    v.Field("binID", binID);
    v.Field("lastInteractionIndex", lastInteractionIndex);
    v.Field("overrideUseSyntax", overrideUseSyntax);
    v.Field("useActionList", useActionList);
    v.Field("lookActionList", lookActionList);
    v.Field("interactions", interactions);
    v.Field("combineActionList", combineActionList);
    v.Field("combineID", combineID);
    v.Field("unhandledActionList", unhandledActionList);
    v.Field("unhandledCombineActionList", unhandledCombineActionList);
}

}  // namespace Tavo
