#pragma once
// ActionListAssetManager: the registry of running action-list assets, a game-wide service on the
// persistent engine object.

#include "engine/core/Component.h"

namespace Tavo {

class ActionListAssetManager final : public Engine::Component {};

}  // namespace Tavo
