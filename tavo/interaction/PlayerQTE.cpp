/*
 * Runs one timed input event at a time. StartQTE checks and copies the settings and resets the
 * progress, then UpdateQTE passes each frame to the reader for the event's type. A reader returns
 * Win or Lose to end the event and None to let it go on, and Finish records the outcome. Input is
 * read before the clock, so a win on the very last frame still counts.
 */
#include "tavo/interaction/PlayerQTE.h"

#include <cmath>
#include <numbers>

#include "engine/input/Input.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"

namespace Tavo {

namespace {

// The tolerance lets a sum of frame times that falls just short of the length through rounding
// count as complete.
bool Elapsed(double since, double now, double length) {
    return now - since >= length - Engine::TimeTolerance;
}

}  // namespace

// A refused start returns before anything is changed, so a running event and the last result
// survive it. An accepted start replaces an event that is still running.
bool PlayerQTE::StartQTE(const QTESettings& settings) {
    if (!(settings.duration > 0.0f) || settings.inputName.empty())
        return false;
    if (settings.type == QTEType::ThumbstickRotation && settings.verticalInputName.empty())
        return false;
    settings_ = settings;
    running_ = true;
    state_ = QTEState::None;
    startTime_ = Engine::Time::GameTime();
    presses_ = 0;
    lastCountChange_ = startTime_;
    holding_ = false;
    // The first stick reading then just sets the reference angle and adds no turn.
    hasAngle_ = false;
    turnedDegrees_ = 0.0f;
    return true;
}

void PlayerQTE::KillQTE() {
    // With no event running, the last result is kept rather than turned into a loss.
    if (running_)
        Finish(QTEState::Lose);
}

void PlayerQTE::UpdateQTE() {
    if (!running_)
        return;
    const double now = Engine::Time::GameTime();
    // Without an input service the clock still runs, so the event ends as a loss instead of
    // hanging.
    if (auto* input = KickStarter::playerInput<IInputControl>()) {
        const QTEState result = ReadInput(*input, now);
        if (result != QTEState::None) {
            Finish(result);
            return;
        }
    }
    if (Elapsed(startTime_, now, settings_.duration))
        Finish(QTEState::Lose);
}

QTEState PlayerQTE::ReadInput(IInputControl& input, double now) {
    switch (settings_.type) {
        case QTEType::SingleKeypress:
        case QTEType::HoldKey:
        case QTEType::ButtonMash:
            return ReadButton(input, now);
        case QTEType::SingleAxis:
            return ReadAxis(input);
        case QTEType::ThumbstickRotation:
            return ReadStick(input);
    }
    return QTEState::None;
}

QTEState PlayerQTE::ReadButton(IInputControl& input, double now) {
    const Engine::InputState& state = Engine::Input::Current().State();
    const SettingsManager* settings = KickStarter::settingsManager();
    const bool touch = settings && settings->IsTouch();
    const bool down = input.InputGetButtonDown(settings_.inputName) || (touch && state.SingleTouchBegan());
    // Worked out here but returned last, so a win in the same frame beats a wrong key, as when a
    // hold completes just as another key goes down.
    const bool wrongKey = settings_.wrongKeyFails && !down && state.AnyKeyDown();

    switch (settings_.type) {
        case QTEType::SingleKeypress:
            if (down)
                return QTEState::Win;
            break;
        case QTEType::HoldKey:
            if (input.InputGetButton(settings_.inputName) || (touch && state.AnyTouchHeld())) {
                if (!holding_) {
                    holding_ = true;
                    holdStart_ = now;
                }
                if (Elapsed(holdStart_, now, settings_.holdDuration))
                    return QTEState::Win;
            } else {
                holding_ = false;
            }
            break;
        case QTEType::ButtonMash:
            if (down) {
                ++presses_;
                lastCountChange_ = now;
                if (presses_ >= settings_.targetPresses)
                    return QTEState::Win;
            }
            if (settings_.doCooldown && settings_.cooldownTime > 0.0f) {
                // Moving the time on by whole cooldowns keeps the remainder. With a cooldown of
                // 0.5, 3 presses and the last change at 10.0, a frame at 11.2 drops two presses,
                // leaves 1 and sets the time to 11.0, so 0.2 already counts towards the next drop.
                while (presses_ > 0 && Elapsed(lastCountChange_, now, settings_.cooldownTime)) {
                    --presses_;
                    lastCountChange_ += settings_.cooldownTime;
                }
            }
            break;
        default:
            break;
    }
    return wrongKey ? QTEState::Lose : QTEState::None;
}

QTEState PlayerQTE::ReadAxis(IInputControl& input) const {
    const float value = input.InputGetAxis(settings_.inputName);
    const float threshold = settings_.axisThreshold;
    // Zero has no sign to mirror, so this case returns before the wrong-way test.
    if (threshold == 0.0f)
        return value != 0.0f ? QTEState::Win : QTEState::None;
    if (threshold > 0.0f ? value >= threshold : value <= threshold)
        return QTEState::Win;
    if (settings_.wrongKeyFails && (threshold > 0.0f ? value <= -threshold : value >= -threshold))
        return QTEState::Lose;
    return QTEState::None;
}

QTEState PlayerQTE::ReadStick(IInputControl& input) {
    const float x = input.InputGetAxis(settings_.inputName);
    const float y = input.InputGetAxis(settings_.verticalInputName);
    if (std::hypot(x, y) < kStickDeadZone) {
        // Forgets the reference angle but keeps the turn made so far, so a stick that springs back
        // and is pushed out elsewhere adds no false jump.
        hasAngle_ = false;
        return QTEState::None;
    }
    const float angle = std::atan2(y, x) * 180.0f / std::numbers::pi_v<float>;
    if (hasAngle_) {
        float delta = angle - lastAngle_;
        // Takes the short way across the ±180 seam: going from 170 to -170 gives -340, which
        // becomes a turn of 20.
        if (delta > 180.0f)
            delta -= 360.0f;
        else if (delta <= -180.0f)
            delta += 360.0f;
        // The angle grows anticlockwise (y up), so a clockwise turn makes it fall.
        turnedDegrees_ += settings_.rotationIsClockwise ? -delta : delta;
    }
    lastAngle_ = angle;
    hasAngle_ = true;
    // A little slack so that exact quarter turns add up to a whole one.
    constexpr float slack = 0.01f;
    if (turnedDegrees_ >= 360.0f * static_cast<float>(settings_.targetRotations) - slack)
        return QTEState::Win;
    if (settings_.wrongKeyFails && turnedDegrees_ <= -360.0f + slack)
        return QTEState::Lose;
    return QTEState::None;
}

// The press count and the turned degrees are left as they are, so they can be read until the next
// start.
void PlayerQTE::Finish(QTEState state) {
    running_ = false;
    state_ = state;
}

}  // namespace Tavo
