#pragma once
// The handle of a scene load (or unload) that takes effect at frame boundaries. Shared between the
// SceneManager and whoever asked for it; it stays readable after the operation has finished.

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Scene.h"

namespace Engine {

enum class LoadSceneMode : int { Single = 0, Additive = 1 };

class AsyncSceneLoad {
public:
    // 0 while queued; rises at each frame boundary (0.3, 0.6) to 0.9, where the scene has been read
    // and waits while AllowSceneActivation() is false; 1 once done.
    float Progress() const;
    bool IsDone() const { return done_; }

    // True by default. While false, a load stops at 0.9 and every request queued after it waits
    // too. Has no effect on unloads.
    bool AllowSceneActivation() const { return allowSceneActivation_; }
    void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }

    int BuildIndex() const { return buildIndex_; }
    const std::string& SceneName() const { return sceneName_; }
    LoadSceneMode Mode() const { return mode_; }
    bool IsUnload() const { return unload_; }
    // The loaded scene once done (for an unload, nullptr); nullptr again once that scene is gone.
    Scene* GetScene() const { return scene_.Get(); }

    // Number of frame boundaries a load takes to reach 0.9.
    static constexpr int kStagesToReady = 3;

private:
    friend class SceneManager;
    AsyncSceneLoad(int buildIndex, std::string sceneName, LoadSceneMode mode, bool unload)
        : buildIndex_(buildIndex), sceneName_(std::move(sceneName)), mode_(mode), unload_(unload) {}

    int buildIndex_;
    std::string sceneName_;
    LoadSceneMode mode_;
    bool unload_;
    bool allowSceneActivation_ = true;
    int stage_ = 0;  // 0 .. kStagesToReady
    bool done_ = false;
    Handle<Scene> scene_;
};

}  // namespace Engine
