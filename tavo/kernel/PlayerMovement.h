#pragma once
// PlayerMovement: turns input into movement of the player character; a scene service on the
// game-engine object, updated by the main loop during gameplay. The movement methods arrive with
// the player character; until a player exists there is nothing to move.

#include "engine/core/Component.h"

namespace Tavo {

class PlayerMovement final : public Engine::Component {
public:
    // The main loop's movement step.
    void UpdatePlayerMovement() {}
};

}  // namespace Tavo
