#pragma once
// The appear-type rules: what each frame asks of a menu by its appear type, given the state of the
// game. Kept apart from the menus so the table can be read (and tested) on its own.

#include "tavo/kernel/GameState.h"
#include "tavo/menus/MenuEnums.h"

namespace Tavo {

class Menu;

// What the game looks like this frame, as far as the appear types care.
struct MenuAppearContext {
    GameState gameState = GameState::Normal;
    bool inGameplay = true;        // Normal, or DialogOptions with gameplay allowed in conversations
    bool gameplayBlocked = false;  // a running action list blocks gameplay
    bool loading = false;          // a scene is loading, or this is the loading scene
    bool toggleKeyDown = false;    // the menu's toggleKey went down this frame
    bool pointerInside = false;    // the pointer is inside the menu
    bool draggingMoveable = false;
    bool hotspotLabel = false;   // a hotspot or item label is shown
    bool speechShowing = false;  // a speech line the menu may show is playing
    bool subtitlesOn = true;
    bool containerOpen = false;
    bool documentOpen = false;
    bool inventorySelected = false;
};

enum class MenuWish : int { Keep = 0, On = 1, Off = 2, ForceOff = 3, Toggle = 4 };

// The rule of `menu`'s appear type for this frame.
MenuWish AppearRuleWish(const Menu& menu, const MenuAppearContext& context);

}  // namespace Tavo
