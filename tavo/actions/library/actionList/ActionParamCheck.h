#pragma once
// ActionParamCheck ("ActionList: Check parameter"): compares a parameter of the running list
// (checkOwn), of an asset or of a scene list with an entered value or with another parameter of the
// same list, and follows its true or false output. A missing parameter stops the list.
//
//     {"type": "ActionParamCheck", "parameterID": 0, "intCondition": "MoreThan", "intValue": 2}

#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "tavo/actions/ActionCheck.h"

namespace Tavo {

class ActionList;
class Variables;

enum class ObjectCompareType : int { SceneObject = 0, ConstantID = 1 };

class ActionParamCheck final : public ActionCheck {
public:
    ActionListSource actionListSource = ActionListSource::InScene;
    Engine::AssetRef<ActionListAsset> actionListAsset;
    Engine::Handle<ActionList> actionList;
    int actionListConstantID = 0;
    int parameterID = -1;
    int compareParameterID = -1;
    bool checkOwn = true;
    int intValue = 0;
    float floatValue = 0.0f;
    IntCondition intCondition = IntCondition::EqualTo;
    std::string stringValue;
    int compareVariableID = 0;
    Engine::Handle<Variables> compareVariables;
    Engine::Vector3 vector3Value;
    Engine::Handle<Engine::SceneObject> compareObject;
    int compareObjectConstantID = 0;
    Engine::AssetRef<Engine::Asset> compareAssetObject;
    BoolValue boolValue = BoolValue::True;
    BoolCondition boolCondition = BoolCondition::EqualTo;
    VectorCondition vectorCondition = VectorCondition::EqualTo;
    ObjectCompareType sceneObjectCompareType = ObjectCompareType::SceneObject;

    ActionParamCheck();

    void AssignValues(ParameterList* parameters) override;
    ActionEnd End(const ActionSequence& actions) override;
    bool CheckCondition() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    bool CompareSceneObject(const ActionParameter& parameter) const;
    bool CompareByID(const ActionParameter& parameter) const;

    // Valid for the End that follows AssignValues.
    ActionParameter* runtimeParameter_ = nullptr;
    ActionParameter* runtimeCompareParameter_ = nullptr;
    Engine::SceneObject* runtimeCompareObject_ = nullptr;
    Variables* runtimeCompareVariables_ = nullptr;
    // The compared item, variable or document ID, when it was resolved; -1 when not.
    int resolvedCompareID_ = -1;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::ObjectCompareType> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
