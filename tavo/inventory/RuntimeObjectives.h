#pragma once
// RuntimeObjectives: the objectives and their states, a game-wide service on the persistent engine
// object. Objectives arrive with the inventory subsystem; until then none is saved.

#include "engine/core/Component.h"
#include "tavo/kernel/MainData.h"
#include "tavo/kernel/services/InventoryServices.h"

namespace Tavo {

class RuntimeObjectives final : public Engine::Component, public IRuntimeObjectives {
public:
    void SaveGlobalObjectives(MainData& mainData) override { (void)mainData; }
    void AssignGlobalObjectives(const MainData& mainData) override { (void)mainData; }
};

}  // namespace Tavo
