/*
 * Stores a container's entries as three parallel arrays, one number from each per entry, and
 * rebuilds the entries by index on load. The shared index is the only link between an item ID, its
 * count and its entry ID. The container is changed only once the three texts have been obtained.
 */
#include "tavo/levelstorage/RememberContainer.h"

#include <algorithm>

#include "tavo/inventory/Container.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/levelstorage/RememberArrays.h"

namespace Tavo {

std::string RememberContainer::SaveData() {
    RememberRecord record = NewRecord();
    std::vector<int> linkedIDs;
    std::vector<int> counts;
    std::vector<int> ids;
    // Without a Container the three keys are still written, with empty texts.
    if (const auto* container = GetComponent<Container>()) {
        for (const ContainerItem& entry : container->items) {
            linkedIDs.push_back(entry.linkedID);
            counts.push_back(entry.count);
            ids.push_back(entry.id);
        }
    }
    record.Set("_linkedIDs", ArrayToString(linkedIDs));
    record.Set("_counts", ArrayToString(counts));
    record.Set("_IDs", ArrayToString(ids));
    return record.Text();
}

void RememberContainer::LoadData(const std::string& stringData) {
    const std::optional<RememberRecord> record =
        ReadRecord(stringData, "ContainerData", {"_linkedIDs", "_counts", "_IDs"});
    auto* container = GetComponent<Container>();
    std::string linkedText, countText, idText;
    if (!record || !container || !record->Get("_linkedIDs", linkedText) ||
        !record->Get("_counts", countText) || !record->Get("_IDs", idText))
        return;
    const std::vector<int> linkedIDs = StringToIntArray(linkedText);
    const std::vector<int> counts = StringToIntArray(countText);
    const std::vector<int> ids = StringToIntArray(idText);
    // StringToIntArray drops numbers it cannot read, so the lengths can differ even if they
    // matched when saved. This only warns; loading goes on.
    if (counts.size() != linkedIDs.size() || ids.size() != linkedIDs.size()) {
        TavoDebug::LogWarning(
            "The stored entries of the container '" + GetSceneObject().GetName() +
                "' do not match up (items, counts and IDs differ in number); the entries that "
                "have all three are loaded.",
            this);
    }
    container->items.clear();
    // The shortest array sets the limit and keeps each index in range: lengths 3, 2 and 3 load two
    // entries.
    const std::size_t whole = std::min({linkedIDs.size(), counts.size(), ids.size()});
    for (std::size_t i = 0; i < whole; ++i) {
        ContainerItem entry;
        entry.linkedID = linkedIDs[i];
        entry.count = counts[i];
        entry.id = ids[i];
        container->items.push_back(entry);
    }
}

}  // namespace Tavo
