/*
 * Replaces the portrait graphic of a character, or of a player who has no Char to resolve.
 * AssignValues must run first to fill the character handle; Run then writes either to the live
 * Char or to the player's saved record, and finishes in one call.
 */
#include "tavo/actions/library/character/ActionCharPortrait.h"

#include "tavo/actions/library/character/ActionCharTarget.h"
#include "tavo/characters/Char.h"
#include "tavo/save/PlayerData.h"

namespace Tavo {

ActionCharPortrait::ActionCharPortrait() {
    category = ActionCategory::Character;
    title = "Switch Portrait";
    description = "Changes the 'speaking' graphic used by Characters.";
}

void ActionCharPortrait::AssignValues(ParameterList* parameters) {
    runtimeChar_ = Engine::Handle<Engine::Component>(
        ResolveActionChar(parameters, {isPlayer, playerID, -1, parameterID, constantID, _char.Get()}));
}

float ActionCharPortrait::Run() {
    if (newPortraitGraphic.empty())
        return 0.0f;
    if (auto* character = dynamic_cast<Char*>(runtimeChar_.Get())) {
        character->portraitIcon = newPortraitGraphic;
    } else if (PlayerData* record = isPlayer ? ResolveInactivePlayerRecord(playerID) : nullptr) {
        // Reached only when no Char was resolved. For a player, the record for playerID takes the
        // graphic instead; for other characters there is no such record, so the warning below
        // follows.
        record->playerPortraitGraphic = newPortraitGraphic;
    } else {
        LogWarning("Cannot switch a portrait to '" + newPortraitGraphic + "': the character is missing.");
    }
    return 0.0f;
}

void ActionCharPortrait::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("_char", _char);
    v.Field("constantID", constantID);
    v.Field("parameterID", parameterID);
    v.Field("isPlayer", isPlayer);
    v.Field("playerID", playerID);
    v.Field("newPortraitGraphic", newPortraitGraphic);
}

}  // namespace Tavo
