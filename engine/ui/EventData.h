#pragma once
// What the user-interface event handlers receive.

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Canvas;
class EventSystem;
class Graphic;

// One graphic under a screen point.
struct RaycastResult {
    Handle<SceneObject> gameObject;  // the graphic's object
    Handle<Graphic> graphic;
    Handle<Canvas> canvas;  // its root canvas
    int sortingOrder = 0;   // the root canvas's sort order
    int drawIndex = 0;      // position in this frame's drawing of all graphics (higher = on top)
    Vector2 screenPosition;
    Vector3 worldPosition;  // the hit on the graphic's plane

    bool IsValid() const { return gameObject.Get() != nullptr; }
};

class BaseEventData {
public:
    explicit BaseEventData(EventSystem* system = nullptr) : eventSystem(system) {}
    virtual ~BaseEventData() = default;

    EventSystem* eventSystem;  // the one dispatching; may be nullptr in code-made events
    // Set by a handler that consumed the event (e.g. a move that changed a slider), so that the
    // dispatcher does not treat it further.
    bool used = false;
    void Use() { used = true; }
};

enum class PointerButton : int { Left = 0, Right = 1, Middle = 2 };

// Pointer ids: touches use their finger id (0 and up); the mouse uses kMousePointerId for the left
// button and hover, and the two ids below it for the right and middle buttons.
inline constexpr int kMousePointerId = -1;
inline constexpr int kMouseRightPointerId = -2;
inline constexpr int kMouseMiddlePointerId = -3;

class PointerEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;

    int pointerId = kMousePointerId;
    PointerButton button = PointerButton::Left;
    Vector2 position;       // screen pixels, origin bottom-left
    Vector2 delta;          // movement since the previous frame
    Vector2 pressPosition;  // where the current press began
    Vector2 scrollDelta;    // wheel steps this frame (scroll events)

    Handle<SceneObject> pointerEnter;     // the object the pointer is over (the hit itself)
    Handle<SceneObject> pointerPress;     // the object that took the press (receives up and click)
    Handle<SceneObject> rawPointerPress;  // the object hit when the press began
    Handle<SceneObject> lastPress;        // the press target of the previous press
    Handle<SceneObject> pointerDrag;      // the object that would be dragged
    RaycastResult pointerCurrentRaycast;  // the topmost hit this frame
    RaycastResult pointerPressRaycast;    // the topmost hit when the press began
    // The objects that received enter and not yet exit: the hit and its ancestors.
    std::vector<Handle<SceneObject>> hovered;

    bool eligibleForClick = false;  // a release over the press target counts as a click
    bool dragging = false;
    bool useDragThreshold = true;  // a drag begins only after moving the drag threshold
    int clickCount = 0;            // 2 for a double click, ...
    double clickTime = 0;          // real time of the last press, seconds

    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0; }
};

enum class MoveDirection : int { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };

class AxisEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;
    Vector2 moveVector;
    MoveDirection moveDir = MoveDirection::None;
};

}  // namespace Engine
