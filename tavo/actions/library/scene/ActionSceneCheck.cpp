/*
 * Provides two conditions that read scene state and reduce it to the bool returned by
 * CheckCondition. The first compares the index or name of the current or previous scene with
 * runtime values that AssignValues must have filled beforehand. The second looks up a scene
 * attribute and lets the attribute's own type decide which configured value, operator and
 * comparison helper apply; it reads its configured fields directly.
 */
#include "tavo/actions/library/scene/ActionSceneCheck.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "tavo/inventory/InvVar.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SceneSettings.h"
#include "tavo/scenes/SceneChanger.h"
#include "tavo/variables/Tokens.h"

namespace Tavo {

namespace {

std::string SceneCheckLowered(std::string text) {
    // The lambda takes an unsigned char because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold for bytes above 127. Conversion goes byte by
    // byte, so multi-byte characters are not folded as a whole.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool SceneCheckCompareInts(int attribute, IntCondition condition, int value) {
    switch (condition) {
        case IntCondition::EqualTo:
            return attribute == value;
        case IntCondition::NotEqualTo:
            return attribute != value;
        case IntCondition::LessThan:
            return attribute < value;
        case IntCondition::MoreThan:
            return attribute > value;
    }
    // Reached only when the condition holds a number outside the four named values; such a
    // condition fails.
    return false;
}

bool SceneCheckCompareFloats(float attribute, IntCondition condition, float value) {
    // The tolerance grows with the larger magnitude but never drops below 1e-5. For 1000 and
    // 1000.005 it is about 0.01, so the two count as equal; for 0 and 0.005 it stays 0.00001, so
    // they do not. LessThan and MoreThan below compare exactly, without this tolerance.
    const bool equal =
        std::fabs(attribute - value) <= 1e-5f * std::max({1.0f, std::fabs(attribute), std::fabs(value)});
    switch (condition) {
        case IntCondition::EqualTo:
            return equal;
        case IntCondition::NotEqualTo:
            return !equal;
        case IntCondition::LessThan:
            return attribute < value;
        case IntCondition::MoreThan:
            return attribute > value;
    }
    return false;
}

}  // namespace

ActionSceneCheck::ActionSceneCheck() {
    category = ActionCategory::Scene;
    title = "Check";
    description = "Queries either the current scene, or the last one visited.";
}

void ActionSceneCheck::AssignValues(ParameterList* parameters) {
    runtimeSceneNumber_ = AssignInteger(parameters, sceneNumberParameterID, sceneNumber);
    runtimeSceneName_ = AssignString(parameters, sceneNameParameterID, sceneName);
}

bool ActionSceneCheck::CheckCondition() {
    // Per-player scene records come with the save system's player data; until then every player
    // shares the global current and previous scene.
    const SceneChanger* changer = KickStarter::sceneChanger();
    // The current index comes from a static call and needs no SceneChanger instance; the previous
    // one does, and becomes -1 without it.
    const int index = sceneToCheck == SceneToCheck::Current ? SceneChanger::CurrentSceneIndex()
                                                            : (changer ? changer->PreviousSceneIndex() : -1);
    bool matches = false;
    if (chooseSceneBy == ChooseSceneBy::Name) {
        const std::string name = changer ? changer->IndexToName(index) : std::string();
        // Tokens are expanded at each check, so the name follows their present values. The
        // comparison is exact, including upper and lower case.
        matches = name == ConvertTokens(runtimeSceneName_);
    } else {
        matches = index == runtimeSceneNumber_;
    }
    // Only NotEqualTo inverts the result; any other condition acts as EqualTo. With index 3 and
    // scene number 3, matches is true, so EqualTo passes and NotEqualTo fails.
    return intCondition == IntCondition::NotEqualTo ? !matches : matches;
}

void ActionSceneCheck::VisitFields(Engine::FieldVisitor& v) {
    ActionCheck::VisitFields(v);
    v.Field("chooseSceneBy", chooseSceneBy);
    v.Field("sceneToCheck", sceneToCheck);
    v.Field("sceneNumber", sceneNumber);
    v.Field("sceneNumberParameterID", sceneNumberParameterID);
    v.Field("sceneName", sceneName);
    v.Field("sceneNameParameterID", sceneNameParameterID);
    v.Field("playerID", playerID);
    v.Field("playerParameterID", playerParameterID);
    v.Field("intCondition", intCondition);
}

ActionSceneCheckAttribute::ActionSceneCheckAttribute() {
    category = ActionCategory::Scene;
    title = "Check attribute";
    description = "Queries the value of a scene attribute declared in the Scene Manager.";
}

bool ActionSceneCheckAttribute::CheckCondition() {
    SceneSettings* settings = KickStarter::sceneSettings();
    const InvVar* attribute = settings ? settings->GetAttribute(attributeID) : nullptr;
    // A missing attribute fails before any operator is looked at, so NotEqualTo gives false here
    // too.
    if (!attribute) {
        LogWarning("Cannot check state of attribute since it cannot be found!");
        return false;
    }
    // Boolean and String attributes are judged with boolCondition, the numeric types with
    // intCondition; the operator that doesn't fit the type is ignored.
    switch (attribute->type) {
        case VariableType::Boolean: {
            // The test for BoolValue::True turns the configured enum into a bool, so an attribute
            // that is false and a boolValue of False count as equal.
            const bool equal = attribute->BooleanValue() == (boolValue == BoolValue::True);
            return boolCondition == BoolCondition::EqualTo ? equal : !equal;
        }
        case VariableType::Integer:
        // A pop-up is compared through its integer value, not through a label text.
        case VariableType::PopUp:
            return SceneCheckCompareInts(attribute->IntegerValue(), intCondition, intValue);
        case VariableType::Float:
            return SceneCheckCompareFloats(attribute->FloatValue(), intCondition, floatValue);
        case VariableType::String: {
            std::string value = ConvertTokens(stringValue);
            std::string own = attribute->TextValue();
            // Both sides are lowered together, and only in local copies, so the stored attribute
            // text keeps its case.
            if (!checkCase) {
                value = SceneCheckLowered(value);
                own = SceneCheckLowered(own);
            }
            const bool equal = own == value;
            return boolCondition == BoolCondition::EqualTo ? equal : !equal;
        }
        // Vector3 has no comparison and fails whatever the operator is.
        case VariableType::Vector3:
            break;
    }
    return false;
}

void ActionSceneCheckAttribute::VisitFields(Engine::FieldVisitor& v) {
    ActionCheck::VisitFields(v);
    v.Field("attributeID", attributeID);
    v.Field("attributeNumber", attributeNumber);
    v.Field("intValue", intValue);
    v.Field("floatValue", floatValue);
    v.Field("intCondition", intCondition);
    v.Field("isAdditive", isAdditive);
    v.Field("boolValue", boolValue);
    v.Field("boolCondition", boolCondition);
    v.Field("stringValue", stringValue);
    v.Field("checkCase", checkCase);
}

}  // namespace Tavo
