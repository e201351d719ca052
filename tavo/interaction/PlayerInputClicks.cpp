// PlayerInput: reading the pointer, the click and drag state machine, simulated input, active
// inputs and the main-data record.

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "tavo/interaction/ActiveInputs.h"
#include "tavo/interaction/PlayerInput.h"
#include "tavo/inventory/RuntimeInventory.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/MainData.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/kernel/services/InteractionServices.h"
#include "tavo/kernel/services/MenuServices.h"

namespace Tavo {

namespace {

// Buttons the click machine reads; a project without them simply has the mouse and touches.
bool ClickButtonDown(const char* name) {
    return Engine::Input::Current().Named().FindButtonDown(name).value_or(false);
}

bool ClickButtonHeld(const char* name) {
    return Engine::Input::Current().Named().FindButton(name).value_or(false);
}

float ClickAxis(const char* name) {
    return Engine::Input::Current().Named().FindAxis(name).value_or(0.0f);
}

constexpr double kSimulatedInputSeconds = 0.1;

}  // namespace

// The order matters. The old pointer position is kept, ReadPointer sets the new one and runs the
// click machine, and the later steps work from the state it leaves. The active inputs are tested
// last and so meet this frame's clicks and drags.
void PlayerInput::UpdateClicks() {
    const auto realDelta = static_cast<float>(Engine::Time::UnscaledDeltaTime());
    // Unscaled time keeps the click timers running while the time scale is 0. They stand before
    // the early return, so they also run down without settings or a StateHandler.
    clickTime = std::max(0.0f, clickTime - 4.0f * realDelta);
    doubleClickTime = std::max(0.0f, doubleClickTime - 4.0f * realDelta);
    // A stop time of -1 means no deadline is pending.
    if (simulationStopTime_ >= 0.0 && Engine::Time::RealTime() >= simulationStopTime_) {
        StopSimulatingInput();
        simulationStopTime_ = -1.0;
    }

    SettingsManager* settings = KickStarter::settingsManager();
    StateHandler* stateHandler = KickStarter::stateHandler();
    if (!settings || !stateHandler) {
        // Without them only the drag line would update; there is no drag to draw.
        return;
    }
    // Kept before ReadPointer overwrites mousePosition, since UpdateDrag takes the difference of
    // the two as this frame's movement.
    lastMousePosition = mousePosition;
    // Toggled before ReadPointer, so the new lock already decides this frame's pointer position.
    if (stateHandler->IsInGameplay() && ClickButtonDown("ToggleCursor"))
        ToggleCursor();

    ReadPointer(settings);
    SetDoubleClickState(realDelta);
    // Reaching Normal marks the button as released since the last click and allows a moveable to
    // be picked up again.
    if (mouseState == MouseState::Normal) {
        hasUnclickedSinceClick = true;
        canDragMoveable = true;
    }
    // Makes the movement of this frame 0, so a pointer that jumped to a new place is not measured
    // as a very fast drag.
    if (resetMouseDelta) {
        lastMousePosition = mousePosition;
        resetMouseDelta = false;
    }
    CycleInteractionsByInput(settings, *stateHandler);
    dragHold.UpdateDrag(mouseState, dragState, mousePosition, canDragMoveable);
    UpdateDrag(static_cast<float>(Engine::Time::DeltaTime()));
    TestActiveInputs();
}

// With interactions cycled in an open interaction menu, "CycleInteractionsRight" /
// "CycleInteractionsLeft" step through them, and so does the "CycleInteractions" axis once per push.
void PlayerInput::CycleInteractionsByInput(const SettingsManager* settings,
                                           const StateHandler& stateHandler) {
    auto* menus = KickStarter::playerMenus<IInteractionMenus>();
    if (!settings || !menus || !stateHandler.IsInGameplay() ||
        settings->interactionMethod != Tavo_InteractionMethod::ChooseHotspotThenInteraction ||
        settings->SelectInteractionMethod() != SelectInteractions::CyclingMenuAndClickingHotspot ||
        !menus->IsInteractionMenuOn()) {
        // Outside the cycling menu the axis counts as armed, so one already pushed when the menu
        // opens steps at once.
        cycleAxisArmed_ = true;
        return;
    }
    int direction = 0;
    if (ClickButtonDown("CycleInteractionsRight"))
        direction = 1;
    else if (ClickButtonDown("CycleInteractionsLeft"))
        direction = -1;
    const float axis = ClickAxis("CycleInteractions");
    // Readings of 0, 0.6, 0.8, 0.05 and -0.5 in successive frames give no step, +1, no step,
    // re-arming, then -1. A button press in the same frame takes precedence and leaves the axis
    // armed.
    if (std::abs(axis) <= 0.1f) {
        cycleAxisArmed_ = true;
    } else if (cycleAxisArmed_ && direction == 0) {
        cycleAxisArmed_ = false;
        direction = axis > 0.0f ? 1 : -1;
    }
    if (direction != 0)
        menus->CycleInteractions(direction);
}

void PlayerInput::ReadPointer(const SettingsManager* settings) {
    const Engine::InputState& state = Engine::Input::Current().State();
    const StateHandler* stateHandler = KickStarter::stateHandler();
    const bool paused = stateHandler && stateHandler->IsPaused();
    // A negative size would put the upper bound of the std::clamp calls below the lower one, which
    // std::clamp does not allow.
    const auto width = static_cast<float>(std::max(0, Engine::Screen::Width()));
    const auto height = static_cast<float>(std::max(0, Engine::Screen::Height()));

    // A pause frees the cursor in every mode, KeepLocked included. toggleCursorOn is not changed
    // by this, so the player's choice holds again after the pause.
    switch (forceGameplayCursor) {
        case ForceGameplayCursor::KeepLocked:
            cursorIsLocked = !paused;
            break;
        case ForceGameplayCursor::KeepUnlocked:
            cursorIsLocked = false;
            break;
        case ForceGameplayCursor::None:
            cursorIsLocked = !paused && toggleCursorOn;
            break;
    }
    // Comes after the switch so that choosing a dialogue option frees the cursor even with
    // KeepLocked.
    if (stateHandler && stateHandler->gameState() == GameState::DialogOptions &&
        !settings->allowGameplayDuringConversations)
        cursorIsLocked = false;

    bool press = false;
    bool rightPress = false;
    bool held = false;
    switch (settings->inputMethod) {
        case InputMethod::TouchScreen: {
            const std::span<const Engine::Touch> touches = state.Touches();
            const std::size_t count = touches.size();
            if (cursorIsLocked) {
                mousePosition = Engine::Vector2(width * 0.5f, height * 0.5f);
            } else if (count >= 1) {
                mousePosition = touches[0].position;
            }
            if (mouseState == MouseState::Normal)
                dragState = DragState::None;
            const auto isDown = [](const Engine::Touch& touch) {
                return touch.phase != Engine::TouchPhase::Ended &&
                       touch.phase != Engine::TouchPhase::Canceled;
            };
            // One finger gives press in the frame it begins, held while it stays, and neither when
            // it ends, which the click machine reads as the release. Three or more fingers set
            // none of the flags.
            press = count == 1 && touches[0].phase == Engine::TouchPhase::Began;
            rightPress = count == 2 && touches[1].phase == Engine::TouchPhase::Began;
            held = count == 1 && isDown(touches[0]) && !press;
            break;
        }
        case InputMethod::KeyboardOrController: {
            const float frame = static_cast<float>(Engine::Time::UnscaledDeltaTime());
            // With cursorMoveSpeed 4 a fully pushed axis moves 300 x 4 = 1200 pixels per second.
            // Scaled on a 1920 x 1080 screen, half the diagonal is about 1101, giving about 4406.
            // The frame time is unscaled, so the cursor also moves at time scale 0.
            const float scale = settings->scaleCursorSpeedWithScreen
                                    ? std::sqrt(width * width + height * height) * 0.5f
                                    : 300.0f;
            // xboxCursor keeps moving while the cursor is locked and mousePosition reports the
            // centre, so unlocking shows the pointer wherever the axes have taken it.
            xboxCursor.x += ClickAxis("CursorHorizontal") * cursorMoveSpeed * frame * scale;
            xboxCursor.y += ClickAxis("CursorVertical") * cursorMoveSpeed * frame * scale;
            xboxCursor.x = std::clamp(xboxCursor.x, 0.0f, width);
            xboxCursor.y = std::clamp(xboxCursor.y, 0.0f, height);
            mousePosition = cursorIsLocked ? Engine::Vector2(width * 0.5f, height * 0.5f) : xboxCursor;
            press = ClickButtonDown("InteractionA");
            rightPress = ClickButtonDown("InteractionB");
            // The override replaces the held test alone; clicks still come from "InteractionA".
            // InputGetButton also accepts a simulated button.
            held = dragOverrideInput.empty() ? ClickButtonHeld("InteractionA")
                                             : InputGetButton(dragOverrideInput);
            break;
        }
        case InputMethod::MouseAndKeyboard: {
            mousePosition =
                cursorIsLocked ? Engine::Vector2(width * 0.5f, height * 0.5f) : state.MousePosition();
            press = state.GetMouseButtonDown(0) || ClickButtonDown("InteractionA");
            rightPress = state.GetMouseButtonDown(1) || ClickButtonDown("InteractionB");
            held = dragOverrideInput.empty() ? (state.GetMouseButton(0) || ClickButtonHeld("InteractionA"))
                                             : InputGetButton(dragOverrideInput);
            break;
        }
    }
    // Done before the click machine, which may copy the position into dragStartPosition.
    if (!std::isfinite(mousePosition.x) || !std::isfinite(mousePosition.y))
        mousePosition = Engine::Vector2();
    RunClickMachine(press, rightPress, held);
}

// Tests press, right press, held and release in that order, and the first that applies decides the
// state. The first three return early, so the drag state is cleared just on the release path at
// the end.
void PlayerInput::RunClickMachine(bool press, bool rightPress, bool held) {
    const float height = static_cast<float>(std::max(0, Engine::Screen::Height()));
    if (press) {
        // A press that arrives before the state is back to Normal changes nothing, not even the
        // timers.
        if (mouseState != MouseState::Normal)
            return;
        // With the default delays and a click at 0 s, a tap at 0.05 s finds clickTime at 0.1 and
        // is ignored. A tap at 0.1 s finds clickTime at 0 and the window at 0.6, a DoubleClick. A
        // tap at 0.3 s finds both at 0 and is a new SingleClick.
        if (doubleClickTime > 0.0f && clickTime <= 0.0f) {
            mouseState = MouseState::DoubleClick;
            hasUnclickedSinceClick = false;
            clickTime = clickDelay;
        } else if (clickTime <= 0.0f) {
            mouseState = MouseState::SingleClick;
            // Flipped to count y from the top, as UpdateDrag does: on a 1080 high screen a pointer
            // y of 200 becomes 880.
            dragStartPosition = Engine::Vector2(mousePosition.x, height - mousePosition.y);
            hasUnclickedSinceClick = false;
            clickTime = clickDelay;
            doubleClickTime = doubleClickDelay;
        } else {
            mouseState = MouseState::Normal;
        }
        return;
    }
    // A right press neither waits for the lock-out nor starts it.
    if (rightPress) {
        mouseState = MouseState::RightClick;
        return;
    }
    if (held) {
        mouseState = MouseState::HeldDown;
        SetDragState(KickStarter::settingsManager());
        return;
    }
    // dragState has to be read before it is cleared below; otherwise the end of a drag would pass
    // for a LetGo.
    if (mouseState == MouseState::HeldDown && dragState == DragState::None && clickTime <= 0.0f)
        mouseState = MouseState::LetGo;
    else
        mouseState = MouseState::Normal;
    dragState = DragState::None;
}

// Runs after the click machine, so ClickedRecently already answers for a click in its own frame.
// Here the time falls at the real rate, not four times as fast: a clickDelay of 0.3 has 0.2 left
// after a further 0.1 s.
void PlayerInput::SetDoubleClickState(float realDelta) {
    switch (mouseState) {
        case MouseState::SingleClick:
        case MouseState::RightClick:
            lastClickWasDouble = false;
            lastclickTime = clickDelay;
            break;
        case MouseState::DoubleClick:
            lastClickWasDouble = true;
            lastclickTime = clickDelay;
            break;
        case MouseState::LetGo:
            lastClickWasDouble = false;
            break;
        default:
            if (lastclickTime > 0.0f)
                lastclickTime = std::max(0.0f, lastclickTime - realDelta);
            break;
    }
}

// Ranks what a held press can drag: the selected inventory item, the arrow prompt on touch, a held
// moveable, then the player. It runs before UpdateDrag, so dragVector here is still the one from
// the previous frame.
void PlayerInput::SetDragState(const SettingsManager* settings) {
    if (!settings)
        return;
    const StateHandler* stateHandler = KickStarter::stateHandler();
    const bool gameplay = stateHandler && stateHandler->IsInGameplay();
    const bool pausedOrPlaying = gameplay || (stateHandler && stateHandler->IsPaused());
    const DragState before = dragState;
    const auto* inventory = KickStarter::runtimeInventory<RuntimeInventory>();
    if (inventory && inventory->SelectedItem() && settings->inventoryDragDrop && pausedOrPlaying) {
        // With a threshold of 10, drag lengths of 4, 12 and 6 give PreInventory, Inventory and
        // Inventory: once begun, the item drag does not fall back. PreInventory is needed because
        // UpdateDrag keeps dragVector at 0 while the state is None, so the threshold could not be
        // reached.
        if (dragVector.Magnitude() >= settings->dragDropThreshold)
            dragState = DragState::Inventory;
        else if (dragState != DragState::Inventory)
            dragState = DragState::PreInventory;
    } else if (settings->IsTouch() && ActiveArrowPrompt()) {
        dragState = DragState::ScreenArrows;
    } else if (dragHold.IsHeld()) {
        dragState = DragState::Moveable;
    } else {
        const MovementMethod method = settings->movementMethod;
        // On touch a held finger also steers the player with the other methods, except
        // PointAndClick here and None in the test below.
        const bool dragMoves = method == MovementMethod::Drag || method == MovementMethod::StraightToCursor ||
                               (method != MovementMethod::PointAndClick && settings->IsTouch());
        const auto* interaction = KickStarter::playerInteraction<IPlayerInteraction>();
        const bool overHotspot = interaction && interaction->HasActiveHotspot();
        const auto* menus = KickStarter::playerMenus<IInteractionMenus>();
        const bool menuInTheWay = menus && (menus->IsInteractionMenuOn() || menus->IsMouseOverMenu());
        if (dragMoves && method != MovementMethod::None) {
            // If the test fails dragState is left as it is, so a player drag that is already
            // running goes on across a hotspot or a menu.
            if (gameplay && !overHotspot && !menuInTheWay)
                dragState = DragState::Player;
        } else {
            dragState = DragState::None;
        }
    }
    if (before == DragState::None && dragState != DragState::None) {
        resetMouseDelta = true;
        lastMousePosition = mousePosition;
    }
}

void PlayerInput::UpdateDrag(float frameTime) {
    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());
    // A frame time of 0 would divide by zero, so the speed is left alone then.
    if (dragState != DragState::None && frameTime > 0.0f && std::isfinite(frameTime))
        deltaDragMouse = (mousePosition - lastMousePosition) / frameTime;
    if (dragState == DragState::None) {
        dragVector = Engine::Vector2();
    } else {
        // On a 1080 high screen, a drag from pointer y 200 to 260 runs from 880 to 820, so
        // dragVector.y is -60: upward movement is negative.
        dragEndPosition = Engine::Vector2(mousePosition.x, height - mousePosition.y);
        dragVector = dragEndPosition - dragStartPosition;
    }
    dragSpeed = dragVector.Magnitude();
    // The edges count as on screen, while a screen without width or height has no pointer on it.
    mouseIsOnScreen = width > 0.0f && height > 0.0f && mousePosition.x >= 0.0f && mousePosition.x <= width &&
                      mousePosition.y >= 0.0f && mousePosition.y <= height;
}

