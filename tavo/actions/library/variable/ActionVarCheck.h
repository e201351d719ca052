#pragma once
// ActionVarCheck ("Variable: Check"): compares a variable with an entered value or with another
// variable (global, local or component) and follows its true or false output. A variable that
// cannot be found stops the list with a warning.
//
//     {"type": "ActionVarCheck", "location": "Global", "variableID": 3, "intCondition": "MoreThan",
//      "intValue": 2, "resultActionFail": "Skip", "skipActionFail": 5}

#include <string>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "tavo/actions/ActionCheck.h"
#include "tavo/actions/library/variable/VariableTarget.h"
#include "tavo/variables/VariableEnums.h"

namespace Tavo {

enum class GetVarMethod : int {
    EnteredValue = 0,
    GlobalVariable = 1,
    LocalVariable = 2,
    ComponentVariable = 3
};

class ActionVarCheck final : public ActionCheck {
public:
    VariableLocation location = VariableLocation::Global;
    int variableID = 0;
    int parameterID = -1;
    Engine::Handle<Variables> variables;
    int variablesConstantID = 0;
    GetVarMethod getVarMethod = GetVarMethod::EnteredValue;
    int compareVariableID = 0;
    Engine::Handle<Variables> compareVariables;
    int compareVariablesConstantID = 0;
    int intValue = 0;
    float floatValue = 0.0f;
    BoolValue boolValue = BoolValue::True;
    std::string stringValue;
    Engine::Vector3 vector3Value;
    int checkParameterID = -1;  // a parameter that supplies the compared value
    IntCondition intCondition = IntCondition::EqualTo;
    BoolCondition boolCondition = BoolCondition::EqualTo;
    VectorCondition vectorCondition = VectorCondition::EqualTo;
    bool checkCase = true;
    bool isAdditive = false;

    ActionVarCheck();

    void AssignParentList(ActionList* actionList) override;
    void AssignValues(ParameterList* parameters) override;
    ActionEnd End(const ActionSequence& actions) override;
    bool CheckCondition() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    GVar* ResolveCompareVariable() const;

    LocalVariables* localVariables_ = nullptr;
    ParameterList* runtimeParameters_ = nullptr;
    GVar* runtimeVariable_ = nullptr;
    GVar* runtimeCompareVariable_ = nullptr;
    int runtimeIntValue_ = 0;
    float runtimeFloatValue_ = 0.0f;
    BoolValue runtimeBoolValue_ = BoolValue::True;
    std::string runtimeStringValue_;
    Engine::Vector3 runtimeVector3Value_;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::GetVarMethod> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
