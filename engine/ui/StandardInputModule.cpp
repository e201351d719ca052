/*
 * Turns each frame's mouse, touch, key and axis state into events on scene objects. Process first
 * updates the selected object, then handles either touches or the mouse, and finally sends a move
 * or submit and cancel unless an earlier step used the input. Each pointer has a PointerEventData
 * entry that survives between frames and carries its press, drag and hover state, so later frames
 * can pair every down, begin and enter with its counterpart. Handlers may destroy objects or
 * deactivate the module midway, which is why objects are held by handles and deactivation waits
 * for the end of Process.
 */
#include "engine/ui/StandardInputModule.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace Engine {
namespace {

constexpr double kDoubleClickSeconds = 0.3;

// Nearest object that is an ancestor of both, counting a and b themselves. The outer walk climbs
// from a, so the first match is the deepest one. Null when either is null or they share no root.
SceneObject* FindCommonRoot(SceneObject* a, SceneObject* b) {
    for (SceneObject* ancestor = a; ancestor; ancestor = ancestor->GetParent()) {
        for (SceneObject* other = b; other; other = other->GetParent()) {
            if (ancestor == other)
                return ancestor;
        }
    }
    return nullptr;
}

// The object and its ancestors up to (not including) `stop`, nearest first, as handles so that a
// handler destroying one of them does not break the walk.
std::vector<Handle<SceneObject>> ChainUpTo(SceneObject* from, SceneObject* stop) {
    std::vector<Handle<SceneObject>> chain;
    // With a null stop the walk runs to the root, and with from equal to stop the chain is empty.
    for (SceneObject* at = from; at && at != stop; at = at->GetParent())
        chain.emplace_back(at);
    return chain;
}

}  // namespace

// The values are pressed, released and cancelled, in that order. A cancelled touch also counts as
// released, so ProcessPress still ends the press and drag but sends no click or drop.
PointerButtonFrame StandardInputModule::TouchButtonFrame(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return {true, false, false};
        case TouchPhase::Ended:
            return {false, true, false};
        case TouchPhase::Canceled:
            return {false, true, true};
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
        default:
            return {};
    }
}

bool StandardInputModule::AllowPointerInput(const Input& input) const {
    (void)input;
    // A false result would skip pointers and automatic selection, while navigation would still
    // run.
    return true;
}

bool StandardInputModule::UsesTouches(const Input& input) const {
    return input.State().TouchCount() > 0;
}

Vector2 StandardInputModule::MousePosition(const Input& input) const {
    return input.State().MousePosition();
}

PointerButtonFrame StandardInputModule::MouseButtonFrame(const Input& input, PointerButton button) const {
    const int index = static_cast<int>(button);
    return {input.State().GetMouseButtonDown(index), input.State().GetMouseButtonUp(index), false};
}

const PointerEventData* StandardInputModule::FindPointerData(int pointerId) const {
    const auto found = pointers_.find(pointerId);
    return found == pointers_.end() ? nullptr : &found->second;
}

void StandardInputModule::Deactivate() {
    // Process and its helpers hold references into pointers_ while handlers run. Clearing the map
    // at that moment would leave them dangling, so the request is only noted and carried out at
    // the end of Process.
    if (processing_) {
        deactivateAfterProcessing_ = true;
        return;
    }
    pointers_.clear();
    BaseInputModule::Deactivate();
}

// Finds or creates the entry for a pointer. The created flag tells the caller that there is no
// earlier position, so a delta cannot be computed yet.
PointerEventData& StandardInputModule::PointerData(int pointerId, EventSystem& eventSystem, bool& created) {
    auto found = pointers_.find(pointerId);
    created = found == pointers_.end();
    if (created) {
        found = pointers_.emplace(pointerId, PointerEventData(&eventSystem)).first;
        found->second.pointerId = pointerId;
    }
    found->second.eventSystem = &eventSystem;
    return found->second;
}

