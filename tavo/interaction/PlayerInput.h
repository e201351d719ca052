#pragma once
// PlayerInput: the input manager, a scene service on the game-engine object. It turns raw pointer,
// touch and button input into the facts the framework reads each frame: the pointer position
// (pixels, origin bottom-left), the click state (mouseState), the drag state and vector, named
// buttons, simulated buttons from menus and the active inputs; it owns the game's time scale.
//
// The click machine, each frame (UpdateInput), by the settings' inputMethod:
// - clickTime and doubleClickTime fall by 4 x the real frame time and stop at 0, so clickDelay 0.3
//   locks out 0.075 s and doubleClickDelay 1.0 leaves 0.25 s for the second tap.
// - A press (mouse button 0 or "InteractionA" down; on touch a single touch beginning) while the
//   state is Normal: DoubleClick inside the double-click window after the lock-out, else
//   SingleClick after the lock-out (opening the window); within the lock-out nothing. Each click
//   starts the lock-out.
// - No press: a right press (mouse button 1 / "InteractionB"; on touch a second finger beginning)
//   is RightClick; a held press is HeldDown and decides the drag state; a release after HeldDown
//   with no drag, once the lock-out has run out, is LetGo for one frame; otherwise Normal.
// - A click stays recent for clickDelay seconds of real time (lastclickTime); it was a double
//   click when lastClickWasDouble.
// - In a cutscene the "EndCutscene" input skips the cutscene.
// - Drags: dragVector is the pointer (y from the top) minus the drag start; deltaDragMouse is the
//   pointer's speed in pixels per second, kept from the previous frame when the frame took no
//   time (time scale 0).

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "tavo/interaction/DragHold.h"
#include "tavo/kernel/SettingsEnums.h"
#include "tavo/kernel/services/InteractionServices.h"

namespace Tavo {

class SettingsManager;
class StateHandler;
class IArrowPrompt;
struct MainData;

// Each direction lock blocks the input direction of its own name: up blocks y > 0, down y < 0,
// left x < 0 and right x > 0. Non-finite components count as 0.
Engine::Vector2 ApplyDirectionLocks(Engine::Vector2 raw, bool upLocked, bool downLocked, bool leftLocked,
                                    bool rightLocked);

// Overrides the cursor lock.
enum class ForceGameplayCursor : int { None = 0, KeepLocked = 1, KeepUnlocked = 2 };

class PlayerInput final : public Engine::Component, public IPlayerInput, public IInputControl {
public:
    Engine::AnimationCurve timeCurve;  // the time-scale curve being played; no keys when none
    double changeTimeStart = 0.0;      // real time at which the curve started
    MouseState mouseState = MouseState::Normal;
    bool canKeyboardControlMenusDuringGameplay = false;
    float clickDelay = 0.3f;        // click lock-out; runs down at 4 x real time
    float doubleClickDelay = 1.0f;  // double-click window; runs down at 4 x real time
    float clickTime = 0.0f;         // running click lock-out timer
    float doubleClickTime = 0.0f;   // running double-click window timer
    bool hasUnclickedSinceClick = false;
    bool lastClickWasDouble = false;
    float lastclickTime = 0.0f;   // real seconds left in which the last click counts as recent
    bool toggleCursorOn = false;  // the player's cursor-lock toggle
    DragState dragState = DragState::None;
    std::string dragOverrideInput;  // when set, the only input that starts drags
    std::string skipMovieKey;
    float cursorMoveSpeed = 4.0f;
    Engine::Vector2 xboxCursor;
    Engine::Vector2 mousePosition;  // pixels, origin bottom-left
    Engine::Vector2 lastMousePosition;
    Engine::Vector2 dragStartPosition;  // y measured from the top
    Engine::Vector2 dragEndPosition;
    Engine::Vector2 dragVector;
    float dragSpeed = 0.0f;
    Engine::Vector2 deltaDragMouse;  // pixels per second while dragging
    bool cursorIsLocked = false;
    ForceGameplayCursor forceGameplayCursor = ForceGameplayCursor::None;
    bool canDragMoveable = false;
    DragHold dragHold;  // the draggable the finger holds
    bool resetMouseDelta = false;
    bool mouseIsOnScreen = true;
    Engine::Vector2 moveKeys;  // direction input, length at most 1 (x right, y up)
    bool playerIsControlledRunning = false;
    // A simulated input (from menus), seen by one query or dropped 0.1 s later.
    std::string menuButtonInput;
    float menuButtonValue = 0.0f;
    SimulateInputType menuInput = SimulateInputType::Button;

    // --- IPlayerInput ------------------------------------------------------------------------------
    void DetectConversationInputs() override {}
    // Plays the time curve, runs the click timers and records this frame's click.
    void UpdateInput() override;
    // This frame's direction input (moveKeys) and running flag (playerIsControlledRunning) for
    // direct, first-person, drag and straight-to-cursor movement: cleared outside gameplay,
    // untouched with PointAndClick movement. The raw direction is the "Horizontal" and "Vertical"
    // axes, or on touch (and with Drag movement) the drag vector with y pointing up; the active
    // player's direction locks then apply (ApplyDirectionLocks) and its length is kept at most 1.
    void UpdateDirectInput(bool isInGameplay) override;
    void _FixedUpdate() override { dragHold.FixedStep(dragState, deltaDragMouse, mousePosition); }
    void DetectConversationNumerics() override {}
    // With the settings' drawDragLine, while the player is dragged: a line (dragLineWidth pixels,
    // dragLineColor) from the drag start to the pointer, in the immediate drawing pass.
    void DrawDragLine() override;
    MouseState GetMouseState() const override { return mouseState; }
    Engine::Vector2 GetCursorPosition() const override { return mousePosition; }
    void SetSimulatedCursorPosition(Engine::Vector2 position) override {
        xboxCursor = position;
        mousePosition = position;
    }
    bool IsInConversation(bool alsoPendingOption) const override {
        (void)alsoPendingOption;
        return false;
    }
    float GetTimeScale() const override { return timeScale; }
    void LetGoOfDraggedObject() override { dragHold.LetGo(); }
    // False when either is missing, else whether it is the held object.
    bool IsDragObjectHeld(const DragBase* dragBase) const { return dragHold.IsDragObjectHeld(dragBase); }
    // The time scale, the active inputs' states, the keyboard-menus switch.
    void SaveMainData(MainData& mainData) const;
    // Restores what SaveMainData wrote (a time scale that cannot be used is ignored); a cursor
    // state above 0 sets the toggle (1 = locked).
    void LoadMainData(const MainData& mainData);
    // Click state Normal, the cursor lock from the settings' movement method, the click lock-out
    // running.
    void OnInitGameEngine() override;