bool PlayerInput::IsCursorReadable() const {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings || !settings->IsTouch() || mouseState != MouseState::Normal)
        return true;
    const auto* inventory = KickStarter::runtimeInventory<RuntimeInventory>();
    if (inventory && inventory->SelectedItem() && settings->inventoryDragDrop &&
        dragState == DragState::Inventory)
        return true;
    return settings->offsetTouchCursor;
}

void PlayerInput::SimulateInput(SimulateInputType type, const std::string& axis, float value) {
    if (axis.empty())
        return;
    // There is one slot: a new simulated input replaces a pending one and starts its own 0.1 s.
    menuButtonInput = axis;
    menuInput = type;
    menuButtonValue = type == SimulateInputType::Button ? 1.0f : value;
    // The drop happens in UpdateClicks, at the first frame that reaches this time: set at 12.0 s,
    // it goes at 12.1 s or just after.
    simulationStopTime_ = Engine::Time::RealTime() + kSimulatedInputSeconds;
}

// A simulated button is seen by one query only.
bool PlayerInput::SimulatedButtonDown(const std::string& axis) {
    // Callers must turn away an empty name first. Once a simulated button is used up,
    // menuButtonInput is empty while menuButtonValue is still 1, so an empty name would match and
    // count as pressed.
    if (menuButtonInput != axis || menuInput != SimulateInputType::Button)
        return false;
    menuButtonInput.clear();
    return menuButtonValue > 0.0f;
}

