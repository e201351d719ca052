#pragma once
// SetParametersBase: the base of components that fill in a list's parameters before it runs
// (ActionListStarter and the hotspot, trigger and inventory parameter setters). A component holds
// one data set for the first run and more for later runs; a data set sends its values by position.

#include <vector>

#include "engine/core/Component.h"
#include "tavo/actions/ActionParameter.h"

namespace Tavo {

class ActionList;
class ActionListAsset;

// Values to send, by position, and per entry -1 or the ID of a parameter of a calling list to take
// the value from.
struct GUIData {
    ParameterList fromParameters;
    std::vector<int> parameterIDs;

    void VisitFields(Engine::FieldVisitor& visitor);
};

class SetParametersBase : public Engine::Component {
public:
    GUIData initialGUIData;
    std::vector<GUIData> successiveGUIData;

    // The data set of a run: the initial one for index < 1, else successive one index - 1 (nullptr
    // when there is none).
    ParameterList* GetFromParameters(int index);
    // The asset's current parameters receive the data set of that run (when it has parameters).
    void AssignParameterValues(ActionListAsset& asset, int runIndex);
    // A scene list receives into its own parameters, or, with an asset source, into the asset's
    // current parameters (syncParamValues) or its own copies.
    void AssignParameterValues(ActionList& actionList, int runIndex);
    // The assets held as AssetObject values in the data sets.
    std::vector<ActionListAsset*> GetReferencedActionListAssets() const;

    // Sends fromParameters into externalParameters position by position, by the receiving
    // parameter's type. Scene objects sent to an asset go as the object itself or as the scene
    // instance by ConstantID (see ObjectParameterReferences); an instance without ConstantID is sent
    // with ID 0 and a warning.
    static void BulkAssignParameterValues(ParameterList& externalParameters,
                                          const ParameterList& fromParameters, bool sendingToAsset,
                                          bool _isAssetFile);
    // A data set rebuilt to match a target's parameters: for each target parameter in order, the
    // first old entry with the same ID (with its parameterIDs entry, or -1), else a copy of the
    // target parameter and -1.
    static GUIData SyncLists(const ParameterList& externalParameters, const GUIData& originalGUIData);

    void VisitFields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Tavo
