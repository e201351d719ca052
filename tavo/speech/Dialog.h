#pragma once
// Dialog: the living speech lines of the scene, a scene service on the game-engine object. Lines
// arrive with the speech subsystem.

#include "engine/core/Component.h"
#include "tavo/kernel/services/SpeechServices.h"

namespace Tavo {

class Dialog final : public Engine::Component, public IDialog {
public:
    void _Update() override {}
    void _LateUpdate() override {}
};

}  // namespace Tavo
