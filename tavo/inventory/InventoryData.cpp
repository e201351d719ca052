/*
 * Turns the carried slots into save text and back. Writing joins one entry per slot; reading
 * splits the text at the same separators, makes a fresh catalogue instance for each item and lays
 * the saved count and properties over it. A bad entry is skipped with a warning and the rest are
 * still read.
 */
#include "tavo/inventory/InventoryData.h"

#include "engine/serial/NumberText.h"
#include "tavo/inventory/InventoryManager.h"
#include "tavo/inventory/PropertyText.h"
#include "tavo/variables/SavedText.h"

namespace Tavo {

namespace {
constexpr std::string_view kInventoryDataWhat = "inventory data";
}

std::string CreateInventoryData(const ItemSlots& slots, bool canReorderItems) {
    std::string data;
    for (const auto& item : slots) {
        std::string entry;
        if (item) {
            entry = Engine::FormatInt(item->id) + ":" + Engine::FormatInt(item->count) + ":" +
                    WritePropertyText(item->vars);
        } else if (canReorderItems) {
            // The placeholder keeps the items after an empty slot at their own index when the text
            // is read back.
            entry = "-1:0:_";
        } else {
            continue;
        }
        // Testing the text so far, not the slot index, avoids a leading separator when the first
        // slots were skipped.
        if (!data.empty())
            data += '|';
        data += entry;
    }
    return data;
}

ItemSlots ReadInventoryData(const std::string& data, const InventoryManager& catalogue) {
    ItemSlots slots;
    if (data.empty())
        return slots;
    for (std::string_view entry : SplitSavedText(data, '|')) {
        const std::vector<std::string_view> fields = SplitSavedText(entry, ':');
        const std::optional<int> id = Engine::ParseInt(fields[0]);
        if (!id) {
            WarnSkippedPiece(kInventoryDataWhat, entry, data, "the item ID is not a number");
            continue;
        }
        // Comes before the field count check, so a bare "-1" is accepted too. The slot is kept
        // whatever the reorder setting, which this function is not given.
        if (*id == -1) {
            slots.push_back(nullptr);
            continue;
        }
        if (fields.size() < 2) {
            WarnSkippedPiece(kInventoryDataWhat, entry, data, "an entry needs an item ID and a count");
            continue;
        }
        std::shared_ptr<InvItem> item = catalogue.MakeInstance(*id);
        if (!item) {
            WarnSkippedPiece(kInventoryDataWhat, entry, data, "the catalogue has no item with that ID");
            continue;
        }
        const std::optional<int> count = Engine::ParseInt(fields[1]);
        if (!count || *count < 1) {
            WarnSkippedPiece(kInventoryDataWhat, entry, data, "the count is not a number of 1 or more");
            continue;
        }
        // A saved count of 5 becomes 1 for an item that cannot be carried multiply.
        item->count = item->canCarryMultiple ? *count : 1;
        // An entry with only ID and count keeps the property values of the catalogue item.
        if (fields.size() >= 3)
            item->LoadPropertyData(std::string(fields[2]));
        slots.push_back(std::move(item));
    }
    return slots;
}

}  // namespace Tavo
