#pragma once
// ActionPlayMaker ("ThirdParty: PlayMaker"): sends an event to a state machine of the outside
// state-machine package, on the player or on a scene object. The package is not present in this
// build, so the event goes to an integration point that does nothing; the Action finishes at once.
//
//     {"type": "ActionPlayMaker", "isPlayer": true, "fsmName": "Door", "eventName": "Open"}

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "tavo/actions/Action.h"

namespace Tavo {

class ActionPlayMaker final : public Action {
public:
    bool isPlayer = false;  // the state machine sits on the active player
    Engine::Handle<Engine::SceneObject> linkedObject;
    int constantID = 0;
    int parameterID = -1;  // a SceneObject parameter that supplies linkedObject
    std::string fsmName;
    int fsmNameParameterID = -1;  // a String parameter
    std::string eventName;
    int eventNameParameterID = -1;  // a String parameter

    ActionPlayMaker();

    void AssignValues(ParameterList* parameters) override;
    // Logs "Cannot use Player's FSM since no Player was found!" when it should use the player's
    // state machine and there is no player; otherwise hands the event over. Returns 0.
    float Run() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::SceneObject* runtimeObject_ = nullptr;
    std::string runtimeFsmName_;
    std::string runtimeEventName_;
};

}  // namespace Tavo
