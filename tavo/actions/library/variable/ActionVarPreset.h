#pragma once
// ActionVarPreset ("Variable: Assign preset"): assigns a preset, a named set of values, to the
// global variables (from the variables manager's presets, each changed variable pushed to its
// link; options-linked ones left alone with `ignoreOptionLinked`) or to the local variables of the
// list's scene (from their own presets). A preset that does not exist changes nothing and is
// reported; local presets cannot be assigned from an Action stored in an asset.
//
//     {"type": "ActionVarPreset", "location": "Global", "presetID": 1, "ignoreOptionLinked": true}

#include "tavo/actions/Action.h"
#include "tavo/variables/VariableEnums.h"

namespace Tavo {

class LocalVariables;

class ActionVarPreset final : public Action {
public:
    VariableLocation location = VariableLocation::Global;
    int presetID = 0;
    int parameterID = -1;  // an Integer parameter that supplies presetID
    bool ignoreOptionLinked = false;

    ActionVarPreset();

    void AssignParentList(ActionList* actionList) override;
    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    void AssignGlobal() const;
    void AssignLocal() const;

    LocalVariables* localVariables_ = nullptr;
    int runtimePresetID_ = 0;
};

}  // namespace Tavo
