/*
 * Connects the save system to RuntimeDocuments by forwarding both directions of the player's
 * record; without a player record, or when the inventory isn't being loaded, the current documents
 * stay unchanged.
 */
#include "tavo/documents/DocumentsSaveShare.h"

#include "tavo/documents/RuntimeDocuments.h"
#include "tavo/save/PlayerData.h"
#include "tavo/save/SaveData.h"

namespace Tavo {

void DocumentsSaveShare::Save(SaveData&, PlayerData& player) {
    documents_.SavePlayerDocuments(player);
}

void DocumentsSaveShare::Load(const SaveData&, const PlayerData* player, const SelectiveLoad& which) {
    // Documents travel with the inventory.
    if (player && which.loadInventory)
        documents_.AssignPlayerDocuments(*player);
}

}  // namespace Tavo
