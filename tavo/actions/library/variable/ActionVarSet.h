#pragma once
// ActionVarSet ("Variable: Set"): sets a global, local or component variable. By the variable's
// type: Boolean and Integer from the entered value (or an animator parameter, which this build has
// none of: false / 0); Integer and Float also by increasing, at random (Integer [0, value),
// Float [0, value]; a value of 0 or less gives 0 with a warning) or by a formula ("[var:2] * 2 + 1",
// evaluated as XPath arithmetic, integers truncated toward zero); PopUp as an index (clamped to the labels);
// String from the entered text (tokens replaced) or a menu element's text; Vector3 set or increased.
// Afterwards the value is pushed to the variable's link and the variable-change hook is asked for.
//
// Skipping makes increments safe under replay: a skipped increment starts from the value backed up
// when the skippable cutscene began and backs its result up, so an increment that already ran
// before the player skipped is not applied twice.
//
//     {"type": "ActionVarSet", "location": "Global", "variableID": 2, "setVarMethod": "IncreaseByValue",
//      "intValue": 1}

#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "tavo/actions/Action.h"
#include "tavo/actions/library/variable/VariableTarget.h"
#include "tavo/variables/VariableEnums.h"

namespace Tavo {

enum class SetVarMethod : int { SetValue = 0, IncreaseByValue = 1, SetAsRandom = 2, Formula = 3 };
enum class SetVarMethodString : int { EnteredHere = 0, SetAsMenuElementText = 1 };
enum class SetVarMethodIntBool : int { EnteredHere = 0, SetAsAnimatorParameter = 1 };
enum class SetVarMethodVector : int { SetValue = 0, IncreaseByValue = 1 };

class ActionVarSet final : public Action {
public:
    VariableLocation location = VariableLocation::Global;
    int variableID = 0;
    int parameterID = -1;
    Engine::Handle<Variables> variables;
    int variablesConstantID = 0;
    SetVarMethod setVarMethod = SetVarMethod::SetValue;
    SetVarMethodString setVarMethodString = SetVarMethodString::EnteredHere;
    SetVarMethodIntBool setVarMethodIntBool = SetVarMethodIntBool::EnteredHere;
    SetVarMethodVector setVarMethodVector = SetVarMethodVector::SetValue;
    int intValue = 0;
    float floatValue = 0.0f;
    BoolValue boolValue = BoolValue::True;
    std::string stringValue;
    std::string formula;
    Engine::Vector3 vector3Value;
    int setParameterID = -1;  // a parameter that supplies the value
    int slotNumber = 0;
    int slotNumberParameterID = -1;
    int lineID = -1;  // translation line of stringValue
    std::string menuName;
    std::string elementName;
    std::string parameterName;  // animator parameter

    ActionVarSet();

    void AssignParentList(ActionList* actionList) override;
    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void Skip() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    void SetVariable(bool skipping);
    void SetNumber(GVar& variable, int value, bool skipping, bool random);
    void SetFloat(GVar& variable, float value, bool skipping);
    // False, with a warning naming this Action, when SetAsRandom's range from 0 to `upper` is empty
    // (upper <= 0, including a PopUp without labels); the variable is then set to 0.
    bool HasRandomRange(const GVar& variable, double upper) const;
    // The formula's value; empty, with a warning, when it cannot be evaluated or is not finite.
    std::optional<double> Calculate(const std::string& text) const;

    LocalVariables* localVariables_ = nullptr;
    ResolvedVariable runtimeVariable_;
    ParameterList* runtimeParameters_ = nullptr;
    int runtimeIntValue_ = 0;
    float runtimeFloatValue_ = 0.0f;
    BoolValue runtimeBoolValue_ = BoolValue::True;
    std::string runtimeStringValue_;
    std::string runtimeFormula_;
    Engine::Vector3 runtimeVector3Value_;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::SetVarMethod> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::SetVarMethodString> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::SetVarMethodIntBool> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::SetVarMethodVector> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
