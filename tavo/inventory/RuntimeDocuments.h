#pragma once
// RuntimeDocuments: the collected documents, a game-wide service on the persistent engine object.

#include "engine/core/Component.h"
#include "tavo/kernel/services/PersistentService.h"

namespace Tavo {

class RuntimeDocuments final : public Engine::Component, public IPersistentService {
public:
    void OnInitPersistentEngine() override {}
};

}  // namespace Tavo
