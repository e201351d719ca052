#pragma once
// MenuSystem: the scene hook for menus, on the game-engine object. OnMenuEnable runs on every
// turn-on: in the menu titled "Pause", and in every menu whose title begins with "Pause" (the
// menus shown with it, such as "PauseFiles"), the element "SaveButton" (if any) is visible exactly
// when saving is not locked. OnElementClick is what custom-script buttons call; it does nothing in this
// game.

#include "engine/core/Component.h"

namespace Tavo {

class Menu;
class MenuElement;

class MenuSystem final : public Engine::Component {
public:
    void OnMenuEnable(Menu& menu);
    void OnElementClick(Menu& menu, MenuElement& element, int slot, int buttonPressed) {
        (void)menu;
        (void)element;
        (void)slot;
        (void)buttonPressed;
    }
};

}  // namespace Tavo
