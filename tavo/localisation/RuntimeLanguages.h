#pragma once
// RuntimeLanguages: the languages and translations at run time, a game-wide service on the
// persistent engine object.

#include "engine/core/Component.h"
#include "tavo/kernel/services/PersistentService.h"

namespace Tavo {

class RuntimeLanguages final : public Engine::Component, public IPersistentService {
public:
    void OnInitPersistentEngine() override {}
};

}  // namespace Tavo
