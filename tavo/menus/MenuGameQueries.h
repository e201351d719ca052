#pragma once
// Small questions the menus ask of the running game, answered through the kernel's interfaces.

namespace Tavo {

// A scene is loading, or this is the loading scene.
bool IsGameLoadingForMenus();

}  // namespace Tavo
