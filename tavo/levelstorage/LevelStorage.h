#pragma once
// placeholder, replaced below
#include "engine/core/Component.h"
#include "tavo/kernel/services/SaveServices.h"
namespace Tavo {
class LevelStorage final : public Engine::Component, public ILevelStorage {
public:
    void OnInitPersistentEngine() override {}
    void ClearAllLevelData() override {}
};
}  // namespace Tavo
