/*
 * Turns a snapshot of the game's state into one wish for a menu, chosen by the menu's appear type.
 * AppearRuleWish holds the table; plain yes-or-no conditions go through OnWhen, and two of the
 * appear types share DuringGameplayWish. The rules keep no state and change neither the menu nor
 * the context, so acting on the wish is left to the caller.
 */
#include "tavo/menus/MenuAppearRules.h"

#include "tavo/menus/Menu.h"

namespace Tavo {

namespace {

MenuWish OnWhen(bool condition) {
    return condition ? MenuWish::On : MenuWish::Off;
}

// Outside normal play, pause and dialogue options, only a blocking action list closes the menu: a
// cutscene with gameplayBlocked false gives Keep, with it true Off.
MenuWish DuringGameplayWish(const MenuAppearContext& c) {
    if (c.gameState == GameState::Normal)
        return MenuWish::On;
    if (c.gameState == GameState::Paused || c.gameState == GameState::DialogOptions)
        return MenuWish::Off;
    return c.gameplayBlocked ? MenuWish::Off : MenuWish::Keep;
}

}  // namespace

MenuWish AppearRuleWish(const Menu& menu, const MenuAppearContext& c) {
    const bool paused = c.gameState == GameState::Paused;
    switch (menu.appearType) {
        case AppearType::Manual:
            return MenuWish::Keep;
        case AppearType::MouseOver:
            return OnWhen(c.inGameplay && c.pointerInside && !c.draggingMoveable);
        case AppearType::DuringConversation:
            if (c.gameState == GameState::DialogOptions)
                return MenuWish::On;
            return paused ? MenuWish::ForceOff : MenuWish::Off;
        case AppearType::OnInputKey:
            return c.toggleKeyDown ? MenuWish::Toggle : MenuWish::Keep;
        case AppearType::OnInteraction:
            // Opened by the interaction system; closed when the game leaves the states it is for.
            return c.gameState == GameState::Cutscene ? MenuWish::Off : MenuWish::Keep;
        case AppearType::OnHotspot:
            return OnWhen(c.hotspotLabel && c.gameState != GameState::Cutscene);
        case AppearType::WhenSpeechPlays:
            return OnWhen(c.speechShowing && c.subtitlesOn && (!paused || menu.showWhenPaused));
        case AppearType::DuringGameplay:
            return DuringGameplayWish(c);
        case AppearType::OnContainer:
            return OnWhen(c.containerOpen && (c.inGameplay || (paused && menu.IsBlocking())));
        case AppearType::WhileLoading:
            return OnWhen(c.loading);
        case AppearType::DuringCutscene:
            if (c.gameState == GameState::Cutscene)
                return MenuWish::On;
            // Keep leaves an open menu open while an action list blocks gameplay, but does not
            // open a closed one.
            return (!paused && c.gameplayBlocked) ? MenuWish::Keep : MenuWish::Off;
        case AppearType::WhileInventorySelected:
            return OnWhen(c.inventorySelected);
        case AppearType::ExceptWhenPaused:
            return OnWhen(!paused);
        case AppearType::DuringGameplayAndConversations:
            // Dialogue options must be tested before the shared rule, which would answer Off for
            // them.
            if (c.gameState == GameState::Normal || c.gameState == GameState::DialogOptions)
                return MenuWish::On;
            return DuringGameplayWish(c);
        case AppearType::OnViewDocument:
            return OnWhen(c.documentOpen && !(paused && !menu.IsBlocking()));
    }
    // Reached only when appearType holds a value that no case lists; the menu is then left as it
    // is.
    return MenuWish::Keep;
}

}  // namespace Tavo
