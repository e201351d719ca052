#pragma once
// IPlayerMovement: what the main loop calls on the player-movement service (PlayerMovement, in
// tavo/interaction), a scene service on the game-engine object.

namespace Tavo {

class IPlayerMovement {
public:
    virtual ~IPlayerMovement() = default;
    // The main loop's movement step: only during gameplay, with movement on and a movement method
    // other than None.
    virtual void UpdatePlayerMovement() = 0;
};

}  // namespace Tavo
