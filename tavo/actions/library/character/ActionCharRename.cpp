/*
 * Changes a character's display name together with its translation ID. AssignValues resolves the
 * character, and Run writes the pair to the live Char or, failing that, to a player's saved
 * record, completing in one call.
 */
#include "tavo/actions/library/character/ActionCharRename.h"

#include "tavo/actions/library/character/ActionCharTarget.h"
#include "tavo/characters/Char.h"
#include "tavo/save/PlayerData.h"

namespace Tavo {

ActionCharRename::ActionCharRename() {
    category = ActionCategory::Character;
    title = "Rename";
    description = "Changes the display name of a Character when subtitles are used.";
}

void ActionCharRename::AssignValues(ParameterList* parameters) {
    // Both -1 arguments stand for parameter slots that this action has no fields for.
    runtimeChar_ = Engine::Handle<Engine::Component>(
        ResolveActionChar(parameters, {isPlayer, playerID, -1, -1, _charID, _char.Get()}));
}

float ActionCharRename::Run() {
    if (newName.empty())
        return 0.0f;
    if (auto* character = dynamic_cast<Char*>(runtimeChar_.Get())) {
        character->SetName(newName, lineID);
    } else if (PlayerData* record = isPlayer ? ResolveInactivePlayerRecord(playerID) : nullptr) {
        // A player not in the scene: its saved record takes the name.
        record->playerSpeechLabel = newName;
        // The name and line ID are written together here as in SetName, so that the ID doesn't
        // keep pointing at the old name's translation.
        record->playerDisplayLineID = lineID;
    } else {
        LogWarning("Cannot rename a character to '" + newName + "': the character is missing.");
    }
    return 0.0f;
}

void ActionCharRename::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("_char", _char);
    v.Field("_charID", _charID);
    v.Field("isPlayer", isPlayer);
    v.Field("playerID", playerID);
    v.Field("newName", newName);
    v.Field("lineID", lineID);
}

}  // namespace Tavo
