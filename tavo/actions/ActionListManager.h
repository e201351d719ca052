#pragma once
// ActionListManager: the registry of running scene action lists, a scene service on the game-engine
// object. Lists arrive with the action-list subsystem; until then none blocks gameplay.

#include "engine/core/Component.h"
#include "tavo/kernel/services/ActionServices.h"

namespace Tavo {

class ActionListManager final : public Engine::Component, public IActionListManager {
public:
    bool IsGameplayBlocked() const override { return false; }
    bool IsGameplayBlockedAndUnfrozen() const override { return false; }
};

}  // namespace Tavo
