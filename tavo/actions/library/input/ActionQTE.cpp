/*
 * Runs a quick-time event on the player QTE component over several frames and turns its outcome
 * into a check result. AssignValues resolves the parameters first, and Run then hands them to the
 * component through RuntimeSettings. The first Run shows the menu and starts the event; later
 * calls poll until the component stops running it. CheckCondition combines started_ with the
 * component's verdict, and Reset ends an event that is still going.
 */
#include "tavo/actions/library/input/ActionQTE.h"

#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/services/MenuServices.h"

namespace Tavo {

ActionQTE::ActionQTE() {
    category = ActionCategory::Input;
    title = "QTE";
    description =
        "Runs a quick-time event (a key press, hold, button mash, axis push or thumbstick turn) and "
        "continues by whether the player succeeded.";
}

// Resolved values go into runtime copies, so a parameter never overwrites the authored field.
// Settings without a parameter are read straight from their fields in RuntimeSettings.
void ActionQTE::AssignValues(ParameterList* parameters) {
    runtimeInputName_ = AssignString(parameters, inputNameParameterID, inputName);
    runtimeVerticalInputName_ = AssignString(parameters, verticalInputNameParameterID, verticalInputName);
    runtimeDuration_ = AssignFloat(parameters, durationParameterID, duration);
    runtimeTargetRotations_ = AssignInteger(parameters, targetRotationsParameterID, targetRotations);
    runtimeMenuName_ = AssignString(parameters, menuNameParameterID, menuName);
}

// Needs AssignValues to have run: the duration, input names and rotation count come from the
// runtime copies, not from the fields of the same name.
QTESettings ActionQTE::RuntimeSettings() const {
    QTESettings settings;
    settings.type = qteType;
    settings.inputName = runtimeInputName_;
    settings.verticalInputName = runtimeVerticalInputName_;
    settings.duration = runtimeDuration_;
    settings.holdDuration = holdDuration;
    settings.cooldownTime = cooldownTime;
    settings.targetPresses = targetPresses;
    settings.doCooldown = doCooldown;
    settings.targetRotations = runtimeTargetRotations_;
    settings.rotationIsClockwise = rotationIsClockwise;
    settings.axisThreshold = axisThreshold;
    settings.wrongKeyFails = wrongKeyFails;
    return settings;
}

// isRunning splits this into two phases: false means start the event, true means poll it. A result
// of defaultPauseTime asks for another call, and 0 ends the Action.
float ActionQTE::Run() {
    auto* qte = KickStarter::playerQTE<IQTEControl>();
    if (isRunning) {
        // A component that has disappeared counts as finished, so the list does not wait for it
        // forever.
        if (qte && qte->IsQTERunning())
            return defaultPauseTime;
        SetMenu(false);
        isRunning = false;
        return 0.0f;
    }
    // Cleared before the early returns below, so a run that starts nothing fails even if the
    // component still reports an earlier win.
    started_ = false;
    // The negated comparison also rejects NaN, which a plain <= 0 test would let through.
    if (!(runtimeDuration_ > 0.0f) || runtimeInputName_.empty())
        return 0.0f;
    if (!qte) {
        LogWarning("Cannot run the QTE: no PlayerQTE was found.");
        return 0.0f;
    }
    SetMenu(true);
    started_ = qte->StartQTE(RuntimeSettings());
    if (!started_) {
        SetMenu(false);
        return 0.0f;
    }
    // Set only after a successful start, so Reset kills no event that this Action failed to start.
    isRunning = true;
    return defaultPauseTime;
}

void ActionQTE::Reset(ActionList* actionList) {
    if (isRunning) {
        if (auto* qte = KickStarter::playerQTE<IQTEControl>())
            qte->KillQTE();
        SetMenu(false);
    }
    ActionCheck::Reset(actionList);
}

// started_ keeps the result of an event started elsewhere from counting as a win here.
bool ActionQTE::CheckCondition() {
    const auto* qte = KickStarter::playerQTE<IQTEControl>();
    return started_ && qte && qte->QTEWasSuccessful();
}

// An empty menu name means no menu is wanted and gives no warning. The menu is looked up by name
// on each call, so no pointer is kept between frames.
void ActionQTE::SetMenu(bool on) const {
    if (runtimeMenuName_.empty())
        return;
    auto* menus = KickStarter::playerMenus<IPlayerMenus>();
    IMenu* menu = menus ? menus->GetMenuWithName(runtimeMenuName_) : nullptr;
    if (!menu) {
        // Reported once per event, when it starts.
        if (on)
            LogWarning("Cannot find the Menu '" + runtimeMenuName_ + "' to show during the QTE.");
        return;
    }
    if (on)
        menu->TurnOn(true);
    else
        menu->TurnOff(true);
}

void ActionQTE::VisitFields(Engine::FieldVisitor& v) {
    ActionCheck::VisitFields(v);
    v.Field("qteType", qteType);
    v.Field("inputName", inputName);
    v.Field("inputNameParameterID", inputNameParameterID);
    v.Field("verticalInputName", verticalInputName);
    v.Field("verticalInputNameParameterID", verticalInputNameParameterID);
    v.Field("duration", duration);
    v.Field("durationParameterID", durationParameterID);
    v.Field("holdDuration", holdDuration);
    v.Field("cooldownTime", cooldownTime);
    v.Field("targetPresses", targetPresses);
    v.Field("doCooldown", doCooldown);
    v.Field("targetRotations", targetRotations);
    v.Field("targetRotationsParameterID", targetRotationsParameterID);
    v.Field("rotationIsClockwise", rotationIsClockwise);
    v.Field("axisThreshold", axisThreshold);
    v.Field("wrongKeyFails", wrongKeyFails);
    v.Field("menuName", menuName);
    v.Field("menuNameParameterID", menuNameParameterID);
    v.Field("animateUI", animateUI);
}

}  // namespace Tavo

namespace Engine {
// The span only refers to the array, so the array needs static storage to outlive the call.
std::span<const EnumName> EnumTraits<Tavo::QTEType>::Names() {
    static constexpr EnumName names[] = {{0, "SingleKeypress"},
                                         {1, "HoldKey"},
                                         {2, "ButtonMash"},
                                         {3, "SingleAxis"},
                                         {4, "ThumbstickRotation"}};
    return names;
}
}  // namespace Engine
