#pragma once
// ActionInputCheck ("Input: Check", check): one frame after it starts, tests the player's input:
// a named button held, a named axis against a value, or a recent single or double tap or click.
// A String parameter may supply inputName.
//
//     {"type": "ActionInputCheck", "checkType": "Button", "inputName": "Jump"}
//     {"type": "ActionInputCheck", "checkType": "Axis", "inputName": "Horizontal",
//      "axisCondition": "MoreThan", "axisValue": 0.5}

#include <string>

#include "tavo/actions/ActionCheck.h"

namespace Tavo {

enum class InputCheckType : int { Button = 0, Axis = 1, SingleTapOrClick = 2, DoubleTapOrClick = 3 };

class ActionInputCheck final : public ActionCheck {
public:
    InputCheckType checkType = InputCheckType::Button;
    std::string inputName;
    int parameterID = -1;
    IntCondition axisCondition = IntCondition::EqualTo;
    float axisValue = 0.0f;

    ActionInputCheck();

    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    // Button: held (false for an empty name); Axis: the axis's value against axisValue by
    // axisCondition (approximately for EqualTo / NotEqualTo); taps: a recent single / double
    // click. False, with a warning, without an input manager.
    bool CheckCondition() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    std::string runtimeInputName_;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::InputCheckType> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
