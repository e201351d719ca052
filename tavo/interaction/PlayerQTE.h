#pragma once
// PlayerQTE: quick-time events; a scene service on the game-engine object. No event runs until the
// QTE Action starts one; the main loop updates it each frame (not while paused), reading the named
// inputs through the input manager.
//
// Timing rules. Times are seconds of game time since StartQTE, so a slowed time scale gives the
// player more real time. Each frame the input is read first; then, once `duration` has passed
// without a win, the event is lost. The event's button is its `inputName`; on a touch screen
// (settings' inputMethod TouchScreen) a touch beginning while it is the only touch also counts as
// pressing it, and any touch on the screen as holding it.
// - SingleKeypress: won when the button goes down.
// - HoldKey: won when the button has been held for `holdDuration` without a break, measured from
//   the frame it is first seen held; letting go starts the hold again.
// - ButtonMash: each press of the button counts one; won at `targetPresses`. With `doCooldown`
//   and a positive `cooldownTime`, the count falls by one for every `cooldownTime` that passes
//   without a press (never below 0).
// - SingleAxis: won when the axis `inputName` reaches `axisThreshold` in the threshold's sign
//   (value >= a positive threshold, <= a negative one; any value other than 0 for a threshold of
//   0).
// - ThumbstickRotation: the stick is the axes `inputName` (horizontal, right positive) and
//   `verticalInputName` (up positive). While it is pushed out at least kStickDeadZone, the change
//   of its angle from frame to frame is added up (clockwise as seen on screen counts positive when
//   `rotationIsClockwise`, anticlockwise otherwise); won at `targetRotations` full turns. Both
//   names are needed.
// `wrongKeyFails`: for the button types, a key or mouse button going down in a frame in which the
// event's button does not go down loses the event; for SingleAxis, reaching the threshold mirrored
// in the other sign loses it; for ThumbstickRotation, a net full turn the wrong way loses it.

#include "engine/core/Component.h"
#include "tavo/kernel/services/InteractionServices.h"

namespace Tavo {

// How the last event went.
enum class QTEState : int { None = 0, Win = 1, Lose = 2 };

class PlayerQTE final : public Engine::Component, public IPlayerQTE, public IQTEControl {
public:
    static constexpr float kStickDeadZone = 0.5f;

    // Advances a running event: reads this frame's input, then the clock.
    void UpdateQTE() override;

    bool StartQTE(const QTESettings& settings) override;
    bool IsQTERunning() const override { return running_; }
    bool QTEWasSuccessful() const override { return state_ == QTEState::Win; }
    void KillQTE() override;

    // None while an event runs or before the first one ended.
    QTEState GetState() const { return state_; }
    // Presses counted so far (ButtonMash) and full turns made so far (ThumbstickRotation).
    int GetPresses() const { return presses_; }
    float GetRotations() const { return turnedDegrees_ / 360.0f; }

private:
    QTEState ReadInput(IInputControl& input, double now);
    QTEState ReadButton(IInputControl& input, double now);
    QTEState ReadAxis(IInputControl& input) const;
    QTEState ReadStick(IInputControl& input);
    void Finish(QTEState state);

    QTESettings settings_;
    bool running_ = false;
    QTEState state_ = QTEState::None;
    double startTime_ = 0.0;
    int presses_ = 0;
    double lastCountChange_ = 0.0;
    bool holding_ = false;
    double holdStart_ = 0.0;
    bool hasAngle_ = false;
    float lastAngle_ = 0.0f;
    float turnedDegrees_ = 0.0f;
};

}  // namespace Tavo
