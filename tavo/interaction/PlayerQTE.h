#pragma once
// PlayerQTE: quick-time events; a scene service on the game-engine object. No event runs until the
// QTE Action starts one.

#include "engine/core/Component.h"
#include "tavo/kernel/services/InteractionServices.h"

namespace Tavo {

class PlayerQTE final : public Engine::Component, public IPlayerQTE {
public:
    void UpdateQTE() override {}
};

}  // namespace Tavo
