/*
 * Holds parameter values prepared for successive runs of a list and copies them into the list or
 * asset about to run. A run index picks the data set, the kind of target picks the receiving
 * parameters, and the bulk assignment then pairs both sides by position. Because position decides,
 * SyncLists rebuilds a data set in the target's order by matching IDs. GUIData keeps two parallel
 * vectors, whose entries must stay aligned.
 */
#include "tavo/actions/SetParametersBase.h"

#include <algorithm>

#include "tavo/actions/ActionList.h"
#include "tavo/actions/ActionListAsset.h"
#include "tavo/actions/ConstantIDLookup.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/variables/Variables.h"

namespace Tavo {

namespace {

// Sends the object along with its ConstantID. An ID of 0 counts as having none: it is logged, but
// the object is still sent.
void SetSceneInstance(ActionParameter& receiver, Engine::SceneObject& object) {
    const int id = ConstantIDOf(object);
    if (id == 0)
        TavoDebug::LogWarning(object.GetName() + " requires a ConstantID script component!", &object);
    receiver.SetValue(&object, id);
}

void SendSceneObject(ActionParameter& receiver, const ActionParameter& sender, bool sendingToAsset,
                     bool isAssetFile) {
    // The reference mode is copied whichever branch below sets the value.
    receiver.objectParameterReferences = sender.objectParameterReferences;
    Engine::SceneObject* object = sender.sceneObjectValue.Get();
    if (!sendingToAsset) {
        if (object)
            receiver.SetValue(object);
        else
            receiver.SetValue(sender.intValue);
        return;
    }
    if (!object) {
        receiver.SetValue(sender.intValue);
        return;
    }
    // Only an asset file whose sender asks for the template gets the bare object; other cases send
    // the scene instance with its ID.
    if (isAssetFile && sender.objectParameterReferences == ObjectParameterReferences::ReferenceTemplate)
        receiver.SetValue(object);
    else
        SetSceneInstance(receiver, *object);
}

}  // namespace

void GUIData::VisitFields(Engine::FieldVisitor& v) {
    v.Field("fromParameters", fromParameters);
    v.Field("parameterIDs", parameterIDs);
}

// Index 0 or below gives the initial set, 1 gives successive entry 0, and 3 with two successive
// sets gives nullptr. The pointer refers to this component's own data, so changing
// successiveGUIData can invalidate it.
ParameterList* SetParametersBase::GetFromParameters(int index) {
    if (index < 1)
        return &initialGUIData.fromParameters;
    const std::size_t successive = static_cast<std::size_t>(index - 1);
    return successive < successiveGUIData.size() ? &successiveGUIData[successive].fromParameters : nullptr;
}

void SetParametersBase::AssignParameterValues(ActionListAsset& asset, int runIndex) {
    ParameterList* current = asset.GetParameters();
    const ParameterList* from = GetFromParameters(runIndex);
    // A run without a data set leaves the asset's current values as they are.
    if (current && from)
        BulkAssignParameterValues(*current, *from, false, true);
}

void SetParametersBase::AssignParameterValues(ActionList& actionList, int runIndex) {
    const ParameterList* from = GetFromParameters(runIndex);
    if (!from)
        return;
    // Lists kept in the scene have no asset to consider, so they are finished here, and nothing is
    // sent unless they use parameters.
    if (actionList.source == ActionListSource::InScene) {
        if (actionList.useParameters)
            BulkAssignParameterValues(actionList.parameters, *from, false, false);
        return;
    }
    ActionListAsset* asset = actionList.assetFile.Get();
    if (!asset || !asset->useParameters)
        return;
    // Synchronised lists write to the asset's shared values; the others write to this list's own
    // copies and leave the asset alone.
    if (actionList.syncParamValues) {
        if (ParameterList* current = asset->GetParameters())
            BulkAssignParameterValues(*current, *from, false, true);
    } else {
        BulkAssignParameterValues(actionList.parameters, *from, true, false);
    }
}

std::vector<ActionListAsset*> SetParametersBase::GetReferencedActionListAssets() const {
    std::vector<ActionListAsset*> assets;
    auto collect = [&assets](const GUIData& data) {
        for (const ActionParameter& parameter : data.fromParameters) {
            if (parameter.parameterType != ParameterType::AssetObject)
                continue;
            // An empty value or another kind of asset fails the cast and is left out. An asset
            // held by several parameters is listed once for each.
            if (auto* asset = dynamic_cast<ActionListAsset*>(parameter.objectValue.Get()))
                assets.push_back(asset);
        }
    };
    collect(initialGUIData);
    for (const GUIData& data : successiveGUIData)
        collect(data);
    return assets;
}

void SetParametersBase::BulkAssignParameterValues(ParameterList& externalParameters,
                                                  const ParameterList& fromParameters, bool sendingToAsset,
                                                  bool _isAssetFile) {
    // The shorter list sets the limit: with three receivers and two senders, the third receiver
    // keeps its value.
    const std::size_t count = std::min(externalParameters.size(), fromParameters.size());
    for (std::size_t i = 0; i < count; ++i) {
        ActionParameter& receiver = externalParameters[i];
        const ActionParameter& sender = fromParameters[i];
        // The receiver's type decides which of the sender's fields is read. The sender's own type
        // is not compared, so both lists must have the same order.
        switch (receiver.parameterType) {
            case ParameterType::SceneObject:
                SendSceneObject(receiver, sender, sendingToAsset, _isAssetFile);
                break;
            case ParameterType::String:
                receiver.SetValue(sender.stringValue);
                break;
            case ParameterType::Float:
                receiver.SetValue(sender.floatValue);
                break;
            case ParameterType::AssetObject:
                receiver.SetValue(sender.objectValue.Get());
                break;
            case ParameterType::Vector3:
                receiver.SetValue(sender.vector3Value);
                break;
            case ParameterType::ComponentVariable:
                // Needs both parts: the Variables component and the integer that goes with it.
                receiver.SetValue(sender.variables.Get(), sender.intValue);
                break;
            default:
                // The remaining types are all sent as their integer value.
                receiver.SetValue(sender.intValue);
                break;
        }
    }
}

// For target IDs 2, 5 and old entries 5, 2 with parameterIDs 7, -1, the result is 2, 5 with -1, 7.
// Old entries whose ID the target lacks are dropped.
GUIData SetParametersBase::SyncLists(const ParameterList& externalParameters,
                                     const GUIData& originalGUIData) {
    // Matches are removed from this working copy, so the original stays unchanged and an entry is
    // used at most once, even when IDs repeat.
    GUIData remaining = originalGUIData;
    GUIData result;
    for (const ActionParameter& target : externalParameters) {
        bool matched = false;
        for (std::size_t j = 0; j < remaining.fromParameters.size(); ++j) {
            if (remaining.fromParameters[j].ID != target.ID)
                continue;
            result.fromParameters.push_back(remaining.fromParameters[j]);
            // parameterIDs may be shorter than fromParameters; a missing entry counts as -1.
            result.parameterIDs.push_back(j < remaining.parameterIDs.size() ? remaining.parameterIDs[j] : -1);
            remaining.fromParameters.erase(remaining.fromParameters.begin() + static_cast<std::ptrdiff_t>(j));
            // Both vectors lose the same position, or the later entries would pair with the wrong
            // IDs.
            if (j < remaining.parameterIDs.size())
                remaining.parameterIDs.erase(remaining.parameterIDs.begin() + static_cast<std::ptrdiff_t>(j));
            matched = true;
            break;
        }
        if (!matched) {
            result.fromParameters.push_back(target);
            result.parameterIDs.push_back(-1);
        }
    }
    return result;
}

void SetParametersBase::VisitFields(Engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("initialGUIData", initialGUIData);
    v.Field("successiveGUIData", successiveGUIData);
}

}  // namespace Tavo
