#pragma once
// Where a menu with a moving position goes: at the pointer, on the hotspot it is for, above the
// speaking character or above the player. Points are screen pixels, origin bottom-left.

#include <optional>

#include "engine/math/Vector2.h"

namespace Tavo {

class Menu;

// What a menu's position follows, from positionType (framework-drawn menus) or uiPositionType
// (canvas menus). Static positions (Centred, Aligned, Manual) are None.
enum class MenuPlacementKind : int {
    None,
    FollowCursor,
    AppearAtCursorAndFreeze,
    OnHotspot,
    AboveSpeaker,
    AbovePlayer
};

MenuPlacementKind PlacementKindOf(const Menu& menu);

// This frame's pointer: the first touch, else the mouse.
Engine::Vector2 MenuPointerScreenPoint();

// The point the menu is placed at for its kind: the pointer; the screen point of the hotspot's
// centre point (the menu's hotspot, else the active one); the top middle of the speaking
// character's (or the player's) sprite, else its position. Empty when there is no such target,
// no main camera, or the point is behind the camera; the menu then keeps its place.
std::optional<Engine::Vector2> MenuPlacementTarget(const Menu& menu, MenuPlacementKind kind,
                                                   Engine::Vector2 pointer);

// An "above" kind: the menu's bottom edge sits on the target instead of its centre.
constexpr bool PlacesAbove(MenuPlacementKind kind) {
    return kind == MenuPlacementKind::AboveSpeaker || kind == MenuPlacementKind::AbovePlayer;
}

}  // namespace Tavo
