#pragma once
// Which clock a wait or a delayed call runs on.

namespace Engine {

enum class TimeKind : int {
    Game = 0,  // scaled: stops while the time scale is 0
    Real = 1,  // unscaled: runs on while the game is paused
};

}  // namespace Engine
