/*
 * Makes a list wait by splitting Run into two calls: the first sets isRunning and returns the
 * delay, the second clears it and returns zero.
 */
#include "tavo/actions/library/engine/ActionPause.h"

namespace Tavo {

ActionPause::ActionPause() {
    category = ActionCategory::Engine;
    title = "Wait";
    description = "Waits a set time before continuing.";
}

void ActionPause::AssignValues(ParameterList* parameters) {
    runtimeTimeToPause_ = AssignFloat(parameters, parameterID, timeToPause);
}

float ActionPause::Run() {
    if (!isRunning) {
        isRunning = true;
        // A time of -1 gives defaultPauseTime, while 1.5 is returned unchanged.
        return runtimeTimeToPause_ < 0.0f ? defaultPauseTime : runtimeTimeToPause_;
    }
    isRunning = false;
    return 0.0f;
}

void ActionPause::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("timeToPause", timeToPause);
    v.Field("parameterID", parameterID);
}

}  // namespace Tavo
