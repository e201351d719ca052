#pragma once
// NavigationManager: the scene's path-finding engine, a scene service on the game-engine object.
// ResetEngine (called as the scene starts) chooses the engine class "NavigationEngine_" + the
// scene's navigation method (SceneSettings::navigationMethod), or the scene's
// customNavigationClass for Custom; an engine whose class name already contains that name is
// kept. A class no one registered is reported and the scene walks in straight lines.

#include <memory>

#include "engine/core/Component.h"
#include "tavo/kernel/services/CharacterServices.h"
#include "tavo/navigation/NavigationEngine.h"

namespace Tavo {

class NavigationMesh;

class NavigationManager final : public Engine::Component, public INavigationManager {
public:
    std::unique_ptr<NavigationEngine> navigationEngine;

    // Chooses the engine and resets it on `defaultNavMesh`.
    void OnAwake(NavigationMesh* defaultNavMesh);
    void ResetEngine() override;
    bool EngineNeedsMesh() const override;
    bool Is2D() const { return navigationEngine && navigationEngine->is2D; }
    // The scene's mesh (SceneSettings::navMesh), or nullptr.
    static NavigationMesh* SceneNavMesh();
};

}  // namespace Tavo
