#pragma once
// PlayerInput: the input manager, a scene service on the game-engine object. It turns raw pointer,
// touch and button input into the click and drag state the framework reads each frame, and owns
// the game's time scale. The input handling itself arrives with the input subsystem; until then the
// click state stays Normal.

#include "engine/core/Component.h"
#include "tavo/kernel/services/InteractionServices.h"

namespace Tavo {

class PlayerInput final : public Engine::Component, public IPlayerInput {
public:
    MouseState mouseState = MouseState::Normal;
    float timeScale = 1.0f;  // the game's time scale

    void DetectConversationInputs() override {}
    void UpdateInput() override {}
    void UpdateDirectInput(bool isInGameplay) override { (void)isInGameplay; }
    void _FixedUpdate() override {}
    void DetectConversationNumerics() override {}
    void DrawDragLine() override {}
    MouseState GetMouseState() const override { return mouseState; }
    bool IsInConversation(bool alsoPendingOption) const override {
        (void)alsoPendingOption;
        return false;
    }
    float GetTimeScale() const override { return timeScale; }
    void LetGoOfDraggedObject() override {}
    void OnInitGameEngine() override { mouseState = MouseState::Normal; }
};

}  // namespace Tavo
