#pragma once
// LevelStorage: the remembered state of every visited scene; a game-wide service on the persistent
// engine object. The scene records arrive with the save subsystem.

#include "engine/core/Component.h"
#include "tavo/kernel/services/SaveServices.h"

namespace Tavo {

class LevelStorage final : public Engine::Component, public ILevelStorage {
public:
    void OnInitPersistentEngine() override {}
    void ClearAllLevelData() override {}
};

}  // namespace Tavo
