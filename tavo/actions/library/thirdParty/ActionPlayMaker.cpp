/*
 * Picks a target object and passes it an event name, finishing within a single Run. AssignValues
 * resolves the linked object and both strings, while the player is looked up only in Run. The
 * sending function discards its arguments, so only the warning about a missing player can be
 * noticed from outside.
 */
#include "tavo/actions/library/thirdParty/ActionPlayMaker.h"

#include "engine/core/Component.h"
#include "tavo/kernel/KickStarter.h"

namespace Tavo {

namespace {

// Where the outside state-machine package would receive the event. Without the package there is
// no state machine to reach.
void SendStateMachineEvent(Engine::SceneObject& target, const std::string& fsmName,
                           const std::string& eventName) {
    (void)target;
    (void)fsmName;
    (void)eventName;
}

}  // namespace

ActionPlayMaker::ActionPlayMaker() {
    category = ActionCategory::ThirdParty;
    title = "PlayMaker";
    description =
        "Calls an event on a state machine of the outside state-machine package; the package is not present "
        "in this build, so the event has no effect.";
}

void ActionPlayMaker::AssignValues(ParameterList* parameters) {
    // With isPlayer set the linked object is dropped, and any object parameter is ignored too.
    runtimeObject_ = isPlayer ? nullptr : AssignFile(parameters, parameterID, constantID, linkedObject.Get());
    runtimeFsmName_ = AssignString(parameters, fsmNameParameterID, fsmName);
    runtimeEventName_ = AssignString(parameters, eventNameParameterID, eventName);
}

float ActionPlayMaker::Run() {
    // Stays null when no object was resolved, unless the player replaces it below.
    Engine::SceneObject* target = runtimeObject_;
    if (isPlayer) {
        Engine::Component* player = KickStarter::player<Engine::Component>();
        // Looked up at run time, so the player present at that moment is used, not the one at
        // assignment.
        if (!player) {
            LogWarning("Cannot use Player's FSM since no Player was found!");
            return 0.0f;
        }
        target = &player->GetSceneObject();
    }
    // A missing object or an empty event name is passed over without a warning. The state machine
    // name is not checked and may be empty.
    if (target && !runtimeEventName_.empty())
        SendStateMachineEvent(*target, runtimeFsmName_, runtimeEventName_);
    return 0.0f;
}

void ActionPlayMaker::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("isPlayer", isPlayer);
    v.Field("linkedObject", linkedObject);
    v.Field("constantID", constantID);
    v.Field("parameterID", parameterID);
    v.Field("fsmName", fsmName);
    v.Field("fsmNameParameterID", fsmNameParameterID);
    v.Field("eventName", eventName);
    v.Field("eventNameParameterID", eventNameParameterID);
}

}  // namespace Tavo
