/*
 * Finds player records by ID with a linear search and lists the fields of the save root and of the
 * load selection for a visitor.
 */
#include "tavo/save/SaveData.h"

namespace Tavo {

// The pointer refers into the vector, so adding or removing records can invalidate it.
PlayerData* SaveData::FindPlayer(int playerID) {
    for (PlayerData& record : playerData) {
        if (record.playerID == playerID)
            return &record;
    }
    return nullptr;
}

const PlayerData* SaveData::FindPlayer(int playerID) const {
    // Casting const away is sound because the other overload modifies nothing.
    return const_cast<SaveData*>(this)->FindPlayer(playerID);
}

void SaveData::VisitFields(Engine::FieldVisitor& v) {
    v.Field("mainData", mainData);
    v.Field("playerData", playerData);
    v.Field("contentVersion", contentVersion);
}

void SelectiveLoad::VisitFields(Engine::FieldVisitor& v) {
    v.Field("loadVariables", loadVariables);
    v.Field("loadInventory", loadInventory);
    v.Field("loadPlayer", loadPlayer);
    v.Field("loadScene", loadScene);
    v.Field("loadSubScenes", loadSubScenes);
    v.Field("loadSceneObjects", loadSceneObjects);
}

}  // namespace Tavo
