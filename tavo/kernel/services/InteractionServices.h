#pragma once
// What the kernel (main loop, start-up, settings queries) calls on the interaction and input
// subsystem (tavo/interaction). The real classes there implement these interfaces; the kernel
// reaches them through KickStarter and the StateHandler registries without depending on that
// library. The control interfaces further down are what Actions ask of the same services.

#include <cmath>
#include <string>

#include "engine/math/Vector2.h"

namespace Engine {
class AnimationCurve;
}

namespace Tavo {

class DetectHotspots;
class Hotspot;
class ICamera;

// This frame's click state.
enum class MouseState : int {
    Normal = 0,
    SingleClick = 1,
    RightClick = 2,
    DoubleClick = 3,
    HeldDown = 4,
    LetGo = 5
};

// What a held press is dragging.
enum class DragState : int {
    None = 0,
    Player = 1,
    Inventory = 2,
    PreInventory = 3,
    Menu = 4,
    ScreenArrows = 5,
    Moveable = 6,
    _Camera = 7
};

// How the cursor is drawn.
enum class CursorRendering : int { Software = 0, Hardware = 1 };

// The rule every change of the game's time scale follows: a finite scale above 0 is taken; any
// other leaves the previous one (a scale of 0 would freeze the game for good).
inline bool IsUsableTimeScale(double timeScale) {
    return std::isfinite(timeScale) && timeScale > 0.0;
}

// PlayerInput: the input manager.
class IPlayerInput {
public:
    virtual ~IPlayerInput() = default;
    virtual void DetectConversationInputs() = 0;
    virtual void UpdateInput() = 0;
    virtual void UpdateDirectInput(bool isInGameplay) = 0;
    // Fixed-step work of the input manager.
    virtual void _FixedUpdate() = 0;
    // The drawing-pass work.
    virtual void DetectConversationNumerics() = 0;
    virtual void DrawDragLine() = 0;
    virtual MouseState GetMouseState() const = 0;
    // A conversation shows its options, or (with alsoPendingOption) has an option pending.
    virtual bool IsInConversation(bool alsoPendingOption) const = 0;
    // The game's time scale, restored when the game leaves Paused (only when IsUsableTimeScale).
    virtual float GetTimeScale() const = 0;
    // Lets go of the object being dragged and forgets it.
    virtual void LetGoOfDraggedObject() = 0;
    virtual void OnInitGameEngine() = 0;
    // The cursor's position this frame, in screen pixels (origin bottom-left).
    virtual Engine::Vector2 GetCursorPosition() const { return {}; }
    // Puts the simulated cursor of keyboard or controller input at that position.
    virtual void SetSimulatedCursorPosition(Engine::Vector2 position) { (void)position; }
};

// PlayerQTE: quick-time events.
class IPlayerQTE {
public:
    virtual ~IPlayerQTE() = default;
    virtual void UpdateQTE() = 0;
};

enum class MovementMethod : int;

// What Actions ask of the input manager (PlayerInput): the game's time scale, named input, recent
// clicks and the switches of the manage-systems Action.
class IInputControl {
public:
    virtual ~IInputControl() = default;
    // Ignored unless IsUsableTimeScale(timeScale). Otherwise it becomes the game's time scale, and
    // the engine's at once unless the game is paused (leaving the pause restores it).
    virtual void SetTimeScale(float timeScale) = 0;
    // Starts playing `curve` now (a copy is kept): each frame the time scale takes the curve's
    // value at the real seconds since the start; after its last key it keeps the last key's value
    // and the curve is dropped. A curve without keys plays nothing.
    virtual void SetTimeCurve(const Engine::AnimationCurve& curve) = 0;
    virtual bool HasTimeCurve() const = 0;
    // The named button of the project's inputs is held / went down this frame; false for an
    // empty name or an undefined input (which is reported once, unless the settings declare all
    // inputs defined).
    virtual bool InputGetButton(const std::string& axis) = 0;
    virtual bool InputGetButtonDown(const std::string& axis) = 0;
    // The named button went up this frame; false as above.
    virtual bool InputGetButtonUp(const std::string& axis) = 0;
    // The named axis's value this frame; 0 for an empty name or an undefined input.
    virtual float InputGetAxis(const std::string& axis) = 0;
    // A tap or click happened within the last moments (see PlayerInput for the rule), and it was a
    // double one exactly when checkForDouble is set.
    virtual bool ClickedRecently(bool checkForDouble) const = 0;
    // Sets the player's cursor-lock toggle to the starting state of that movement method.
    virtual void InitialiseCursorLock(MovementMethod movementMethod) = 0;
    virtual void SetCanKeyboardControlMenusDuringGameplay(bool state) = 0;
};

// The five kinds of quick-time event. The integer values are stored in content.
enum class QTEType : int {
    SingleKeypress = 0,
    HoldKey = 1,
    ButtonMash = 2,
    SingleAxis = 3,
    ThumbstickRotation = 4
};

// One quick-time event as an Action describes it; times in seconds of game time. PlayerQTE says
// which fields each type reads and how it is won or lost.
struct QTESettings {
    QTEType type = QTEType::SingleKeypress;
    std::string inputName;          // the button, or the horizontal axis of a thumbstick
    std::string verticalInputName;  // the vertical axis of a thumbstick
    float duration = 0.0f;          // the time allowed
    float holdDuration = 0.0f;
    float cooldownTime = 0.0f;
    int targetPresses = 0;
    bool doCooldown = false;
    int targetRotations = 0;
    bool rotationIsClockwise = true;
    float axisThreshold = 0.0f;
    bool wrongKeyFails = false;
};

// What Actions ask of the quick-time events (PlayerQTE).
class IQTEControl {
public:
    virtual ~IQTEControl() = default;
    // Starts the event, replacing one that is running. False (nothing starts) without a positive
    // duration or an input name.
    virtual bool StartQTE(const QTESettings& settings) = 0;
    virtual bool IsQTERunning() const = 0;
    // The last event that ended was won; false while one runs or before any ended.
    virtual bool QTEWasSuccessful() const = 0;
    // Ends a running event as lost.
    virtual void KillQTE() = 0;
};

// PlayerInteraction: hotspot selection and interactions.
class IPlayerInteraction {
public:
    virtual ~IPlayerInteraction() = default;
    virtual void UpdateInteractionLabel() = 0;
    virtual void UpdateInteraction() = 0;
    virtual void UpdateInventory() = 0;
    virtual bool IsInPreInteractionCutscene() const = 0;
    // True when the pointer is over a hotspot (the active hotspot is set).
    virtual bool HasActiveHotspot() const = 0;
    // Deselects the selected hotspot at once (no fade) and clears the selection.
    virtual void DeselectHotspotInstantly() = 0;
};

// PlayerCursor: the cursor and the chosen interaction icon.
class IPlayerCursor {
public:
    virtual ~IPlayerCursor() = default;
    virtual void UpdateCursor() = 0;
    virtual void DrawCursor() = 0;
};

// CursorManager: the cursor settings asset.
class ICursorManager {
public:
    virtual ~ICursorManager() = default;
    virtual CursorRendering GetCursorRendering() const = 0;
    // The label of the cursor icon with that ID; "" when none has it.
    virtual std::string GetLabelFromID(int id, int languageNumber) const {
        (void)id;
        (void)languageNumber;
        return {};
    }
    // The examine icon's ID (lookCursor_ID).
    virtual int GetLookCursorID() const { return 0; }
    // The cursor settings' addHotspotPrefix: hover labels begin with the use icon's label.
    virtual bool AddHotspotPrefix() const { return false; }
    // Hover-label prefix word n (1 to 4); "" when not set.
    virtual std::string GetHotspotPrefix(int n, int languageNumber) const {
        (void)n;
        (void)languageNumber;
        return {};
    }
};

// A registered hotspot.
class IHotspot {
public:
    virtual ~IHotspot() = default;
    // Updates the visibility for the selected interaction; false means nothing more is done for
    // this hotspot this frame.
    virtual bool UpdateUnhandledVisibility() = 0;
    virtual void UpdateIcon() = 0;
    virtual void DrawHotspotIcon(bool inWorldSpace) = 0;
    virtual void UpdateProximity(DetectHotspots* detector) = 0;
    virtual void SetProximity(bool isGameplay) = 0;
    virtual void LimitToCamera(ICamera& camera) = 0;
    // The Hotspot that OnRegisterHotspot / OnUnregisterHotspot announce.
    virtual Hotspot* AsHotspot() = 0;
};

// A registered highlight.
class IHighlight {
public:
    virtual ~IHighlight() = default;
    virtual void _Update() = 0;
};

// A registered draggable object.
class IDragBase {
public:
    virtual ~IDragBase() = default;
    virtual void UpdateMovement() = 0;
    virtual void DrawGrabIcon() = 0;
    virtual void _FixedUpdate() = 0;
};

}  // namespace Tavo
