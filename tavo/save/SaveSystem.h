#pragma once
// SaveSystem: the save game and the player records; a game-wide service on the persistent engine
// object. So far it runs the scene start-up (InitAfterLoad) for an ordinary scene entry and keeps
// the current player ID; saving, loading and the player records arrive with the save subsystem.

#include "engine/core/Component.h"
#include "tavo/kernel/EventTypes.h"
#include "tavo/kernel/services/SaveServices.h"

namespace Tavo {

class SaveSystem final : public Engine::Component, public ISaveSystem {
public:
    // How the current scene is being entered; No except while a load or player switch completes.
    LoadingGame loadingGame = LoadingGame::No;

    // Every scene start of the main scene (nothing happens in the loading scene): raises
    // OnInitialiseScene, lets the scene settings run their start hooks for an ordinary entry, then
    // raises OnAfterChangeScene(loadingGame) and sets loadingGame back to No.
    void InitAfterLoad() override;

    bool IsTakingSaveScreenshot() const override { return false; }
    void SetInitialPlayerID() override;
    int GetCurrentPlayerID() const override { return currentPlayerID_; }
    void SetCurrentPlayerID(int id) override { currentPlayerID_ = id; }
    void SpawnAllPlayers() override {}
    void ClearAllData() override { currentPlayerID_ = 0; }

private:
    int currentPlayerID_ = 0;
};

}  // namespace Tavo
