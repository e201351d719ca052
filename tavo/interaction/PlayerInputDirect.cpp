// PlayerInput: direction input for direct, first-person, drag and straight-to-cursor movement.

#include <algorithm>
#include <cmath>

#include "engine/render/ImmediateDraw.h"
#include "engine/render/Screen.h"
#include "tavo/characters/Player.h"
#include "tavo/interaction/PlayerInput.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/kernel/services/DisplayServices.h"

namespace Tavo {
namespace {

// Works out the player's direction in moveKeys and the running flag from either the input axes or
// the current drag. UpdateDirectInput leads: an arrow prompt on show takes the input first through
// HandleArrowPromptInput, then the gameplay and movement method checks apply, and
// ApplyDirectionLocks filters the direction before it is cut to a length of at most 1. The drag
// fields and mouse state are read as they stand, so they must be up to date before the call.
// DrawDragLine and IsDragMoveSpeedOverWalkThreshold read the same drag state without changing it.
float DirectInputFinite(float value) {
    return std::isfinite(value) ? value : 0.0f;
}

}  // namespace

// Each lock removes just its own half of an axis: with up locked, (0.5, 1) becomes (0.5, 0) while
// (0.5, -1) passes unchanged. NaN and infinite components count as 0.
Engine::Vector2 ApplyDirectionLocks(Engine::Vector2 raw, bool upLocked, bool downLocked, bool leftLocked,
                                    bool rightLocked) {
    Engine::Vector2 keys{DirectInputFinite(raw.x), DirectInputFinite(raw.y)};
    if ((upLocked && keys.y > 0.0f) || (downLocked && keys.y < 0.0f))
        keys.y = 0.0f;
    if ((leftLocked && keys.x < 0.0f) || (rightLocked && keys.x > 0.0f))
        keys.x = 0.0f;
    return keys;
}

void PlayerInput::DrawDragLine() {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings || !settings->drawDragLine || dragState != DragState::Player)
        return;
    const float width = settings->dragLineWidth;
    // The negated comparison turns away a NaN width as well as zero and negative ones; the second
    // test stops an infinite one.
    if (!(width > 0.0f) || !std::isfinite(width))
        return;
    // The drag start is measured from the top of the screen, the pointer from the bottom.
    const float height = static_cast<float>(Engine::Screen::Height());
    // On a screen 1080 high, a drag begun at y 200 is drawn from y 880.
    const Engine::Vector2 from{dragStartPosition.x, height - dragStartPosition.y};
    Engine::ImmediateDraw::DrawLine(from, mousePosition, width, settings->dragLineColor);
}

// Without settings, or with a threshold of 0 or less, any positive drag speed counts. Otherwise
// the threshold is scaled by ten: 5 needs a speed above 50.
bool PlayerInput::IsDragMoveSpeedOverWalkThreshold() const {
    const SettingsManager* settings = KickStarter::settingsManager();
    const float threshold = settings ? settings->dragWalkThreshold : 0.0f;
    if (!(threshold > 0.0f))
        return dragSpeed > 0.0f;
    return dragSpeed > threshold * 10.0f;
}

IArrowPrompt* PlayerInput::ActiveArrowPrompt() const {
    StateHandler* stateHandler = KickStarter::stateHandler();
    IArrowPrompt* active = nullptr;
    if (stateHandler) {
        // Later prompts are still visited, so the test on active keeps the first match from being
        // replaced.
        stateHandler->ArrowPrompts().ForEach([&active](IArrowPrompt& prompt) {
            if (!active && prompt.IsActiveArrows())
                active = &prompt;
        });
    }
    return active;
}

