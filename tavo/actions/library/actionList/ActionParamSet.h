#pragma once
// ActionParamSet ("ActionList: Set parameter"): changes a parameter of the running list (changeOwn),
// of an asset or of a scene list: to an entered value (which a parameter of the running list,
// ownParamID, may supply), to a global variable's value, to a random value, or to another
// parameter's value. Animator sources are not available in this build (a warning). Instant.
//
//     {"type": "ActionParamSet", "changeOwn": true, "parameterID": 0, "setParamMethod": "Random",
//      "intValue": 1, "intValueMax": 3}

#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "tavo/actions/Action.h"

namespace Tavo {

class ActionList;
class Variables;

enum class SetParamMethod : int {
    EnteredHere = 0,
    CopiedFromGlobalVariable = 1,
    Random = 2,
    CopiedFromParameter = 3,
    CopiedFromAnimator = 4
};

class ActionParamSet final : public Action {
public:
    ActionListSource actionListSource = ActionListSource::InScene;
    Engine::Handle<ActionList> actionList;
    int actionListConstantID = 0;
    Engine::AssetRef<ActionListAsset> actionListAsset;
    bool changeOwn = false;
    int parameterID = -1;
    int parameterToCopyID = -1;
    int intValue = 0;
    int intValueMax = 0;
    float floatValue = 0.0f;
    float floatValueMax = 0.0f;
    std::string stringValue;
    Engine::Handle<Engine::SceneObject> sceneObjectValue;
    int sceneObjectConstantID = 0;
    Engine::AssetRef<Engine::Asset> assetObjectValue;
    Engine::Vector3 vector3Value;
    SetParamMethod setParamMethod = SetParamMethod::EnteredHere;
    int globalVariableID = 0;
    int ownParamID = -1;
    Engine::Handle<Variables> variables;
    std::string animatorParameterName;

    ActionParamSet();

    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    void SetEntered(ActionParameter& target);
    void SetFromGlobalVariable(ActionParameter& target) const;
    void SetRandom(ActionParameter& target) const;

    ActionParameter* runtimeParameter_ = nullptr;  // valid for the run that follows AssignValues
    ActionParameter* runtimeParameterToCopy_ = nullptr;
    ParameterList* ownParameters_ = nullptr;
    Engine::SceneObject* runtimeSceneObject_ = nullptr;
    int runtimeSceneObjectID_ = 0;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::SetParamMethod> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
