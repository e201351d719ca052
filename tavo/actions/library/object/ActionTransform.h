#pragma once
// ActionTransform ("Object: Transform"): moves, rotates or scales an object through its moveable
// component (IMoveable, tavo/kernel/services/MoveableServices.h), to or by a vector (entered here
// or from a Vector3 variable) or onto a marker, over "transitionTime" seconds with "moveMethod".
// With willWait and a positive time the list waits while that kind of change is in progress.
// Scaling and every "By" change work in local space. Skipping applies the change at once; a "By"
// change already started is not added twice. An object without a moveable component is reported.
//     {"type": "ActionTransform", "linkedProp": "Vase", "transformType": "Translate", "toBy": "By",
//      "newVector": [2, 0, 0], "transitionTime": 1, "willWait": true}

#include "engine/math/AnimationCurve.h"
#include "tavo/actions/Action.h"
#include "tavo/actions/library/object/ObjectActionTarget.h"
#include "tavo/actions/library/object/VectorVariableTarget.h"
#include "tavo/kernel/services/MoveableServices.h"

namespace Tavo {

enum class ToBy : int { To = 0, By = 1 };
enum class SetVectorMethod : int { EnteredHere = 0, FromVector3Variable = 1 };

class ActionTransform final : public Action {
public:
    bool isPlayer = false;
    int playerID = -1;
    ObjectActionTarget linkedProp;
    ObjectActionTarget marker;
    float transitionTime = 0.0f;
    int transitionTimeParameterID = -1;
    Engine::Vector3 newVector;
    int newVectorParameterID = -1;
    TransformType transformType = TransformType::Translate;
    ToBy toBy = ToBy::To;
    bool inWorldSpace = false;
    SetVectorMethod setVectorMethod = SetVectorMethod::EnteredHere;
    VectorVariableTarget vectorVariable;
    MoveMethod moveMethod = static_cast<MoveMethod>(0);
    bool doEulerRotation = false;
    bool clearExisting = true;
    Engine::AnimationCurve timeCurve = Engine::AnimationCurve::Linear01();
    Engine::Vector3 nonSkipTargetVector;

    ActionTransform();
    void AssignParentList(ActionList* actionList) override;
    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void Skip() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    IMoveable* Moveable() const;
    void RunToTime(float duration, bool isSkipping);

    Engine::Handle<Engine::SceneObject> runtimeObject_;
    Engine::Handle<Engine::SceneObject> runtimeMarker_;
    float runtimeTime_ = 0.0f;
    Engine::Vector3 runtimeVector_;
    bool runtimeInWorldSpace_ = false;
    LocalVariables* localVariables_ = nullptr;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::ToBy> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::SetVectorMethod> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
