/*
 * Passes through two steps without doing any work between them. isRunning carries the Action from
 * the first Run to the second, and both that second Run and Skip end in Finish, so the closing log
 * line appears either way.
 */
#include "tavo/actions/library/thirdParty/ActionADReward.h"

namespace Tavo {

ActionADReward::ActionADReward(const char* actionTitle) {
    category = ActionCategory::ThirdParty;
    title = actionTitle;
    description = "This is a blank Action template.";
}

void ActionADReward::AssignValues(ParameterList* parameters) {
    (void)parameters;
    Log("ADReward AssignValue");
    // Overwrites whatever the data loaded into these two flags.
    isShow = false;
    isShowEnd = false;
}

float ActionADReward::Run() {
    if (!isRunning) {
        isRunning = true;
        return -1.0f;
    }
    Finish();
    return 0.0f;
}

void ActionADReward::Skip() {
    Finish();
}

void ActionADReward::Finish() {
    isRunning = false;
    Log("ADReward End");
}

void ActionADReward::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("parameterID", parameterID);
    v.Field("isShow", isShow);
    v.Field("isShowEnd", isShowEnd);
    v.Field("bodebug", bodebug);
}

}  // namespace Tavo
