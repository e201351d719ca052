#pragma once
// NavigationManager: the scene's path-finding engine, a scene service on the game-engine object.
// Until a navigation engine is chosen no mesh is needed.

#include "engine/core/Component.h"
#include "tavo/kernel/services/CharacterServices.h"

namespace Tavo {

class NavigationManager final : public Engine::Component, public INavigationManager {
public:
    void ResetEngine() override {}
    bool EngineNeedsMesh() const override { return false; }
};

}  // namespace Tavo
