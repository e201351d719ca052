#pragma once
// What the inventory asks of the menus: recalculating the menus that are on (which redraws their
// inventory boxes), and whether a named menu is on.

#include <string>

namespace Tavo {

// Every menu that is on is recalculated; nothing without the menu system.
void RecalculateMenusThatAreOn();
// The menu of that title is on or fading in (not locked, not fading out); false without it or the
// menu system.
bool IsMenuOn(const std::string& menuTitle);

}  // namespace Tavo
