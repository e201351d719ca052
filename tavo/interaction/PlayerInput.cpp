#include "tavo/interaction/PlayerInput.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/StateHandler.h"

namespace Tavo {

namespace {

// Inputs are reported as missing by the engine unless the settings declare them all defined.
bool InputsAssumedDefined() {
    const SettingsManager* settings = KickStarter::settingsManager();
    return settings && settings->assumeInputsDefined;
}

bool PressedThisFrame() {
    const Engine::InputState& state = Engine::Input::Current().State();
    if (state.GetMouseButtonDown(0))
        return true;
    return state.SingleTouchBegan();
}

}  // namespace

void PlayerInput::OnInitGameEngine() {
    mouseState = MouseState::Normal;
    if (const SettingsManager* settings = KickStarter::settingsManager())
        InitialiseCursorLock(settings->movementMethod);
    hasUnclickedSinceClick = false;
    clickTime = clickDelay;
}

void PlayerInput::UpdateInput() {
    UpdateTimeCurve();
    UpdateClicks();
}

void PlayerInput::UpdateTimeCurve() {
    if (timeCurve.keys.empty())
        return;
    const double elapsed = Engine::Time::RealTime() - changeTimeStart;
    if (elapsed >= timeCurve.LastTime()) {
        const float last = timeCurve.LastValue();
        timeCurve = Engine::AnimationCurve();
        SetTimeScale(last);
        return;
    }
    SetTimeScale(timeCurve.Evaluate(static_cast<float>(elapsed)));
}

void PlayerInput::UpdateClicks() {
    const auto realDelta = static_cast<float>(Engine::Time::UnscaledDeltaTime());
    clickTime = std::max(0.0f, clickTime - 4.0f * realDelta);
    doubleClickTime = std::max(0.0f, doubleClickTime - 4.0f * realDelta);

    if (PressedThisFrame() && clickTime <= 0.0f) {
        lastClickWasDouble = doubleClickTime > 0.0f;
        if (!lastClickWasDouble)
            doubleClickTime = doubleClickDelay;
        hasUnclickedSinceClick = false;
        clickTime = clickDelay;
        lastclickTime = clickDelay;
        return;
    }
    if (lastclickTime > 0.0f)
        lastclickTime -= realDelta;
}

void PlayerInput::SetTimeScale(float newTimeScale) {
    if (!IsUsableTimeScale(newTimeScale))
        return;
    timeScale = newTimeScale;
    const StateHandler* stateHandler = KickStarter::stateHandler();
    if (!stateHandler || !stateHandler->IsPaused())
        Engine::Time::SetTimeScale(newTimeScale);
}

void PlayerInput::SetTimeCurve(const Engine::AnimationCurve& curve) {
    timeCurve = curve;
    changeTimeStart = Engine::Time::RealTime();
}

bool PlayerInput::InputGetButton(const std::string& axis) {
    if (axis.empty())
        return false;
    const Engine::NamedInputs& named = Engine::Input::Current().Named();
    return InputsAssumedDefined() ? named.FindButton(axis).value_or(false) : named.GetButton(axis);
}

bool PlayerInput::InputGetButtonDown(const std::string& axis) {
    if (axis.empty())
        return false;
    const Engine::NamedInputs& named = Engine::Input::Current().Named();
    return InputsAssumedDefined() ? named.FindButtonDown(axis).value_or(false) : named.GetButtonDown(axis);
}

float PlayerInput::InputGetAxis(const std::string& axis) {
    if (axis.empty())
        return 0.0f;
    const Engine::NamedInputs& named = Engine::Input::Current().Named();
    return InputsAssumedDefined() ? named.FindAxis(axis).value_or(0.0f) : named.GetAxis(axis);
}

bool PlayerInput::ClickedRecently(bool checkForDouble) const {
    return lastclickTime > 0.0f && lastClickWasDouble == checkForDouble;
}

void PlayerInput::InitialiseCursorLock(MovementMethod movementMethod) {
    if (movementMethod == MovementMethod::FirstPerson) {
        toggleCursorOn = true;
        return;
    }
    const SettingsManager* settings = KickStarter::settingsManager();
    toggleCursorOn = settings && settings->lockCursorOnStart;
}

}  // namespace Tavo
