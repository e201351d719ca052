/*
 * Writes a new value into one variable, worked out by the variable's own type and the chosen
 * method. AssignValues resolves the variable, using the local variables found earlier by
 * AssignParentList, and prepares a candidate value for each type. Run and Skip both go through
 * SetVariable, which picks the candidate and passes numbers on to SetNumber or SetFloat. Those two
 * handle random draws, increments and the backup used when skipping. A successful set ends with
 * the upload and the change hook, while a failed formula leaves before either.
 */
#include "tavo/actions/library/variable/ActionVarSet.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/math/Random.h"
#include "engine/serial/Formula.h"
#include "tavo/actions/ActionListManager.h"
#include "tavo/actions/ParameterTokens.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/variables/GVar.h"
#include "tavo/variables/Variables.h"

namespace Tavo {

namespace {

// Takes 64 bits so that a sum of two ints can be formed without overflow before it is cut to
// range: 2147483647 + 1 stays at 2147483647.
int ClampToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

ActionVarSet::ActionVarSet() {
    category = ActionCategory::Variable;
    title = "Set";
    description = "Sets the value of both Global and Local Variables, as declared in the Variables Manager.";
}

void ActionVarSet::AssignParentList(ActionList* actionList) {
    localVariables_ = LocalVariablesFor(actionList);
}

void ActionVarSet::AssignValues(ParameterList* parameters) {
    // Kept because texts have their tokens replaced in SetVariable, so the list must still exist
    // when Run or Skip is called.
    runtimeParameters_ = parameters;
    runtimeVariable_ = ResolveVariable(location, variableID, parameters, parameterID, variables,
                                       variablesConstantID, isAssetFile, localVariables_);
    // All the candidates read the same parameter; the type of the variable decides later which one
    // is used.
    runtimeIntValue_ = AssignInteger(parameters, setParameterID, intValue);
    runtimeFloatValue_ = AssignFloat(parameters, setParameterID, floatValue);
    runtimeBoolValue_ = AssignBoolean(parameters, setParameterID, boolValue);
    runtimeStringValue_ = AssignString(parameters, setParameterID, stringValue);
    runtimeVector3Value_ = AssignVector3(parameters, setParameterID, vector3Value);
    // The parameter is read first and tokens are replaced second, so tokens inside a text that
    // came from a parameter are replaced too.
    runtimeFormula_ =
        ConvertTokensWithParameters(AssignString(parameters, setParameterID, formula), parameters);
}

float ActionVarSet::Run() {
    SetVariable(false);
    return 0.0f;
}

// A skipped Action must still leave its variable set, so it takes the same path as Run. The flag
// changes only where SetNumber and SetFloat start an increment from, and whether they store a
// backup.
void ActionVarSet::Skip() {
    SetVariable(true);
}

// An empty result makes the callers return at once, so nothing is written, uploaded or announced.
std::optional<double> ActionVarSet::Calculate(const std::string& text) const {
    const Engine::FormulaResult result = Engine::EvaluateFormula(text);
    if (!result.ok) {
        LogWarning("Cannot calculate the formula '" + text + "': " + result.error +
                   "; the variable is left unchanged.");
        return std::nullopt;
    }
    return result.value;
}

bool ActionVarSet::HasRandomRange(const GVar& variable, double upper) const {
    // Written as a test for more than 0 so that NaN also counts as an empty range. Both int and
    // float values fit a double exactly, so one method serves SetNumber and SetFloat.
    if (upper > 0.0)
        return true;
    LogWarning(CategoryAndTitle() + " cannot pick a random value for '" + variable.label +
               "' because its range is empty (the value is 0 or less, or the PopUp has no labels); it is "
               "set to 0.");
    return false;
}

// A skipped increment starts from the backup, read without storing it first: the value set is then
// compared with the one the player saw, so an increment that already ran announces no change.
void ActionVarSet::SetNumber(GVar& variable, int value, bool skipping, bool random) {
    const bool increase = setVarMethod == SetVarMethod::IncreaseByValue;
    // The upper end is not drawn: a value of 3 gives 0, 1 or 2. For a PopUp the caller passes the
    // number of labels, so each draw is a valid index.
    if (random)
        value = HasRandomRange(variable, value) ? Engine::Random::Global().Range(0, value) : 0;
    if (increase) {
        // With a backup of 5 and an increment of 1 that already ran, the variable holds 6.
        // Skipping computes 5 + 1 and leaves it at 6, where starting from the current value would
        // give 7.
        const int base = skipping ? variable.backupVal : variable.IntegerValue();
        value = ClampToInt(static_cast<std::int64_t>(base) + value);
    }
    variable.SetIntegerValue(value);
    // Lets the next skipped increment of the same variable build on this one. From a backup of 5,
    // two skipped increments of 1 give 6 and then 7; without this line both would give 6.
    if (skipping)
        variable.BackupValue();
}

void ActionVarSet::SetFloat(GVar& variable, float value, bool skipping) {
    const bool increase = setVarMethod == SetVarMethod::IncreaseByValue;
    // Unlike the integer draw, this one can return the upper end itself.
    if (setVarMethod == SetVarMethod::SetAsRandom)
        value = HasRandomRange(variable, value) ? Engine::Random::Global().Range(0.0f, value) : 0.0f;
    // Follows the same rule as SetNumber: a skipped increment starts from the backup, a played one
    // from the current value.
    if (increase)
        value = (skipping ? variable.backupFloatVal : variable.FloatValue()) + value;
    variable.SetFloatValue(value);
    if (skipping)
        variable.BackupValue();
}

void ActionVarSet::SetVariable(bool skipping) {
    // When the variable was not found, the method ends here without a warning and the list goes
    // on.
    GVar* variable = runtimeVariable_.variable;
    if (!variable)
        return;
    // Looked at for Boolean, Integer and Float only; the other types ignore this setting.
    const bool fromAnimator = setVarMethodIntBool == SetVarMethodIntBool::SetAsAnimatorParameter;
    switch (variable->type) {
        case VariableType::Boolean:
            // This build has no animator component, so an animator parameter reads as false.
            variable->SetBooleanValue(!fromAnimator && runtimeBoolValue_ == BoolValue::True);
            break;
        case VariableType::Integer: {
            int value = runtimeIntValue_;
            if (fromAnimator) {
                value = 0;
                // SetNumber reads setVarMethod itself. Left at IncreaseByValue, it would add the 0
                // to the variable and so keep the old value where 0 is meant to be stored.
                setVarMethod = SetVarMethod::SetValue;
            } else if (setVarMethod == SetVarMethod::Formula) {
                const std::optional<double> result = Calculate(runtimeFormula_);
                if (!result)
                    return;
                // Truncation gives an empty result when the number does not fit an int, so that
                // case gets a warning of its own, apart from those of Calculate.
                const std::optional<int> truncated = Engine::TruncateToInt(*result);
                if (!truncated) {
                    LogWarning("The formula '" + runtimeFormula_ +
                               "' gives a value outside the Integer range; the variable is left unchanged.");
                    return;
                }
                value = *truncated;
            }
            SetNumber(*variable, value, skipping, setVarMethod == SetVarMethod::SetAsRandom);
            break;
        }
        case VariableType::PopUp: {
            const int labels = variable->GetNumPopUpValues();
            // The inner max keeps the upper bound from falling below 0 when there are no labels,
            // since std::clamp needs its bounds in order. With 3 labels an entered 7 becomes 2.
            int value = std::clamp(runtimeIntValue_, 0, std::max(0, labels - 1));
            if (setVarMethod == SetVarMethod::SetAsRandom) {
                value = labels;  // the draw is below the number of labels
            } else if (setVarMethod == SetVarMethod::Formula) {
                const std::optional<double> result = Calculate(runtimeFormula_);
                // An empty formula result is carried through as an empty integer, so the one test
                // below covers both a failed formula and a value out of range.
                const std::optional<int> truncated =
                    result ? Engine::TruncateToInt(*result) : std::optional<int>{};
                if (!truncated)
                    return;
                value = *truncated;
            }
            SetNumber(*variable, value, skipping, setVarMethod == SetVarMethod::SetAsRandom);
            break;
        }
        case VariableType::Float: {
            float value = runtimeFloatValue_;
            if (fromAnimator) {
                value = 0.0f;
                // Needed for the same reason as in the Integer case, as SetFloat also reads
                // setVarMethod.
                setVarMethod = SetVarMethod::SetValue;
            } else if (setVarMethod == SetVarMethod::Formula) {
                const std::string text = ConvertTokensWithParameters(runtimeFormula_, runtimeParameters_);
                const std::optional<double> result = Calculate(text);
                if (!result)
                    return;
                value = static_cast<float>(*result);
            }
            SetFloat(*variable, value, skipping);
            break;
        }
        case VariableType::String: {
            std::string text;
            if (setVarMethodString == SetVarMethodString::SetAsMenuElementText) {
                LogWarning("Could not find MenuInput '" + elementName + "' in Menu '" + menuName + "'");
            } else {
                text = ConvertTokensWithParameters(runtimeStringValue_, runtimeParameters_);
            }
            variable->SetStringValue(text, lineID);
            break;
        }
        case VariableType::Vector3: {
            Engine::Vector3 value = runtimeVector3Value_;
            // Vectors have a method setting of their own, so setVarMethod plays no part here.
            // Increasing (1, 0, 0) by (0, 2, 0) gives (1, 2, 0).
            if (setVarMethodVector == SetVarMethodVector::IncreaseByValue)
                value = value + variable->Vector3Value();
            variable->SetVector3Value(value);
            break;
        }
    }
    // Reached only once a value has been written, so the link and the hook both see the new one.
    runtimeVariable_.Upload();
    if (ActionListManager* manager = KickStarter::actionListManager())
        manager->VariableChanged();
}

// These are the settings as entered; the runtime copies are left out because AssignValues rebuilds
// them.
void ActionVarSet::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("location", location);
    v.Field("variableID", variableID);
    v.Field("parameterID", parameterID);
    v.Field("variables", variables);
    v.Field("variablesConstantID", variablesConstantID);
    v.Field("setVarMethod", setVarMethod);
    v.Field("setVarMethodString", setVarMethodString);
    v.Field("setVarMethodIntBool", setVarMethodIntBool);
    v.Field("setVarMethodVector", setVarMethodVector);
    v.Field("intValue", intValue);
    v.Field("floatValue", floatValue);
    v.Field("boolValue", boolValue);
    v.Field("stringValue", stringValue);
    v.Field("formula", formula);
    v.Field("vector3Value", vector3Value);
    v.Field("setParameterID", setParameterID);
    v.Field("slotNumber", slotNumber);
    v.Field("slotNumberParameterID", slotNumberParameterID);
    v.Field("lineID", lineID);
    v.Field("menuName", menuName);
    v.Field("elementName", elementName);
    v.Field("parameterName", parameterName);
}

}  // namespace Tavo

namespace Engine {

std::span<const EnumName> EnumTraits<Tavo::SetVarMethod>::Names() {
    // The numbers must agree with the enum in the header, as they tie each name to its value. The
    // array is static because the span returned points into it.
    static constexpr EnumName names[] = {
        {0, "SetValue"}, {1, "IncreaseByValue"}, {2, "SetAsRandom"}, {3, "Formula"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::SetVarMethodString>::Names() {
    static constexpr EnumName names[] = {{0, "EnteredHere"}, {1, "SetAsMenuElementText"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::SetVarMethodIntBool>::Names() {
    static constexpr EnumName names[] = {{0, "EnteredHere"}, {1, "SetAsAnimatorParameter"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::SetVarMethodVector>::Names() {
    static constexpr EnumName names[] = {{0, "SetValue"}, {1, "IncreaseByValue"}};
    return names;
}

}  // namespace Engine