void StandardInputModule::Process(EventSystem& eventSystem, const Input& input) {
    processing_ = true;
    BeginPointerFrame();
    // A handler that uses this event keeps both the move and submit and cancel from being sent
    // this frame.
    bool used = SendUpdateSelected(eventSystem);
    if (AllowPointerInput(input)) {
        // While touches exist the mouse sends no pointer events; only what it is over is recorded.
        if (UsesTouches(input)) {
            ProcessTouches(eventSystem, input);
            RecordMouseHover(eventSystem, input);
        } else {
            // An empty list means no finger is present, so every touch entry left from earlier
            // frames is released.
            ReleaseVanishedTouches(eventSystem, {});
            ProcessMouse(eventSystem, input);
        }
        if (autoSelectUnderPointer)
            AutoSelect(eventSystem, input);
    }
    if (eventSystem.sendNavigationEvents) {
        if (!used)
            used = SendMove(eventSystem, input);
        if (!used)
            SendSubmitAndCancel(eventSystem, input);
    }
    // Must be false before the call below, or Deactivate would postpone itself again.
    processing_ = false;
    if (deactivateAfterProcessing_) {
        deactivateAfterProcessing_ = false;
        Deactivate();
    }
}

void StandardInputModule::Raycast(EventSystem& eventSystem, PointerEventData& data) {
    // The first hit is taken as the target. hits_ is a shared buffer that each raycast reuses, so
    // the result is copied out.
    eventSystem.RaycastAll(data.position, hits_);
    data.pointerCurrentRaycast = hits_.empty() ? RaycastResult{} : hits_.front();
}

void StandardInputModule::ProcessTouches(EventSystem& eventSystem, const Input& input) {
    std::vector<int> present;
    for (const Touch& touch : input.State().Touches()) {
        present.push_back(touch.fingerId);
        bool created = false;
        PointerEventData& data = PointerData(touch.fingerId, eventSystem, created);
        data.button = PointerButton::Left;
        // A finger id can be reused, so a touch that has just begun gets no delta even when an
        // entry with that id exists.
        data.delta =
            created || touch.phase == TouchPhase::Began ? Vector2::Zero() : touch.position - data.position;
        data.position = touch.position;
        data.scrollDelta = Vector2::Zero();
        Raycast(eventSystem, data);
        RecordPointerHit(touch.fingerId, data.pointerCurrentRaycast);

        const PointerButtonFrame frame = TouchButtonFrame(touch.phase);
        ProcessPress(eventSystem, data, frame, true);
        // The erase destroys the entry behind data, so move and drag handling must not follow it.
        if (frame.released) {
            pointers_.erase(touch.fingerId);
        } else {
            ProcessMove(data);
            ProcessDrag(eventSystem, data);
        }
    }
    ReleaseVanishedTouches(eventSystem, present);
}

void StandardInputModule::ReleaseVanishedTouches(EventSystem& eventSystem, const std::vector<int>& present) {
    std::vector<int> vanished;
    // Ids are collected first because erasing during the loop would invalidate its iterator. Only
    // ids from 0 up count as touches, so mouse pointers need negative ids to survive this.
    for (const auto& [id, data] : pointers_) {
        if (id >= 0 && std::find(present.begin(), present.end(), id) == present.end())
            vanished.push_back(id);
    }
    for (int id : vanished) {
        // Looked up again because releasing an earlier id has run handlers in the meantime.
        auto found = pointers_.find(id);
        if (found == pointers_.end())
            continue;
        // Released and cancelled: the press gets its OnPointerUp and a running drag its OnEndDrag,
        // but a finger that merely disappeared causes no click or drop.
        ProcessPress(eventSystem, found->second, {false, true, true}, true);
        pointers_.erase(id);
    }
}

// Keeps the mouse's recorded hit current during touch input without sending it any events.
void StandardInputModule::RecordMouseHover(EventSystem& eventSystem, const Input& input) {
    eventSystem.RaycastAll(MousePosition(input), hits_);
    RecordPointerHit(kMousePointerId, hits_.empty() ? RaycastResult{} : hits_.front());
}

