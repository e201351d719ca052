/*
 * Changes the game's time scale through the input service, either to a fixed value or along a
 * curve. When a curve is to be waited for, Run sets isRunning and polls the service on later calls
 * until HasTimeCurve turns false. Skip goes straight to the end state instead.
 */
#include "tavo/actions/library/engine/ActionTimescale.h"

#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/services/InteractionServices.h"

namespace Tavo {

ActionTimescale::ActionTimescale() {
    category = ActionCategory::Engine;
    title = "Change timescale";
    description = "Changes the game's time scale, at once or along a curve, for slow-motion effects.";
}

void ActionTimescale::AssignValues(ParameterList* parameters) {
    runtimeTimeScale_ = AssignFloat(parameters, parameterID, timeScale);
}

IInputControl* ActionTimescale::FindInput() const {
    auto* input = KickStarter::playerInput<IInputControl>();
    if (!input)
        LogWarning("Cannot change the timescale: no PlayerInput was found.");
    return input;
}

float ActionTimescale::Run() {
    if (isRunning) {
        // Does not use FindInput, so if the service goes away during the wait the action ends
        // without a warning.
        const auto* input = KickStarter::playerInput<IInputControl>();
        if (input && input->HasTimeCurve())
            return defaultPauseTime;
        isRunning = false;
        return 0.0f;
    }
    if (!useTimeCurve) {
        if (runtimeTimeScale_ <= 0.0f) {
            LogWarning("Cannot set timescale to zero!");
            return 0.0f;
        }
        if (IInputControl* input = FindInput())
            input->SetTimeScale(runtimeTimeScale_);
        return 0.0f;
    }
    IInputControl* input = FindInput();
    if (!input)
        return 0.0f;
    input->SetTimeCurve(timeCurve);
    // Asked after SetTimeCurve, so the action waits only if the service now reports a curve to
    // play.
    if (willWait && input->HasTimeCurve()) {
        isRunning = true;
        return defaultPauseTime;
    }
    return 0.0f;
}

void ActionTimescale::Skip() {
    // Without a curve Run does all its work in one call, so skipping can reuse it along with its
    // refusal of scales of zero or below.
    if (!useTimeCurve) {
        Run();
        return;
    }
    // The curve would play on after the skip; its end state is its last value.
    if (IInputControl* input = FindInput(); input && !timeCurve.keys.empty())
        input->SetTimeScale(timeCurve.LastValue());
}

void ActionTimescale::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("timeScale", timeScale);
    v.Field("parameterID", parameterID);
    v.Field("useTimeCurve", useTimeCurve);
    v.Field("timeCurve", timeCurve);
}

}  // namespace Tavo
