#pragma once
// LocalVariables: the scene's local variables, a scene service on the game-engine object.

#include "engine/core/Component.h"
#include "tavo/kernel/services/VariableServices.h"

namespace Tavo {

class LocalVariables final : public Engine::Component, public ILocalVariables {
public:
    void OnInitGameEngine() override {}
};

}  // namespace Tavo
