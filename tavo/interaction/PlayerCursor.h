#pragma once
// PlayerCursor: the chosen interaction icon and the cursor's display; a scene service on the
// game-engine object. Cursor icons arrive with the input subsystem.

#include "engine/core/Component.h"
#include "tavo/kernel/services/InteractionServices.h"

namespace Tavo {

class PlayerCursor final : public Engine::Component, public IPlayerCursor {
public:
    void UpdateCursor() override {}
    void DrawCursor() override {}
};

}  // namespace Tavo