void StandardInputModule::ProcessMouse(EventSystem& eventSystem, const Input& input) {
    const Vector2 position = MousePosition(input);
    bool created = false;
    // This entry leads for the whole mouse: the other buttons copy its position, delta and
    // raycast. The reference stays in use while their entries are created below, so pointers_ must
    // be a container whose references survive insertion.
    PointerEventData& left = PointerData(kMousePointerId, eventSystem, created);
    left.button = PointerButton::Left;
    left.delta = created ? Vector2::Zero() : position - left.position;
    left.position = position;
    left.scrollDelta = input.State().WheelDelta();
    Raycast(eventSystem, left);
    RecordPointerHit(kMousePointerId, left.pointerCurrentRaycast);

    // The press comes before the drag, so that a drag handler found this frame is known to
    // ProcessDrag.
    ProcessPress(eventSystem, left, MouseButtonFrame(input, PointerButton::Left), false);
    ProcessMove(left);
    ProcessDrag(eventSystem, left);

    const std::pair<int, PointerButton> others[] = {{kMouseRightPointerId, PointerButton::Right},
                                                    {kMouseMiddlePointerId, PointerButton::Middle}};
    // No ProcessMove here: enter and exit events belong to the left entry, and repeating them for
    // each button would deliver them several times.
    for (const auto& [id, button] : others) {
        PointerEventData& data = PointerData(id, eventSystem, created);
        data.button = button;
        data.delta = left.delta;
        data.position = left.position;
        data.scrollDelta = Vector2::Zero();
        data.pointerCurrentRaycast = left.pointerCurrentRaycast;
        ProcessPress(eventSystem, data, MouseButtonFrame(input, button), false);
        ProcessDrag(eventSystem, data);
    }

    // Sent once per frame, from the left entry alone, and offered up the hierarchy from the object
    // under the mouse.
    if (left.scrollDelta.SqrMagnitude() > 0) {
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(left.pointerCurrentRaycast.gameObject.Get(),
                                                        "OnScroll",
                                                        [&left](IScrollHandler& h) { h.OnScroll(left); });
    }
}

// Handles the press and then the release, so a button that goes down and up within one frame still
// gives a complete click. The press fills the fields that the release, and ProcessDrag in between,
// depend on.
void StandardInputModule::ProcessPress(EventSystem& eventSystem, PointerEventData& data,
                                       const PointerButtonFrame& frame, bool isTouch) {
    SceneObject* current = data.pointerCurrentRaycast.gameObject.Get();
    if (frame.pressed) {
        data.eligibleForClick = true;
        data.delta = Vector2::Zero();
        data.dragging = false;
        // Reset before OnInitializePotentialDrag is sent below, because that handler may turn it
        // off for this press, as Slider does.
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;

        // A press away from the selected object takes the selection away from it.
        if (ExecuteEvents::GetEventHandler<ISelectHandler>(current) != eventSystem.GetSelectedGameObject() &&
            !eventSystem.AlreadySelecting())
            eventSystem.SetSelectedGameObject(nullptr, data);

        // ProcessMove runs only after this method, so a new touch has to enter its target here for
        // OnPointerEnter to precede OnPointerDown.
        if (data.button == PointerButton::Left && data.pointerEnter.Get() != current)
            HandlePointerExitAndEnter(data, current);

        SceneObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            current, "OnPointerDown", [&data](IPointerDownHandler& h) { h.OnPointerDown(data); });
        // An object that handles clicks but not presses still has to be remembered, or the release
        // could not match it.
        if (!pressed)
            pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);

        const double now = Time::RealTime();
        // Time is measured from press to press on the same object. Presses at 10.0, 10.2 and 10.4
        // seconds count 1, 2 and 3, and another at 10.8 starts again at 1.
        if (pressed && pressed == data.lastPress.Get() && now - data.clickTime < kDoubleClickSeconds)
            ++data.clickCount;
        else
            data.clickCount = 1;
        data.clickTime = now;

        data.pointerPress = pressed;
        // The object actually hit, which may be a child of the handler stored in pointerPress.
        data.rawPointerPress = current;
        data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            data.pointerDrag.Get(), "OnInitializePotentialDrag",
            [&data](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    }

    if (frame.released) {
        SceneObject* pressed = data.pointerPress.Get();
        ExecuteEvents::Execute<IPointerUpHandler>(pressed, "OnPointerUp",
                                                  [&data](IPointerUpHandler& h) { h.OnPointerUp(data); });
        // Read again through the handle because OnPointerUp may have destroyed the object.
        current = data.pointerCurrentRaycast.gameObject.Get();
        SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
        // A click needs the release to lead to the same handler as the press, with no drag having
        // taken the press away. Otherwise a running drag is dropped on whatever lies under the
        // pointer, so one release never gives both.
        if (!frame.cancelled && pressed && pressed == clickHandler && data.eligibleForClick) {
            ExecuteEvents::Execute<IPointerClickHandler>(
                pressed, "OnPointerClick", [&data](IPointerClickHandler& h) { h.OnPointerClick(data); });
        } else if (!frame.cancelled && data.pointerDrag.Get() && data.dragging) {
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(current, "OnDrop",
                                                          [&data](IDropHandler& h) { h.OnDrop(data); });
        }
        data.eligibleForClick = false;
        // Must precede the clearing of pointerPress. After a drag took the press away this stores
        // null, so the next press counts as a first click.
        data.lastPress = data.pointerPress;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
        // Follows OnDrop and also runs on cancellation, so a drag that began is always told of its
        // end.
        if (data.dragging) {
            ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(), "OnEndDrag",
                                                    [&data](IEndDragHandler& h) { h.OnEndDrag(data); });
        }
        data.dragging = false;
        data.pointerDrag = nullptr;

        // A lifted finger is over nothing any more; the mouse stays where it is.
        if (isTouch)
            HandlePointerExitAndEnter(data, nullptr);
        else if (data.button == PointerButton::Left && data.pointerEnter.Get() != current)
            HandlePointerExitAndEnter(data, current);
    }
}

