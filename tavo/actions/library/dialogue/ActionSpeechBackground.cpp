/*
 * Shows or hides the "SubtitlesBG" menu around spoken lines. Both Actions inherit the fields and
 * AssignValues() of ActionSpeech but replace Run() and Skip(), so they speak and log nothing
 * themselves. Skipping either one leaves the menu in the same state as running it.
 */
#include "tavo/actions/library/dialogue/ActionSpeechBackground.h"

#include "engine/core/reflect/FieldVisitor.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/services/MenuServices.h"

namespace Tavo {

namespace {

void SwitchSubtitleBackground(bool on) {
    auto* menus = KickStarter::playerMenus<IPlayerMenus>();
    IMenu* menu = menus ? menus->GetMenuWithName("SubtitlesBG") : nullptr;
    if (!menu)
        return;
    if (on) {
        menu->TurnOn(true);
    } else {
        menu->TurnOff(false);
    }
}

}  // namespace

ActionSpeechStart::ActionSpeechStart() {
    title = "Play speech start";
    description = "Opens the subtitle background for the speaker.";
}

float ActionSpeechStart::Run() {
    // The menu and the countdown are set on the first call only; later calls just count down.
    if (!isRunning) {
        SwitchSubtitleBackground(true);
        remaining_ = timeToPause;
    }
    // The wait goes in whole steps: a timeToPause of 0.25 returns 0.1 three times, about 0.3 s.
    // Zero finishes on the first call.
    if (remaining_ > 0.0f) {
        remaining_ -= 0.1f;
        isRunning = true;
        return 0.1f;
    }
    isRunning = false;
    return 0.0f;
}

void ActionSpeechStart::Skip() {
    SwitchSubtitleBackground(true);
    isRunning = false;
}

void ActionSpeechStart::VisitFields(Engine::FieldVisitor& v) {
    ActionSpeech::VisitFields(v);
    v.Field("timeToPause", timeToPause);
}

ActionSpeechEnd::ActionSpeechEnd() {
    title = "Play speech end";
    description = "Closes the subtitle background of the speaker.";
}

float ActionSpeechEnd::Run() {
    if (!isRunning) {
        SwitchSubtitleBackground(false);
        // isRunning marks the menu as already switched, so the second call just finishes.
        isRunning = true;
        return defaultPauseTime;
    }
    isRunning = false;
    return 0.0f;
}

void ActionSpeechEnd::Skip() {
    SwitchSubtitleBackground(false);
    isRunning = false;
}

void ActionSpeechEnd::VisitFields(Engine::FieldVisitor& v) {
    ActionSpeech::VisitFields(v);
    v.Field("timeToPause", timeToPause);
}

}  // namespace Tavo
