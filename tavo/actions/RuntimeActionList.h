#pragma once
// RuntimeActionList: one run of an ActionListAsset, on a scene object made from the stored
// template "RuntimeActionList" (see RunActionListAsset). Its record lives in the
// ActionListAssetManager, and its events name the asset. A run of an asset that is not skippable
// and may survive scene changes holds its Actions while a scene change completes and then goes
// on; any other run is killed when the scene changes. The object is destroyed when its record is
// reset.

#include "engine/core/Handle.h"
#include "tavo/actions/ActionList.h"
#include "tavo/kernel/EventTypes.h"

namespace Tavo {

class RuntimeActionList final : public ActionList {
public:
    // The asset this is a run of (set by DownloadActions).
    Engine::Handle<ActionListAsset> assetSource;

    // Takes over the asset's settings, parameters (copies of its current values) and Actions (fresh
    // copies when the asset runs several instances, each taking the asset Action's recorded result
    // when skipping; otherwise the asset's own Actions); then, unless dontRun, skips (doSkip) or
    // runs from Action i.
    void DownloadActions(ActionListAsset& asset, Engine::SceneObject* endConversation, int i, bool doSkip,
                         bool addToSkipQueue, bool dontRun);
    // Destroys the copy's scene object (at the end of the frame).
    void DestroySelf();

    void Kill() override;
    void BeginActionList(int i, bool addToSkipQueue) override;
    bool AddResumeToManager(int startIndex) override;
    void FinishPause() override;
    bool IsRegisteredAsRunning() const override;
    std::string AuthoredName() const override;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void ReturnLastResultToSource(const ActionEnd& end, int index) override;
    bool WaitsInRealTime() const override;

private:
    void OnBeforeChangeScene();
    void OnAfterChangeScene(LoadingGame loadingGame);
};

}  // namespace Tavo
