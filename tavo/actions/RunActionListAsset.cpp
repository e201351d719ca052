/*
 * Starts runs of action-list assets, either normally or in skip mode. The shorter forms put a
 * value into the asset's parameters where needed and then lead to the general form. That one
 * checks the manager and the asset, makes a scene object for the run and has it download the
 * asset's content, which also starts it.
 */
#include "tavo/actions/RunActionListAsset.h"

#include "tavo/actions/ActionListAsset.h"
#include "tavo/actions/ActionListAssetManager.h"
#include "tavo/actions/RuntimeActionList.h"
#include "tavo/actions/RuntimeListFactory.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/TavoDebug.h"

namespace Tavo {

RuntimeActionList* RunActionListAsset(ActionListAsset* asset, Engine::SceneObject* endConversation, int i,
                                      bool doSkip, bool addToSkipQueue) {
    ActionListAssetManager* assets = KickStarter::actionListAssetManager();
    if (!assets) {
        TavoDebug::LogWarning(
            "Cannot run an ActionList asset file without the presence of the Action List Asset Manager "
            "component - "
            "is this an Tavo scene?");
        return nullptr;
    }
    if (!asset || asset->actions.empty())
        return nullptr;
    // The instance count is read before the new run starts, so the run does not count itself and a
    // first one keeps the plain asset name.
    RuntimeActionList* copy = MakeRuntimeList(*asset, assets->GetNumInstances(*asset));
    if (!copy)
        return nullptr;
    // The final false is dontRun, so the Actions are started or skipped inside this call, before
    // the caller receives the pointer.
    copy->DownloadActions(*asset, endConversation, i, doSkip, addToSkipQueue, false);
    return copy;
}

RuntimeActionList* RunActionListAsset(ActionListAsset* asset, int i, bool addToSkipQueue) {
    return RunActionListAsset(asset, nullptr, i, false, addToSkipQueue);
}

RuntimeActionList* RunActionListAsset(ActionListAsset* asset, int parameterID, int parameterValue) {
    // The value has to be in the asset before the run is made, because DownloadActions copies the
    // asset's parameters. An unknown ID or an unsuitable type does not stop the run.
    if (asset && parameterID >= 0 && asset->NumParameters() > 0) {
        if (ActionParameter* parameter = asset->GetParameter(parameterID)) {
            if (parameter->IsIntegerBased()) {
                parameter->intValue = parameterValue;
            } else {
                TavoDebug::LogWarning("Cannot update " + asset->GetName() + "'s parameter '" +
                                          parameter->label + "' because it's value is not integer-based.",
                                      asset);
            }
        }
    }
    return RunActionListAsset(asset, nullptr, 0, false, true);
}

RuntimeActionList* RunActionListAsset(ActionListAsset* asset, Engine::SceneObject* objectValue) {
    if (asset && asset->NumParameters() > 0) {
        // Taking element 0 relies on the NumParameters check above.
        ActionParameter& first = (*asset->GetParameters())[0];
        if (first.parameterType == ParameterType::SceneObject) {
            first.SetValue(objectValue);
        } else {
            TavoDebug::LogWarning("Cannot update " + asset->GetName() + "'s parameter '" + first.label +
                                      "' because it is not of the type 'Game Object'.",
                                  asset);
        }
    }
    return RunActionListAsset(asset, nullptr, 0, false, true);
}

RuntimeActionList* SkipActionListAsset(ActionListAsset* asset) {
    return RunActionListAsset(asset, nullptr, 0, true, false);
}

RuntimeActionList* SkipActionListAsset(ActionListAsset* asset, int i, Engine::SceneObject* endConversation) {
    return RunActionListAsset(asset, endConversation, i, true, false);
}

}  // namespace Tavo
