#pragma once
// What the kernel calls on the inventory, objectives and documents subsystem (tavo/inventory).

#include "tavo/kernel/services/PersistentService.h"

namespace Tavo {

struct MainData;

class IRuntimeInventory : public IPersistentService {
public:
    // Clears the selected item and removes the recipes.
    virtual void ClearSelectedItemAndRecipes() = 0;
    virtual bool HasHoverItem() const = 0;
};

class IRuntimeObjectives {
public:
    virtual ~IRuntimeObjectives() = default;
    virtual void SaveGlobalObjectives(MainData& mainData) = 0;
    virtual void AssignGlobalObjectives(const MainData& mainData) = 0;
};

}  // namespace Tavo
