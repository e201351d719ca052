/*
 * Starts a list on behalf of a draggable, after checks that each end the call quietly: no list,
 * object off, or list already running. The object is written into the chosen parameter before the
 * list starts, so its first action can already read it. In-scene lists and assets take separate
 * paths, since each has its own manager and its own way to be run.
 */
#include "tavo/moveables/DraggableLists.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "tavo/actions/ActionList.h"
#include "tavo/actions/ActionListAsset.h"
#include "tavo/actions/ActionListAssetManager.h"
#include "tavo/actions/ActionListManager.h"
#include "tavo/actions/RunActionListAsset.h"
#include "tavo/kernel/ConstantID.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/moveables/DragBase.h"

namespace Tavo::detail {

void RunDraggableList(DragBase& draggable, ActionListSource source, const Engine::Handle<ActionList>& list,
                      const Engine::AssetRef<ActionListAsset>& asset, int parameterID,
                      bool skipWhileRunning) {
    const bool hasList = source == ActionListSource::InScene ? list.Get() != nullptr : asset.Get() != nullptr;
    if (!hasList || !draggable.IsOn())
        return;
    Engine::SceneObject& object = draggable.GetSceneObject();
    const ConstantID* id = object.GetComponent<ConstantID>();
    // 0 stands for no ConstantID component.
    const int constantID = id ? id->constantID : 0;
    if (source == ActionListSource::InScene) {
        ActionList* sceneList = list.Get();
        if (!sceneList)
            return;
        const auto* manager = KickStarter::actionListManager<ActionListManager>();
        // This check comes before the parameter is written, so a list left running keeps its
        // value. Without a manager nothing counts as running and the list is started.
        if (skipWhileRunning && manager && manager->IsListRunning(*sceneList))
            return;
        if (parameterID >= 0) {
            ActionParameter* parameter = sceneList->GetParameter(parameterID);
            // An ID the list does not have, or one of another type, is passed over and the list
            // still runs.
            if (parameter && parameter->parameterType == ParameterType::SceneObject)
                parameter->SetValue(&object, constantID);
        }
        sceneList->Interact();
        return;
    }
    ActionListAsset* listAsset = asset.Get();
    if (!listAsset)
        return;
    const auto* assets = KickStarter::actionListAssetManager<ActionListAssetManager>();
    if (skipWhileRunning && assets && assets->IsListRunning(*listAsset))
        return;
    if (parameterID >= 0) {
        ActionParameter* parameter = listAsset->GetParameter(parameterID);
        if (parameter && parameter->parameterType == ParameterType::SceneObject) {
            // Without an ID the asset's parameter keeps the value it had, and the list runs all
            // the same.
            if (constantID != 0)
                parameter->SetValue(&object, constantID);
            else
                TavoDebug::LogWarning("Cannot set the value of parameter " + std::to_string(parameterID) +
                                          " ('" + parameter->label + "') as " + object.GetName() +
                                          " has no Constant ID component.",
                                      &draggable);
        }
    }
    RunActionListAsset(listAsset, 0, true);
}

}  // namespace Tavo::detail
