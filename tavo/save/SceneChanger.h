#pragma once
// SceneChanger: moves the game from one scene to another; a game-wide service on the persistent
// engine object. It keeps the build list and the previous scene, and changes scene through the
// engine's scene manager (the change takes effect at the end of the frame). Loading screens,
// asynchronous loads, preloads, sub-scenes and the exit bookkeeping of other services arrive with
// the scene subsystem.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SubscriberList.h"
#include "tavo/kernel/EventTypes.h"
#include "tavo/kernel/services/SaveServices.h"

namespace Engine {
class Scene;
}

namespace Tavo {

// One scene of the build list.
struct SceneInfo {
    int buildIndex = 0;
    std::string filename;
};

class SceneChanger final : public Engine::Component, public ISceneChanger {
public:
    std::vector<SceneInfo> buildScenes;
    int previousGlobalSceneIndex = -1;
    int preloadSceneIndex = -1;
    bool isLoading = false;
    float loadingProgress = 0.0f;

    // Builds the scene list and forgets the previous scene and any preload.
    void OnInitPersistentEngine() override;
    bool IsLoading() const override { return isLoading; }
    bool SubScenesAreOpen() const override { return false; }
    // Nothing for a negative index; refused with a warning while another load runs; a request for
    // the active scene does nothing unless forceReload. Raises OnBeforeChangeScene, remembers the
    // active scene as the previous one and asks the engine for the new scene.
    void ChangeScene(int nextSceneIndex, bool saveRoomData, bool forceReload, bool doOverlay) override;
    int PreviousSceneIndex() const { return previousGlobalSceneIndex; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAfterChangeScene(LoadingGame loadingGame);
    void OnActiveSceneChanged(Engine::Scene* previous, Engine::Scene* current);

    Engine::SubscriptionId activeSceneSubscription_ = 0;
};

}  // namespace Tavo
