#pragma once
// SceneInfo: one scene of the build list, by build index and file name (the scene path's file name
// without directory and extension). Opening goes through the engine's scene manager and takes
// effect at the next frame boundary.

#include <memory>
#include <string>

#include "engine/scene/AsyncSceneLoad.h"

namespace Tavo {

struct SceneInfo {
    int buildIndex = 0;
    std::string filename;

    int BuildIndex() const { return buildIndex; }
    const std::string& Filename() const { return filename; }

    // Unless the settings' reloadSceneWhenLoading or forceReload is set, opening the active scene is
    // refused (false). False too when the engine refuses the load (it logs why).
    bool Open(bool forceReload, Engine::LoadSceneMode mode = Engine::LoadSceneMode::Single) const;
    // Opens the scene additively.
    bool Add() const;
    // Starts an asynchronous single-mode load with activation held back; empty when it cannot start.
    std::shared_ptr<Engine::AsyncSceneLoad> OpenAsync(
        Engine::LoadSceneMode mode = Engine::LoadSceneMode::Single) const;
    // Unloads the scene unless it is the active one and evenIfCurrent is false.
    bool Close(bool evenIfCurrent) const;
    bool IsCurrentActive() const;
};

}  // namespace Tavo
