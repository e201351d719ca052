/*
 * Reads the screen's size and layout area from the engine on each call, caching nothing.
 */
#include "tavo/kernel/TavoScreen.h"

#include "engine/render/Screen.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"

namespace Tavo {

int TavoScreen::width() {
    return Engine::Screen::Width();
}

int TavoScreen::height() {
    return Engine::Screen::Height();
}

Engine::Rect TavoScreen::safeArea() {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (settings && !settings->relyOnSafeArea) {
        // Starts at the origin, so a 1920 by 1080 screen gives (0, 0, 1920, 1080).
        return Engine::Rect(0, 0, static_cast<float>(width()), static_cast<float>(height()));
    }
    return Engine::Screen::SafeArea();
}

}  // namespace Tavo
