// PlayerCursor: the cursor's picture.

#include "engine/math/Rect.h"
#include "engine/render/ImmediateDraw.h"
#include "engine/render/Texture.h"
#include "tavo/interaction/CursorManager.h"
#include "tavo/interaction/PlayerCursor.h"
#include "tavo/interaction/PlayerInput.h"
#include "tavo/interaction/PlayerInteraction.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/StateHandler.h"

namespace Tavo {

// The rules run in order and the first one with a picture wins. An unset waitIcon, icon texture or
// mouseOverIcon drops through to the next rule. Without a StateHandler the game counts as neither
// paused nor in a cutscene, so OnlyWhenPaused then gives no picture.
const Engine::Texture* PlayerCursor::CurrentPicture() const {
    const auto* cursors = KickStarter::cursorManager<CursorManager>();
    const SettingsManager* settings = KickStarter::settingsManager();
    const StateHandler* handler = KickStarter::stateHandler();
    if (!cursors || !settings || settings->IsTouch() || !IsCursorShown())
        return nullptr;
    const bool paused = handler && handler->IsPaused();
    if (cursors->cursorDisplay == CursorDisplay::OnlyWhenPaused && !paused)
        return nullptr;
    if (handler && handler->gameState() == GameState::Cutscene && cursors->waitIcon)
        return cursors->waitIcon.Get();
    // The chosen icon is tested before the hotspot, so while an icon with a texture is selected
    // the mouseOverIcon does not appear.
    if (const CursorIcon* icon = cursors->GetCursorIconFromID(selectedCursorID_); icon && icon->texture)
        return icon->texture.Get();
    const auto* interaction = KickStarter::playerInteraction<PlayerInteraction>();
    if (interaction && interaction->IsMouseOverHotspot() && cursors->mouseOverIcon)
        return cursors->mouseOverIcon.Get();
    return cursors->pointerIcon.Get();
}

void PlayerCursor::DrawCursor() {
    const Engine::Texture* picture = CurrentPicture();
    const auto* input = KickStarter::playerInput<PlayerInput>();
    // The pointer can lie outside the window, and a picture without width or height would give an
    // empty rectangle; both cases draw nothing.
    if (!picture || !input || !input->IsMouseOnScreen() || picture->Width() <= 0 || picture->Height() <= 0)
        return;
    // The picture at its own size, centred on the pointer (pixels from the bottom-left).
    const float width = static_cast<float>(picture->Width());
    const float height = static_cast<float>(picture->Height());
    const Engine::Vector2 at = input->GetMousePosition();
    // The rectangle starts at its corner, so half the size comes off the pointer: a 32 x 32
    // picture at (100, 50) starts at (84, 34).
    Engine::ImmediateDraw::DrawTexture(Engine::Rect(at.x - width / 2, at.y - height / 2, width, height),
                                       picture);
}

}  // namespace Tavo
