/*
 * Works out where a moving menu belongs on screen and puts it there. UpdatePlacement turns the
 * menu's position type into a placement kind, asks MenuPlacementTarget for a screen point, and
 * then splits by how the menu is drawn. Canvas menus have their children shifted at once, while
 * framework-drawn menus store the point in placedAt_ and recalculate their layout. An empty target
 * at any step leaves the menu where it was.
 */
#include "tavo/menus/MenuPlacement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "tavo/hotspots/Hotspot.h"
#include "tavo/interaction/PlayerInteraction.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/menus/Menu.h"
#include "tavo/speech/Speech.h"

namespace Tavo {

namespace {

std::optional<Engine::Vector2> MenuPlacementScreenOf(const Engine::Vector3& world) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera)
        return std::nullopt;
    const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
    // A perspective camera projects points behind it to misleading screen positions, so negative
    // depth is refused there; an orthographic camera has no such mirroring, so its depth is
    // ignored. Non-finite results are refused for both.
    if (!std::isfinite(screen.x) || !std::isfinite(screen.y) || (!camera->orthographic && screen.z < 0.0f))
        return std::nullopt;
    return Engine::Vector2(screen.x, screen.y);
}

// The top middle of the first sprite on or below the character; its position without one.
std::optional<Engine::Vector2> MenuPlacementAboveCharacter(const Engine::SceneObject* character) {
    if (!character)
        return std::nullopt;
    Engine::Vector3 top = character->GetTransform().GetPosition();
    if (const auto* sprite = character->GetComponentInChildren<Engine::SpriteRenderer>(false)) {
        Engine::Vector3 corners[4];
        // When the sprite gives no corners, top keeps the character's position set above.
        if (sprite->GetWorldCorners(corners)) {
            // Scanning all four corners handles a rotated or flipped sprite, where no fixed corner
            // is the highest. Corners spanning x 2 to 4 with a highest y of 5 give the point (3,
            // 5).
            float left = corners[0].x, right = corners[0].x, high = corners[0].y;
            for (const Engine::Vector3& corner : corners) {
                left = std::min(left, corner.x);
                right = std::max(right, corner.x);
                high = std::max(high, corner.y);
            }
            top = Engine::Vector3((left + right) / 2.0f, high, corners[0].z);
        }
    }
    return MenuPlacementScreenOf(top);
}

}  // namespace

MenuPlacementKind PlacementKindOf(const Menu& menu) {
    if (menu.IsCanvasMenu()) {
        switch (menu.uiPositionType) {
            case UIPositionType::Manual:
                return MenuPlacementKind::None;
            case UIPositionType::FollowCursor:
                return MenuPlacementKind::FollowCursor;
            case UIPositionType::AppearAtCursorAndFreeze:
                return MenuPlacementKind::AppearAtCursorAndFreeze;
            case UIPositionType::OnHotspot:
                return MenuPlacementKind::OnHotspot;
            case UIPositionType::AboveSpeakingCharacter:
                return MenuPlacementKind::AboveSpeaker;
            case UIPositionType::AbovePlayer:
                return MenuPlacementKind::AbovePlayer;
        }
        // Reached only by an integer that matches no enumerator; such a menu is treated as static.
        return MenuPlacementKind::None;
    }
    switch (menu.positionType) {
        case MenuPositionType::Centred:
        case MenuPositionType::Aligned:
        case MenuPositionType::Manual:
            return MenuPlacementKind::None;
        case MenuPositionType::FollowCursor:
            return MenuPlacementKind::FollowCursor;
        case MenuPositionType::AppearAtCursorAndFreeze:
            return MenuPlacementKind::AppearAtCursorAndFreeze;
        case MenuPositionType::OnHotspot:
            return MenuPlacementKind::OnHotspot;
        case MenuPositionType::AboveSpeakingCharacter:
            return MenuPlacementKind::AboveSpeaker;
        case MenuPositionType::AbovePlayer:
            return MenuPlacementKind::AbovePlayer;
    }
    return MenuPlacementKind::None;
}

Engine::Vector2 MenuPointerScreenPoint() {
    const Engine::InputState& state = Engine::Input::Current().State();
    // An active touch takes precedence over the mouse position.
    if (!state.Touches().empty())
        return state.Touches().front().position;
    return state.MousePosition();
}

std::optional<Engine::Vector2> MenuPlacementTarget(const Menu& menu, MenuPlacementKind kind,
                                                   Engine::Vector2 pointer) {
    switch (kind) {
        case MenuPlacementKind::None:
            return std::nullopt;
        case MenuPlacementKind::FollowCursor:
        case MenuPlacementKind::AppearAtCursorAndFreeze:
            // A non-finite pointer would spread into the layout arithmetic, so it counts as no
            // target.
            if (!std::isfinite(pointer.x) || !std::isfinite(pointer.y))
                return std::nullopt;
            return pointer;
        case MenuPlacementKind::OnHotspot: {
            const Hotspot* hotspot = menu.ForHotspot();
            // The menu's own hotspot wins; the active one is only a fallback, so a menu opened for
            // one hotspot does not jump when another becomes active.
            if (!hotspot) {
                const auto* interaction = KickStarter::playerInteraction<PlayerInteraction>();
                hotspot = interaction ? interaction->GetActiveHotspot() : nullptr;
            }
            if (!hotspot)
                return std::nullopt;
            return MenuPlacementScreenOf(hotspot->GetIconPosition());
        }
        case MenuPlacementKind::AboveSpeaker: {
            const Speech* speech = menu.GetSpeech();
            // A null character is passed on deliberately: MenuPlacementAboveCharacter answers it
            // with an empty point.
            return MenuPlacementAboveCharacter(speech ? speech->GetSpeakingCharacter() : nullptr);
        }
        case MenuPlacementKind::AbovePlayer: {
            const auto* player = KickStarter::player<Engine::Component>();
            return MenuPlacementAboveCharacter(player ? &player->GetSceneObject() : nullptr);
        }
    }
    return std::nullopt;
}

