#pragma once
// ActionQTE ("Input: QTE", check): runs a quick-time event of the player QTE component and follows
// its true output when the player wins it, the fail output otherwise. The event starts only with
// a positive duration and an input name (a thumbstick rotation also needs verticalInputName);
// otherwise the fail output follows at once. The timing and success rules of each type are those
// of PlayerQTE. Parameters may supply inputName, verticalInputName and menuName (String),
// duration (Float) and targetRotations (Integer).
//
// menuName names a menu of the menu system turned on while the event runs and off after it.
// animateUI (letting that menu's animation follow the event) has no effect in this build: menus
// play no animations yet.
//
// Skipping does not run the event; a skipped QTE takes its fail output. Ending the list while the
// event runs ends the event as lost and turns its menu off.
//
//     {"type": "ActionQTE", "qteType": "ButtonMash", "inputName": "Jump", "duration": 3,
//      "targetPresses": 8, "resultActionFail": "Skip", "skipActionFail": 5}

#include <string>

#include "tavo/actions/ActionCheck.h"
#include "tavo/kernel/services/InteractionServices.h"

namespace Tavo {

class ActionQTE final : public ActionCheck {
public:
    QTEType qteType = QTEType::SingleKeypress;
    std::string inputName;
    int inputNameParameterID = -1;
    std::string verticalInputName;
    int verticalInputNameParameterID = -1;
    float duration = 3.0f;
    int durationParameterID = -1;
    float holdDuration = 1.0f;
    float cooldownTime = 0.5f;
    int targetPresses = 5;
    bool doCooldown = false;
    int targetRotations = 1;
    int targetRotationsParameterID = -1;
    bool rotationIsClockwise = true;
    float axisThreshold = 0.2f;
    bool wrongKeyFails = false;
    std::string menuName;
    int menuNameParameterID = -1;
    bool animateUI = false;

    ActionQTE();

    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void Skip() override {}
    void Reset(ActionList* actionList) override;
    // The event this Action started was won.
    bool CheckCondition() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    QTESettings RuntimeSettings() const;
    void SetMenu(bool on) const;

    std::string runtimeInputName_;
    std::string runtimeVerticalInputName_;
    float runtimeDuration_ = 0.0f;
    int runtimeTargetRotations_ = 0;
    std::string runtimeMenuName_;
    bool started_ = false;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::QTEType> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