// Direction input is the axes, or on a touch screen the drag over the arrows scaled by the drag
// thresholds; a tap chooses the arrow under it.
void PlayerInput::HandleArrowPromptInput(const SettingsManager& settings, IArrowPrompt& arrows) {
    Engine::Vector2 direction;
    if (!settings.IsTouch()) {
        // Vertical is negated because the prompt takes y as growing downwards, the same sense
        // dragVector has.
        direction = Engine::Vector2{InputGetAxis("Horizontal"), -InputGetAxis("Vertical")};
    } else if (dragState == DragState::ScreenArrows && settings.dragRunThreshold > 0.0f &&
               settings.dragWalkThreshold > 0.0f) {
        // Both divisors are known to be above zero here. A drag of 100 with thresholds 10 and 5
        // gives 2.
        direction = dragVector / settings.dragRunThreshold / settings.dragWalkThreshold;
    }
    const float threshold = settings.inputMethod == InputMethod::MouseAndKeyboard ? 0.05f : 0.95f;
    if ((direction.x != 0.0f || direction.y != 0.0f) &&
        arrows.ProcessDirectionInput(direction.x, direction.y, threshold))
        return;
    // The second of two quick taps counts too: an arrow missed once is not ignored next time.
    if (mouseState == MouseState::SingleClick || mouseState == MouseState::DoubleClick) {
        const auto height = static_cast<float>(Engine::Screen::Height());
        // The click is used up only when an arrow takes it; a tap that misses stays in mouseState.
        if (arrows.ProcessClick(mousePosition.x, height - mousePosition.y))
            ResetMouseClick();
    }
}

void PlayerInput::UpdateDirectInput(bool isInGameplay) {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (IArrowPrompt* arrows = settings ? ActiveArrowPrompt() : nullptr) {
        // While the prompt is on show the direction input is its own, and nobody moves.
        HandleArrowPromptInput(*settings, *arrows);
        return;
    }
    if (!isInGameplay) {
        moveKeys = Engine::Vector2();
        return;
    }
    if (!settings || settings->movementMethod == MovementMethod::PointAndClick)
        return;
    const MovementMethod method = settings->movementMethod;
    const bool customTouchAxes =
        (method == MovementMethod::FirstPerson &&
         settings->firstPersonTouchScreen == FirstPersonTouchScreen::CustomInput) ||
        (method == MovementMethod::Direct && settings->directTouchScreen == DirectTouchScreen::CustomInput);
    // On touch the drag steers unless the method in use asks for custom input, when the axes are
    // read instead. The Drag method reads the drag on every device.
    const bool fromDrag = (settings->IsTouch() || method == MovementMethod::Drag) && !customTouchAxes;
    Engine::Vector2 raw;
    if (fromDrag) {
        if (dragState != DragState::None)
            raw = Engine::Vector2{dragVector.x, -dragVector.y};
    } else {
        raw = Engine::Vector2{InputGetAxis("Horizontal"), InputGetAxis("Vertical")};
    }

    Player* player = KickStarter::player<Player>();
    if (player) {
        // Locks come before the scaling at the end: (30, 40) with up locked becomes (30, 0) and
        // then (1, 0), so the free direction keeps full strength.
        raw = ApplyDirectionLocks(raw, player->upMovementLocked, player->downMovementLocked,
                                  player->leftMovementLocked, player->rightMovementLocked);
        switch (player->runningLocked) {
            case PlayerMoveLock::AlwaysWalk:
                playerIsControlledRunning = false;
                break;
            case PlayerMoveLock::Free:
                if (!fromDrag) {
                    if (InputGetButtonDown("ToggleRun"))
                        player->toggleRun = !player->toggleRun;
                    playerIsControlledRunning = InputGetAxis("Run") > 0.1f || InputGetButton("Run");
                    // A latched toggle reverses the held input, so holding Run then means walking.
                    if (player->toggleRun &&
                        (method == MovementMethod::Direct || method == MovementMethod::FirstPerson))
                        playerIsControlledRunning = !playerIsControlledRunning;
                } else {
                    const float threshold = settings->dragRunThreshold;
                    playerIsControlledRunning =
                        dragState != DragState::None &&
                        (threshold > 0.0f ? dragSpeed > threshold * 10.0f : dragSpeed > 0.0f);
                }
                break;
            default:
                playerIsControlledRunning = true;
                break;
        }
    }
    // Drags are in pixels: only their direction counts.
    const float length = raw.Magnitude();
    // A drag of (30, 40) has length 50 and becomes (0.6, 0.8). Shorter input is kept, so a
    // half-tilted stick still gives 0.5.
    moveKeys = length > 1.0f ? raw / length : raw;
}

}  // namespace Tavo
