#pragma once
// PlayerInput: the input manager, a scene service on the game-engine object. It turns raw pointer,
// touch and button input into the facts the framework reads each frame, and owns the game's time
// scale. Built so far: the time scale and time curves, named buttons and axes, recent clicks and
// the cursor-lock toggle; the click state (mouseState) and drags arrive with the rest of the input
// subsystem, until then the click state stays Normal.
//
// Recent clicks (ClickedRecently), read from the engine's touches and mouse:
// - A press is a touch beginning this frame while it is the only touch, or the left mouse button
//   going down this frame.
// - A press counts only after the click lock-out (clickTime <= 0). It is a double click when it
//   falls within the double-click window (doubleClickTime > 0), else a single click, which opens
//   the window. Each click starts the lock-out (clickTime = clickDelay).
// - clickTime and doubleClickTime fall by 4 x the real frame time, so clickDelay 0.3 locks out
//   0.075 s and doubleClickDelay 1.0 leaves 0.25 s for the second tap.
// - A click stays recent for clickDelay seconds of real time (lastclickTime); it was a double
//   click when lastClickWasDouble.

#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "tavo/kernel/services/InteractionServices.h"

namespace Tavo {

class PlayerInput final : public Engine::Component, public IPlayerInput, public IInputControl {
public:
    Engine::AnimationCurve timeCurve;  // the time-scale curve being played; no keys when none
    double changeTimeStart = 0.0;      // real time at which the curve started
    MouseState mouseState = MouseState::Normal;
    bool canKeyboardControlMenusDuringGameplay = false;
    float clickDelay = 0.3f;        // click lock-out; runs down at 4 x real time
    float doubleClickDelay = 1.0f;  // double-click window; runs down at 4 x real time
    float clickTime = 0.0f;         // running click lock-out timer
    float doubleClickTime = 0.0f;   // running double-click window timer
    bool hasUnclickedSinceClick = false;
    bool lastClickWasDouble = false;
    float lastclickTime = 0.0f;   // real seconds left in which the last click counts as recent
    bool toggleCursorOn = false;  // the player's cursor-lock toggle

    // --- IPlayerInput ------------------------------------------------------------------------------
    void DetectConversationInputs() override {}
    // Plays the time curve, runs the click timers and records this frame's click.
    void UpdateInput() override;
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
    // Click state Normal, the cursor lock from the settings' movement method, the click lock-out
    // running.
    void OnInitGameEngine() override;

    // --- IInputControl -----------------------------------------------------------------------------
    void SetTimeScale(float newTimeScale) override;
    void SetTimeCurve(const Engine::AnimationCurve& curve) override;
    bool HasTimeCurve() const override { return !timeCurve.keys.empty(); }
    bool InputGetButton(const std::string& axis) override;
    bool InputGetButtonDown(const std::string& axis) override;
    float InputGetAxis(const std::string& axis) override;
    // True while lastclickTime > 0 and lastClickWasDouble equals checkForDouble.
    bool ClickedRecently(bool checkForDouble) const override;
    // First-person play starts with the cursor locked; every other method takes the settings'
    // lockCursorOnStart (unlocked without settings).
    void InitialiseCursorLock(MovementMethod movementMethod) override;
    void SetCanKeyboardControlMenusDuringGameplay(bool state) override {
        canKeyboardControlMenusDuringGameplay = state;
    }

private:
    void UpdateTimeCurve();

    // The game's time scale; set only through SetTimeScale, so it always follows IsUsableTimeScale.
    float timeScale = 1.0f;
    void UpdateClicks();
};

}  // namespace Tavo
