#pragma once
// The root record of a save game: the global state, one record per player character, and the
// content version the save was written with (a field readers ignore when a save lacks it).

#include <string>
#include <vector>

#include "tavo/kernel/MainData.h"
#include "tavo/save/PlayerData.h"

namespace Tavo {

struct SaveData {
    MainData mainData;
    std::vector<PlayerData> playerData;
    std::string contentVersion;

    // The record of that player, or nullptr.
    PlayerData* FindPlayer(int playerID);
    const PlayerData* FindPlayer(int playerID) const;

    void VisitFields(Engine::FieldVisitor& visitor);
};

// Which parts of a save a load restores.
struct SelectiveLoad {
    bool loadVariables = true;
    bool loadInventory = true;
    bool loadPlayer = true;
    bool loadScene = true;
    bool loadSubScenes = true;
    bool loadSceneObjects = true;

    void VisitFields(Engine::FieldVisitor& visitor);
};

}  // namespace Tavo