void StandardInputModule::ProcessMove(PointerEventData& data) {
    HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.Get());
}

void StandardInputModule::ProcessDrag(EventSystem& eventSystem, PointerEventData& data) {
    if (!data.pointerDrag.Get() || !data.IsPointerMoving())
        return;
    if (!data.dragging) {
        const float threshold = static_cast<float>(eventSystem.pixelDragThreshold);
        // Measured from the press position, so slow movement adds up over frames. With a threshold
        // of 10, an offset of (6, 7) gives 85 < 100 and waits, while (8, 7) gives 113 and starts
        // the drag.
        if (data.useDragThreshold &&
            (data.position - data.pressPosition).SqrMagnitude() < threshold * threshold)
            return;
        ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag.Get(), "OnBeginDrag",
                                                  [&data](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    // A drag takes the press away from a control that is not the one being dragged.
    if (data.pointerPress.Get() != data.pointerDrag.Get()) {
        // The control gets its OnPointerUp now, and clearing pointerPress keeps the later release
        // from sending it another.
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), "OnPointerUp",
                                                  [&data](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.Get(), "OnDrag",
                                         [&data](IDragHandler& h) { h.OnDrag(data); });
}

// Moves the hover from the old target to the new one and tells only the objects whose state
// changes. Ancestors shared by both stay hovered and hear nothing. Going from A/B/C to A/D, C and
// then B exit, D enters and A is left alone.
void StandardInputModule::HandlePointerExitAndEnter(PointerEventData& data, SceneObject* newEnter) {
    if (!newEnter || !data.pointerEnter.Get()) {
        // Reached when the pointer leaves everything, or when the old target is absent or
        // destroyed and its chain can no longer be walked. The list is copied and cleared first,
        // so handlers that touch data.hovered cannot disturb the loop.
        const std::vector<Handle<SceneObject>> hovered = data.hovered;
        data.hovered.clear();
        for (const Handle<SceneObject>& object : hovered) {
            ExecuteEvents::Execute<IPointerExitHandler>(
                object.Get(), "OnPointerExit", [&data](IPointerExitHandler& h) { h.OnPointerExit(data); });
        }
        if (!newEnter) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    SceneObject* old = data.pointerEnter.Get();
    if (old == newEnter)
        return;
    // Null when there was no old target, so the new one is then entered all the way up to its
    // root.
    SceneObject* common = FindCommonRoot(old, newEnter);
    for (const Handle<SceneObject>& object : ChainUpTo(old, common)) {
        std::erase(data.hovered, object);
        ExecuteEvents::Execute<IPointerExitHandler>(
            object.Get(), "OnPointerExit", [&data](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
    // Set before the enter handlers run, so they already see the new target.
    data.pointerEnter = newEnter;
    for (const Handle<SceneObject>& object : ChainUpTo(newEnter, common)) {
        data.hovered.push_back(object);
        ExecuteEvents::Execute<IPointerEnterHandler>(
            object.Get(), "OnPointerEnter", [&data](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    }
}

void StandardInputModule::AutoSelect(EventSystem& eventSystem, const Input& input) {
    const std::span<const Touch> touches = input.State().Touches();
    // The first finger decides while touches exist, otherwise the mouse. Its hit was recorded
    // earlier in the same Process call.
    const int pointerId = UsesTouches(input) && !touches.empty() ? touches.front().fingerId : kMousePointerId;
    const RaycastResult* hit = GetPointerHit(pointerId);
    SceneObject* target =
        hit ? ExecuteEvents::GetEventHandler<ISelectHandler>(hit->gameObject.Get()) : nullptr;
    // Pointing at something that cannot be selected keeps the current selection. The
    // AlreadySelecting check avoids starting a selection inside another one.
    if (target && target != eventSystem.GetSelectedGameObject() && !eventSystem.AlreadySelecting())
        eventSystem.SetSelectedGameObject(target);
}

bool StandardInputModule::SendUpdateSelected(EventSystem& eventSystem) {
    SceneObject* selected = eventSystem.GetSelectedGameObject();
    if (!selected)
        return false;
    BaseEventData data(&eventSystem);
    ExecuteEvents::Execute<IUpdateSelectedHandler>(
        selected, "OnUpdateSelected", [&data](IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
    return data.used;
}

bool StandardInputModule::AxisCrossed(const NamedInputs& named, const std::string& axis, float& previous,
                                      float& value) {
    const std::optional<float> raw = named.FindAxisRaw(axis);
    value = raw.value_or(0.0f);
    // True only on the step from below 0.5 to 0.5 or more in either direction. Readings of 0.2,
    // 0.6, 0.8, 0.3 and -0.7 cross at 0.6 and at -0.7, so a held stick moves once. An axis that is
    // not found reads as 0.
    const bool crossed = std::fabs(value) >= 0.5f && std::fabs(previous) < 0.5f;
    previous = value;
    return crossed;
}

bool StandardInputModule::SendMove(EventSystem& eventSystem, const Input& input) {
    const InputState& state = input.State();
    float horizontal = 0;
    float vertical = 0;
    // Both axes are read before a direction is chosen, so their previous values stay current even
    // when a key or the other axis wins.
    const bool horizontalCrossed =
        AxisCrossed(input.Named(), horizontalAxis, previousHorizontal_, horizontal);
    const bool verticalCrossed = AxisCrossed(input.Named(), verticalAxis, previousVertical_, vertical);

    AxisEventData data(&eventSystem);
    // One direction per call: keys come before axes, and the horizontal axis before the vertical.
    if (state.GetKeyDown(Key::Left)) {
        data.moveDir = MoveDirection::Left;
    } else if (state.GetKeyDown(Key::Right)) {
        data.moveDir = MoveDirection::Right;
    } else if (state.GetKeyDown(Key::Up)) {
        data.moveDir = MoveDirection::Up;
    } else if (state.GetKeyDown(Key::Down)) {
        data.moveDir = MoveDirection::Down;
    } else if (horizontalCrossed) {
        data.moveDir = horizontal > 0 ? MoveDirection::Right : MoveDirection::Left;
    } else if (verticalCrossed) {
        data.moveDir = vertical > 0 ? MoveDirection::Up : MoveDirection::Down;
    }
    if (data.moveDir == MoveDirection::None)
        return false;
    // Indexed by MoveDirection, so the order must match its values: left, up, right, down. None
    // has already returned above.
    static constexpr Vector2 kVectors[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
    data.moveVector = kVectors[static_cast<int>(data.moveDir)];

    SceneObject* selected = eventSystem.GetSelectedGameObject();
    if (!selected) {
        SceneObject* first = eventSystem.firstSelectedGameObject.Get();
        if (!first)
            return false;
        // With nothing selected, the move only picks the starting object. Returning true keeps a
        // submit in the same frame from reaching it at once.
        eventSystem.SetSelectedGameObject(first);
        return true;
    }
    ExecuteEvents::Execute<IMoveHandler>(selected, "OnMove", [&data](IMoveHandler& h) { h.OnMove(data); });
    return data.used;
}

void StandardInputModule::SendSubmitAndCancel(EventSystem& eventSystem, const Input& input) {
    SceneObject* selected = eventSystem.GetSelectedGameObject();
    if (!selected)
        return;
    const InputState& state = input.State();
    // A named button that exists decides alone, even when it is not down; the key is consulted
    // only when the name is not found.
    const bool submit = input.Named().FindButtonDown(submitButton).value_or(state.GetKeyDown(Key::Return));
    const bool cancel = input.Named().FindButtonDown(cancelButton).value_or(state.GetKeyDown(Key::Escape));
    BaseEventData data(&eventSystem);
    if (submit)
        ExecuteEvents::Execute<ISubmitHandler>(selected, "OnSubmit",
                                               [&data](ISubmitHandler& h) { h.OnSubmit(data); });
    // Independent of submit, so both can reach the object in one frame, submit first and with the
    // same event data.
    if (cancel)
        ExecuteEvents::Execute<ICancelHandler>(selected, "OnCancel",
                                               [&data](ICancelHandler& h) { h.OnCancel(data); });
}

}  // namespace Engine
