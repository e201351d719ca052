#pragma once
// RuntimeInventory: the carried items, a game-wide service on the persistent engine object. Items
// arrive with the inventory subsystem; until then nothing is selected or hovered.

#include "engine/core/Component.h"
#include "tavo/kernel/services/InventoryServices.h"

namespace Tavo {

class RuntimeInventory final : public Engine::Component, public IRuntimeInventory {
public:
    void OnInitPersistentEngine() override {}
    void ClearSelectedItemAndRecipes() override {}
    bool HasHoverItem() const override { return false; }
};

}  // namespace Tavo