void Menu::UpdatePlacement(Engine::Vector2 pointer, bool turningOn) {
    const MenuPlacementKind kind = PlacementKindOf(*this);
    // The freeze kind is placed only on the call made while turning on; skipping it on later calls
    // is what holds it still as the pointer moves.
    if (kind == MenuPlacementKind::None || (kind == MenuPlacementKind::AppearAtCursorAndFreeze && !turningOn))
        return;
    const std::optional<Engine::Vector2> target = MenuPlacementTarget(*this, kind, pointer);
    if (!target)
        return;
    if (IsCanvasMenu()) {
        PlaceCanvasPanel(*target, PlacesAbove(kind));
        return;
    }
    // An unchanged target skips the recalculation. The above flag is compared as well, because the
    // same point can mean the menu's centre or its bottom edge.
    if (placedAt_ && *placedAt_ == *target && placedAbove_ == PlacesAbove(kind))
        return;
    placedAt_ = *target;
    placedAbove_ = PlacesAbove(kind);
    // The stored point and flag must be set before this call, so that the new layout can use them.
    Recalculate();
}

// Returns the smallest screen rectangle around the canvas's active direct children, or nothing
// when no such child has a RectTransform.
std::optional<Engine::Rect> Menu::CanvasContentScreenRect() const {
    Engine::SceneObject* canvas = canvasObject_.Get();
    if (!canvas)
        return std::nullopt;
    std::optional<Engine::Rect> bounds;
    for (std::size_t i = 0; i < canvas->GetChildCount(); ++i) {
        Engine::SceneObject* child = canvas->GetChild(i);
        Engine::RectTransform* rect =
            child && child->IsActiveSelf() ? Engine::RectTransform::Of(*child) : nullptr;
        if (!rect)
            continue;
        const Engine::Rect r = rect->GetScreenRect();
        if (!bounds) {
            // The first rectangle is taken as it is; starting from an empty one at the origin
            // would stretch the bounds to the screen corner.
            bounds = r;
            continue;
        }
        // The union is taken on edges, then turned back into a size: x ranges 10 to 30 and 20 to
        // 60 give left 10, right 60 and width 50.
        const float left = std::min(bounds->x, r.x);
        const float bottom = std::min(bounds->y, r.y);
        const float right = std::max(bounds->x + bounds->width, r.x + r.width);
        const float top = std::max(bounds->y + bounds->height, r.y + r.height);
        bounds = Engine::Rect(left, bottom, right - left, top - bottom);
    }
    return bounds;
}

void Menu::ShiftCanvasContent(Engine::Vector2 delta) {
    Engine::SceneObject* canvas = canvasObject_.Get();
    if (!canvas || (delta.x == 0.0f && delta.y == 0.0f))
        return;
    // Inactive children are moved too, although CanvasContentScreenRect does not measure them, so
    // they keep their offset from the visible ones.
    for (std::size_t i = 0; i < canvas->GetChildCount(); ++i) {
        Engine::SceneObject* child = canvas->GetChild(i);
        Engine::RectTransform* rect = child ? Engine::RectTransform::Of(*child) : nullptr;
        if (!rect)
            continue;
        const Engine::Rect r = rect->GetScreenRect();
        const Engine::Vector2 pivot = rect->GetEffectivePivot();
        // The point passed is the pivot's current screen position plus the shift: x 100, width 50,
        // pivot 0.5 and a shift of 10 give 135.
        rect->SetFromScreenPoint(Engine::Vector2(r.x + pivot.x * r.width, r.y + pivot.y * r.height) + delta);
    }
}

void Menu::PlaceCanvasPanel(Engine::Vector2 target, bool above) {
    const std::optional<Engine::Rect> content = CanvasContentScreenRect();
    if (!content)
        return;
    Engine::Vector2 centre = target;
    // With a target y of 400 and content 100 high, the centre becomes 450 and the content spans
    // 400 to 500.
    if (above)
        centre.y += content->height / 2.0f;  // the bottom edge on the target
    if (fitWithinScreen) {
        const auto width = static_cast<float>(Engine::Screen::Width());
        const auto height = static_cast<float>(Engine::Screen::Height());
        // Clamping needs a lower limit no greater than the upper one, so content as wide as the
        // screen or wider is not clamped. Content 200 wide on a 1920 screen keeps its centre
        // between 100 and 1820. The height is handled the same way on its own.
        if (content->width < width)
            centre.x = std::clamp(centre.x, content->width / 2.0f, width - content->width / 2.0f);
        if (content->height < height)
            centre.y = std::clamp(centre.y, content->height / 2.0f, height - content->height / 2.0f);
    }
    // The shift is the wanted centre minus the present one, so repeating the call with the same
    // target moves the content by about nothing.
    ShiftCanvasContent(
        centre - Engine::Vector2(content->x + content->width / 2.0f, content->y + content->height / 2.0f));
}

}  // namespace Tavo
