#pragma once
// The inventory save text: the carried list as one string (the player record's inventoryData).
//
// Entries are joined by "|" in list order (no trailing separator; an empty list gives ""). An item
// is ID ":" count ":" its property text (PropertyText.h); an empty slot is "-1:0:_", written only
// with canReorderItems and skipped otherwise. Examples: item 7, count 1, Integer 0 = 5 and Float
// 1 = 2.5 gives "7:1:0_5#1_2.5"; without properties "7:1:#"; a separate-slot item added three times
// "4:1:#|4:1:#|4:1:#".

#include <string>

#include "tavo/inventory/ItemSlots.h"

namespace Tavo {

class InventoryManager;

std::string CreateInventoryData(const ItemSlots& slots, bool canReorderItems);

// The slots of the text. "-1" gives an empty slot; an item is a fresh instance of the catalogue
// item with the saved count and property values. Skipped, each with a warning naming the text: an
// entry with fewer than two fields, an ID that does not parse or that the catalogue lacks, and a
// count that does not parse or is below 1. A count above 1 of an item that cannot be carried
// multiply is read as 1.
ItemSlots ReadInventoryData(const std::string& data, const InventoryManager& catalogue);

}  // namespace Tavo
