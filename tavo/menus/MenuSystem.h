#pragma once
// MenuSystem: the scene hook for custom menu scripts, on the game-engine object.

#include "engine/core/Component.h"

namespace Tavo {

class MenuSystem final : public Engine::Component {};

}  // namespace Tavo
