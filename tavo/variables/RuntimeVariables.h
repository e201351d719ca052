#pragma once
// RuntimeVariables: the global variables at run time, a game-wide service on the persistent engine
// object. Variables arrive with the variables subsystem.

#include "engine/core/Component.h"
#include "tavo/kernel/services/PersistentService.h"

namespace Tavo {

class RuntimeVariables final : public Engine::Component, public IPersistentService {
public:
    void OnInitPersistentEngine() override {}
};

}  // namespace Tavo
