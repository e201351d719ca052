/*
 * Compares the active player's ID with an ID resolved beforehand. AssignValues has to run before
 * CheckCondition, which reads only the resolved copy and not playerID itself.
 */
#include "tavo/actions/library/character/ActionPlayerCheck.h"

#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/services/CharacterServices.h"

namespace Tavo {

ActionPlayerCheck::ActionPlayerCheck() {
    category = ActionCategory::Player;
    title = "Check";
    description = "Queries which Player prefab is currently being controlled.";
}

void ActionPlayerCheck::AssignValues(ParameterList* parameters) {
    runtimePlayerID_ = AssignInteger(parameters, playerIDParameterID, playerID);
}

bool ActionPlayerCheck::CheckCondition() {
    const IPlayer* player = KickStarter::player<IPlayer>();
    // Without an active player the check is false for whatever ID is asked, and GetID is not
    // called.
    return player && player->GetID() == runtimePlayerID_;
}

void ActionPlayerCheck::VisitFields(Engine::FieldVisitor& v) {
    ActionCheck::VisitFields(v);
    v.Field("playerID", playerID);
    v.Field("playerIDParameterID", playerIDParameterID);
}

}  // namespace Tavo