    // --- Reading -----------------------------------------------------------------------------------
    DragState GetDragState() const { return dragState; }
    // The arrow prompt on show and taking input (activeArrows); nullptr when none.
    IArrowPrompt* ActiveArrowPrompt() const;
    Engine::Vector2 GetMousePosition() const { return mousePosition; }
    // deltaDragMouse while dragging the camera, else dragVector.
    Engine::Vector2 GetDragVector() const {
        return dragState == DragState::_Camera ? deltaDragMouse : dragVector;
    }
    bool IsMouseOnScreen() const { return mouseIsOnScreen; }
    bool LastClickWasDouble() const { return lastClickWasDouble; }
    bool CanClick() const { return clickTime <= 0.0f; }
    // The drag is faster than the walk threshold (dragSpeed > dragWalkThreshold x 10; a threshold
    // of 0 or less: any drag).
    bool IsDragMoveSpeedOverWalkThreshold() const;
    // Ends a drag of the player: the drag vector and speed become 0.
    void ResetDragMovement() {
        dragVector = Engine::Vector2();
        dragSpeed = 0.0f;
    }
    bool CanDoubleClick() const { return doubleClickTime > 0.0f && clickTime <= 0.0f; }
    // Always, except on touch with the state Normal (no finger on the screen), unless an item is
    // dragged with drag-and-drop or the touch cursor is offset.
    bool IsCursorReadable() const;
    bool IsCursorLocked() const { return cursorIsLocked; }
    void ResetMouseClick() { mouseState = MouseState::Normal; }
    void ResetClick() {
        hasUnclickedSinceClick = false;
        clickTime = clickDelay;
    }
    void ResetDoubleClick() { doubleClickTime = doubleClickDelay; }

    // --- Simulated input ------------------------------------------------------------------------------
    // Ignored for an empty name; a button's value is 1. Stops after 0.1 s of real time.
    void SimulateInput(SimulateInputType type, const std::string& axis, float value);
    void SimulateInputButton(const std::string& button) {
        SimulateInput(SimulateInputType::Button, button, 1.0f);
    }
    void SimulateInputAxis(const std::string& axis, float value) {
        SimulateInput(SimulateInputType::Axis, axis, value);
    }
    void StopSimulatingInput() { menuButtonInput.clear(); }

    // --- Cursor lock ---------------------------------------------------------------------------------
    void ToggleCursor() { toggleCursorOn = !toggleCursorOn; }
    void SetInGameCursorState(bool lockState) { toggleCursorOn = lockState; }
    bool GetInGameCursorState() const { return toggleCursorOn; }

    // --- IInputControl -----------------------------------------------------------------------------
    void SetTimeScale(float newTimeScale) override;
    void SetTimeCurve(const Engine::AnimationCurve& curve) override;
    bool HasTimeCurve() const override { return !timeCurve.keys.empty(); }
    bool InputGetButton(const std::string& axis) override;
    bool InputGetButtonDown(const std::string& axis) override;
    bool InputGetButtonUp(const std::string& axis) override;
    float InputGetAxis(const std::string& axis) override;
    // True while lastclickTime > 0 and lastClickWasDouble equals checkForDouble.
    bool ClickedRecently(bool checkForDouble) const override;
    // First-person play starts with the cursor locked; every other method takes the settings'
    // lockCursorOnStart (unlocked without settings).
    void InitialiseCursorLock(MovementMethod movementMethod) override;
    void SetCanKeyboardControlMenusDuringGameplay(bool state) override {
        canKeyboardControlMenusDuringGameplay = state;
    }

private:
    void UpdateTimeCurve();
    // In a cutscene, the "EndCutscene" input (when the project has one) skips it, as the
    // action-list manager's EndCutscene does.
    void EndCutsceneOnInput();

    // The game's time scale; set only through SetTimeScale, so it always follows IsUsableTimeScale.
    float timeScale = 1.0f;
    void UpdateClicks();
    void ReadPointer(const SettingsManager* settings);
    void RunClickMachine(bool press, bool rightPress, bool held);
    void SetDoubleClickState(float realDelta);
    // Hands this frame's direction input and single click to the arrow prompt on show.
    void HandleArrowPromptInput(const SettingsManager& settings, IArrowPrompt& arrows);
    void SetDragState(const SettingsManager* settings);
    void CycleInteractionsByInput(const SettingsManager* settings, const StateHandler& stateHandler);
    void UpdateDrag(float frameTime);
    void TestActiveInputs();
    bool SimulatedButtonDown(const std::string& axis);

    bool cycleAxisArmed_ = true;        // the "CycleInteractions" axis has returned inside its dead zone
    double simulationStopTime_ = -1.0;  // real time at which the simulated input is dropped
};

}  // namespace Tavo
