#pragma once
// InventoryManager: the item catalogue asset (one of the eight managers).

#include "engine/core/Asset.h"

namespace Tavo {

class InventoryManager final : public Engine::Asset {};

}  // namespace Tavo
