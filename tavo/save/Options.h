#pragma once
// Options: the player's options (language, subtitles, volumes) kept as profiles; a game-wide
// service on the persistent engine object. Profiles arrive with the save subsystem.

#include "engine/core/Component.h"
#include "tavo/kernel/services/PersistentService.h"

namespace Tavo {

class Options final : public Engine::Component, public IPersistentService {
public:
    void OnInitPersistentEngine() override {}
};

}  // namespace Tavo
