#pragma once
// ActionCharHold ("Character: Hold object"): a 2D character holds an object in a hand: the object
// becomes a child of the character's hand object (a descendant named "LeftHand" or "RightHand"),
// placed at the hand with localEulerAngles. A character without that hand object holds it at its
// sprite child (or itself), with a warning. Moving the hand by inverse kinematics (MoveHandWithIK)
// needs a jointed 3D body and is refused with a warning.
//
//     {"type": "ActionCharHold", "_char": "Assistant", "objectToHold": "Notebook", "hand": "Right"}
//
// Fields: "_char", "constantID", "parameterID", "isPlayer", "playerID", "objectToHold",
// "objectToHoldID", "objectToHoldParameterID", "localEulerAngles" ([0, 0, 0]),
// "localEulerAnglesParameterID", "charHoldMethod" (ParentObjectToHand | MoveHandWithIK),
// "hand" (Left | Right).

#include <span>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "tavo/actions/Action.h"

namespace Tavo {

class ActionCharHold : public Action {
public:
    enum class CharHoldMethod : int { ParentObjectToHand = 0, MoveHandWithIK = 1 };
    enum class Hand : int { Left = 0, Right = 1 };

    Engine::Handle<Engine::SceneObject> _char;
    int constantID = 0;
    int parameterID = -1;
    bool isPlayer = false;
    int playerID = -1;
    Engine::Handle<Engine::SceneObject> objectToHold;
    int objectToHoldID = 0;
    int objectToHoldParameterID = -1;
    Engine::Vector3 localEulerAngles;
    int localEulerAnglesParameterID = -1;
    CharHoldMethod charHoldMethod = CharHoldMethod::ParentObjectToHand;
    Hand hand = Hand::Right;

    ActionCharHold();

    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::Handle<Engine::Component> runtimeChar_;
    Engine::Handle<Engine::SceneObject> runtimeObject_;
    Engine::Vector3 runtimeAngles_;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::ActionCharHold::CharHoldMethod> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::ActionCharHold::Hand> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
