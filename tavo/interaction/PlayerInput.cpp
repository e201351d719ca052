/*
 * Runs the input step of each frame and answers queries for named buttons and axes. UpdateInput
 * moves the time scale along its curve, looks for a cutscene skip, then goes on to UpdateClicks
 * for pointer, clicks and drags. The button-held, button-down and axis queries ask the engine
 * first and fall back on the one simulated input held in menuButtonInput. A simulated button is
 * used up by the query that finds it, so the order of queries decides who sees it.
 */
#include "tavo/interaction/PlayerInput.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "tavo/actions/ActionListManager.h"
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
    // Must stay ahead of UpdateClicks, which drops simulated input after its 0.1 s. This way a
    // simulated skip still gets its query when a single frame lasts longer than that.
    EndCutsceneOnInput();
    UpdateClicks();
}

void PlayerInput::EndCutsceneOnInput() {
    const StateHandler* stateHandler = KickStarter::stateHandler();
    if (!stateHandler || !KickStarter::settingsManager() || stateHandler->gameState() != GameState::Cutscene)
        return;
    // The skip key is optional: a project without an "EndCutscene" input has none, and no warning.
    const std::string skip = "EndCutscene";
    if (!Engine::Input::Current().Named().FindButtonDown(skip).value_or(false) && !SimulatedButtonDown(skip))
        return;
    if (auto* lists = KickStarter::actionListManager<ActionListManager>())
        lists->EndCutscene();
}

void PlayerInput::UpdateTimeCurve() {
    if (timeCurve.keys.empty())
        return;
    // Measured in real time, so a curve that takes the time scale down to 0 still runs on to its
    // end.
    const double elapsed = Engine::Time::RealTime() - changeTimeStart;
    if (elapsed >= timeCurve.LastTime()) {
        // The last value is read before the curve is emptied, and the emptied curve is what makes
        // HasTimeCurve false.
        const float last = timeCurve.LastValue();
        timeCurve = Engine::AnimationCurve();
        SetTimeScale(last);
        return;
    }
    SetTimeScale(timeCurve.Evaluate(static_cast<float>(elapsed)));
}

void PlayerInput::SetTimeScale(float newTimeScale) {
    if (!IsUsableTimeScale(newTimeScale))
        return;
    timeScale = newTimeScale;
    const StateHandler* stateHandler = KickStarter::stateHandler();
    // During a pause the new scale is stored in timeScale but not passed to the engine, which
    // would otherwise start moving again.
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
    if (InputsAssumedDefined() ? named.FindButton(axis).value_or(false) : named.GetButton(axis))
        return true;
    return SimulatedButtonDown(axis);
}

bool PlayerInput::InputGetButtonDown(const std::string& axis) {
    if (axis.empty())
        return false;
    const Engine::NamedInputs& named = Engine::Input::Current().Named();
    if (InputsAssumedDefined() ? named.FindButtonDown(axis).value_or(false) : named.GetButtonDown(axis))
        return true;
    return SimulatedButtonDown(axis);
}

bool PlayerInput::InputGetButtonUp(const std::string& axis) {
    if (axis.empty())
        return false;
    const Engine::NamedInputs& named = Engine::Input::Current().Named();
    // Simulated input is not asked here: it has no release, so a simulated button never reports
    // one.
    return InputsAssumedDefined() ? named.FindButtonUp(axis).value_or(false) : named.GetButtonUp(axis);
}

float PlayerInput::InputGetAxis(const std::string& axis) {
    if (axis.empty())
        return 0.0f;
    const Engine::NamedInputs& named = Engine::Input::Current().Named();
    const float value = InputsAssumedDefined() ? named.FindAxis(axis).value_or(0.0f) : named.GetAxis(axis);
    // A simulated axis counts when the real one reads exactly 0. Unlike a simulated button it is
    // not used up, so it answers repeated queries until it is dropped or replaced.
    if (value == 0.0f && menuInput == SimulateInputType::Axis && menuButtonInput == axis)
        return menuButtonValue;
    return value;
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
