#pragma once
// What the kernel (main loop, start-up, settings queries) calls on the interaction and input
// subsystem (tavo/interaction). The real classes there implement these interfaces; the kernel
// reaches them through KickStarter and the StateHandler registries without depending on that
// library.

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

// How the cursor is drawn.
enum class CursorRendering : int { Software = 0, Hardware = 1 };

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
    // The game's time scale, restored when the game leaves Paused.
    virtual float GetTimeScale() const = 0;
    // Lets go of the object being dragged and forgets it.
    virtual void LetGoOfDraggedObject() = 0;
    virtual void OnInitGameEngine() = 0;
};

// PlayerQTE: quick-time events.
class IPlayerQTE {
public:
    virtual ~IPlayerQTE() = default;
    virtual void UpdateQTE() = 0;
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