void PlayerInput::TestActiveInputs() {
    SettingsManager* settings = KickStarter::settingsManager();
    const StateHandler* stateHandler = KickStarter::stateHandler();
    if (!settings || !stateHandler)
        return;
    const GameState state = stateHandler->gameState();
    // The list order is a priority: the first input that reports true ends the loop, and those
    // after it are not tested in this frame.
    for (ActiveInput& input : settings->activeInputs) {
        if (TestForActiveInput(input, *this, state))
            return;
    }
}

void PlayerInput::SaveMainData(MainData& mainData) const {
    // This is the game's own scale and not the engine's current one, so a save made during a pause
    // keeps the scale used in play.
    mainData.timeScale = timeScale;
    mainData.canKeyboardControlMenusDuringGameplay = canKeyboardControlMenusDuringGameplay;
    // 1 stands for locked and 2 for unlocked. That leaves 0 for a record without a cursor state,
    // which LoadMainData passes over, keeping the present toggle.
    mainData.toggleCursorState = toggleCursorOn ? 1 : 2;
    if (const SettingsManager* settings = KickStarter::settingsManager())
        mainData.activeInputsData = CreateActiveInputsSaveData(settings->activeInputs);
}

void PlayerInput::LoadMainData(const MainData& mainData) {
    SetTimeScale(mainData.timeScale);  // ignores a time scale that cannot be used
    canKeyboardControlMenusDuringGameplay = mainData.canKeyboardControlMenusDuringGameplay;
    if (mainData.toggleCursorState > 0)
        toggleCursorOn = mainData.toggleCursorState == 1;
    if (SettingsManager* settings = KickStarter::settingsManager())
        LoadActiveInputsSaveData(settings->activeInputs, mainData.activeInputsData);
}

}  // namespace Tavo
