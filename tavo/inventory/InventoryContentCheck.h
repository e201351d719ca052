#pragma once
// The inventory's part of `tavo-content check`: the catalogue's own errors (InventoryManager::Check)
// and every Action in the scenes and resources that names an item or objective the catalogue lacks
// (the fields invID and invIDReplace of the inventory and container Actions, objectiveID of the
// objective Actions, where given and not taken from a parameter), each with file and JSON pointer.

#include <filesystem>

#include "engine/core/reflect/ContentErrors.h"

namespace Tavo {

void CheckInventoryContent(const std::filesystem::path& contentFolder, Engine::ContentErrors& errors);

}  // namespace Tavo
