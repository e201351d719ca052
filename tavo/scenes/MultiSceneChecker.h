#pragma once
// MultiSceneChecker: the start-up component on each scene's game-engine object, next to KickStarter.
// - At creation in a scene opened additively beside the main one: makes a SubScene for it (which
//   keeps this scene's services dormant). At creation in the main scene: checks that "References" can be
//   loaded and names all eight managers (errors name what is missing), then initialises the registry and sets
//   runStart.
// - At start, when runStart: in the loading scene only logs that the start-up is bypassed;
//   otherwise, with settings and a save system, the save system's InitAfterLoad runs the scene
//   start-up.
// - While enabled in the active scene, this scene's KickStarter is the main loop's active registry.
// It runs before the scene's other components, so they find the services at their own creation.

#include "engine/core/Component.h"

namespace Tavo {

class KickStarter;

class MultiSceneChecker final : public Engine::Component {
public:
    static constexpr int kExecutionOrder = -1100;

    bool runStart = false;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsInActiveScene() const;
    // True when "References" exists and names every manager; logs the error otherwise.
    bool CheckReferences() const;
};

}  // namespace Tavo
