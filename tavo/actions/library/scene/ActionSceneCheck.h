#pragma once
// The scene conditions.
//
// ActionSceneCheck ("Scene: Check"): whether the current (or previous) scene is the one named, by
//   number or by name (tokens expanded); intCondition EqualTo or NotEqualTo.
//       {"type": "ActionSceneCheck", "chooseSceneBy": "Name", "sceneName": "Room"}
// ActionSceneCheckAttribute ("Scene: Check attribute"): compares an attribute of the scene settings
//   (by ID) with a value of its type. A missing attribute warns and fails.

#include <string>

#include "tavo/actions/ActionCheck.h"
#include "tavo/kernel/SettingsEnums.h"

namespace Tavo {

class ActionSceneCheck final : public ActionCheck {
public:
    enum class SceneToCheck : int { Current = 0, Previous = 1 };

    ChooseSceneBy chooseSceneBy = ChooseSceneBy::Number;
    SceneToCheck sceneToCheck = SceneToCheck::Current;
    int sceneNumber = 0;
    int sceneNumberParameterID = -1;
    std::string sceneName;
    int sceneNameParameterID = -1;
    int playerID = -1;
    int playerParameterID = -1;
    IntCondition intCondition = IntCondition::EqualTo;

    ActionSceneCheck();
    void AssignValues(ParameterList* parameters) override;
    bool CheckCondition() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    int runtimeSceneNumber_ = 0;
    std::string runtimeSceneName_;
};

class ActionSceneCheckAttribute final : public ActionCheck {
public:
    int attributeID = 0;
    int attributeNumber = 0;
    int intValue = 0;
    float floatValue = 0.0f;
    IntCondition intCondition = IntCondition::EqualTo;
    bool isAdditive = false;
    BoolValue boolValue = BoolValue::True;
    BoolCondition boolCondition = BoolCondition::EqualTo;
    std::string stringValue;
    bool checkCase = false;

    ActionSceneCheckAttribute();
    bool CheckCondition() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::ActionSceneCheck::SceneToCheck> {
    static std::span<const EnumName> Names() {
        static constexpr EnumName names[] = {{0, "Current"}, {1, "Previous"}};
        return names;
    }
};
}  // namespace Engine
