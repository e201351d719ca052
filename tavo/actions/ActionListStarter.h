#pragma once
// ActionListStarter: runs a scene list or an asset when the scene starts (runOnStart, at
// OnStartScene) or after a scene change caused by loading a save or switching the player
// (runOnLoad, at OnAfterChangeScene, as sceneLoadCondition allows). With setParameters the list
// first receives this component's parameter values; an asset with runMultipleTimes (which must
// allow several instances) is run once per data set. A skippable blocking list with runInstantly
// is run in skip mode.
//
//     {"type": "ActionListStarter", "actionListSource": "AssetFile", "actionListAsset": "Lists/Intro",
//      "runOnStart": true}

#include "engine/core/Asset.h"
#include "engine/core/Handle.h"
#include "tavo/actions/ActionEnums.h"
#include "tavo/actions/SetParametersBase.h"
#include "tavo/kernel/EventTypes.h"

namespace Tavo {

class ActionList;
class ActionListAsset;

enum class SceneLoadCondition : int { All = 0, DueToLoadingSave = 1, DueToSwitchingPlayer = 2 };

class ActionListStarter final : public SetParametersBase {
public:
    ActionListSource actionListSource = ActionListSource::InScene;
    Engine::Handle<ActionList> actionList;
    Engine::AssetRef<ActionListAsset> actionListAsset;
    bool runOnStart = false;
    bool runOnLoad = false;
    SceneLoadCondition sceneLoadCondition = SceneLoadCondition::All;
    bool setParameters = false;
    bool runMultipleTimes = false;
    bool runInstantly = false;

    // Runs the list as configured.
    void RunActionList();

    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    void OnStartScene();
    void OnAfterChangeScene(LoadingGame loadingGame);
    void RunAsset(ActionListAsset& asset);
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::SceneLoadCondition> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
