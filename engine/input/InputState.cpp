/*
 * Folds a stream of input events into one snapshot per frame. BeginFrame ages the touches, clears
 * the per-frame edges and replays the held-back touch events; Apply then sends touch events to
 * ApplyTouch and handles mouse, key, wheel and text events itself. Touches live in touches_ with
 * their frame-start positions in touchFrameStarts_, and both vectors must change together. Events
 * that would give a touch a second phase change in one frame wait in heldBack_, with their fingers
 * listed in heldBackFingers_.
 */
#include "engine/input/InputState.h"

#include <algorithm>
#include <optional>
#include <type_traits>

namespace Engine {

namespace {

bool IsTerminal(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

// The finger a touch event is about; empty for events that are not touches.
std::optional<int> FingerOf(const InputEvent& event) {
    return std::visit(
        [](const auto& e) -> std::optional<int> {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, InputEvents::TouchDown> ||
                          std::is_same_v<E, InputEvents::TouchMove> ||
                          std::is_same_v<E, InputEvents::TouchUp> ||
                          std::is_same_v<E, InputEvents::TouchCancel>) {
                return e.fingerId;
            } else {
                return std::nullopt;
            }
        },
        event);
}

// Guards the array index, since button numbers come straight from events and callers; negative
// numbers are refused as well.
bool ValidButton(int button) {
    return button >= 0 && button < kMouseButtonCount;
}
bool ValidKey(Key key) {
    return static_cast<int>(key) >= 0 && static_cast<int>(key) < kKeyCount;
}

}  // namespace

// The order matters: ended touches go first, the survivors and edges are reset next, and the
// held-back events are replayed last. Replayed any earlier, their new phases would be overwritten
// by the reset.
void InputState::BeginFrame(float unscaledDeltaSeconds) {
    // A negative delta counts as zero, so the multi-tap clock does not run backwards.
    time_ += static_cast<double>(std::max(unscaledDeltaSeconds, 0.0f));

    // Walking from the back keeps the indices still to be visited valid after an erase. Both
    // vectors lose the same index, which keeps them parallel.
    for (std::size_t i = touches_.size(); i-- > 0;) {
        if (IsTerminal(touches_[i].phase)) {
            touches_.erase(touches_.begin() + static_cast<std::ptrdiff_t>(i));
            touchFrameStarts_.erase(touchFrameStarts_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // The current position becomes the baseline from which this frame's movement is measured.
    for (std::size_t i = 0; i < touches_.size(); ++i) {
        touches_[i].phase = TouchPhase::Stationary;
        touches_[i].deltaPosition = Vector2::Zero();
        touchFrameStarts_[i] = touches_[i].position;
    }

    mouseFrameStart_ = mousePosition_;
    // Only the edges are cleared; held carries over until a release arrives.
    for (Edges& edges : mouseButtons_) {
        edges.down = edges.up = false;
    }
    for (Edges& edges : keys_) {
        edges.down = edges.up = false;
    }
    wheel_ = Vector2::Zero();
    typedText_.clear();

    // The queue is swapped out because Apply may hold events back again, which would grow the
    // vector being iterated. The finger list must be empty too, or ApplyTouch would queue every
    // event again. For down, up, down, up in one frame, the touch reads Began, Ended, Began, Ended
    // over four frames.
    std::vector<InputEvent> pending;
    pending.swap(heldBack_);
    heldBackFingers_.clear();
    for (const InputEvent& event : pending) {
        Apply(event);
    }
}

void InputState::Apply(const InputEvent& event) {
    if (const std::optional<int> finger = FingerOf(event)) {
        ApplyTouch(*finger, event);
        return;
    }
    std::visit(
        [this](const auto& e) {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, InputEvents::PointerDown>) {
                // The position is taken even when the button number is out of range; only the
                // button edge is dropped.
                mousePosition_ = e.position;
                if (ValidButton(e.button)) {
                    Press(mouseButtons_[static_cast<std::size_t>(e.button)]);
                }
            } else if constexpr (std::is_same_v<E, InputEvents::PointerMove>) {
                mousePosition_ = e.position;
            } else if constexpr (std::is_same_v<E, InputEvents::PointerUp>) {
                mousePosition_ = e.position;
                if (ValidButton(e.button)) {
                    Release(mouseButtons_[static_cast<std::size_t>(e.button)]);
                }
            } else if constexpr (std::is_same_v<E, InputEvents::KeyDown>) {
                if (ValidKey(e.key)) {
                    Press(keys_[static_cast<std::size_t>(e.key)]);
                }
            } else if constexpr (std::is_same_v<E, InputEvents::KeyUp>) {
                if (ValidKey(e.key)) {
                    Release(keys_[static_cast<std::size_t>(e.key)]);
                }
            } else if constexpr (std::is_same_v<E, InputEvents::Wheel>) {
                wheel_ += e.delta;
            } else if constexpr (std::is_same_v<E, InputEvents::Text>) {
                typedText_ += e.utf8;
            }
        },
        event);
}

void InputState::ApplyTouch(int fingerId, const InputEvent& event) {
    // Once one event of a finger waits, its later ones must queue behind it, or a move could
    // overtake the up that came before it.
    if (IsHeldBack(fingerId)) {
        HoldBack(fingerId, event);
        return;
    }
    const int found = IndexOf(fingerId);
    // A result of -1 wraps to a huge index here, so index may be used only after found has been
    // checked.
    const auto index = static_cast<std::size_t>(found);

    if (const auto* down = std::get_if<InputEvents::TouchDown>(&event)) {
        if (found < 0) {
            Touch touch;
            touch.fingerId = fingerId;
            touch.phase = TouchPhase::Began;
            touch.position = down->position;
            // With a tap of count 1 that ended at time 10.0, a down at 10.3 and 30 pixels away
            // gets count 2, while one 50 pixels away starts again at 1. Events of the same frame
            // share one time_, so the interval is only as fine as the frame length.
            const bool quickRepeat = lastTap_.valid && time_ - lastTap_.endTime <= kMultiTapSeconds &&
                                     Vector2::Distance(lastTap_.position, down->position) <= kMultiTapPixels;
            touch.tapCount = quickRepeat ? lastTap_.tapCount + 1 : 1;
            touches_.push_back(touch);
            touchFrameStarts_.push_back(down->position);
        } else if (IsTerminal(touches_[index].phase)) {
            // The ended touch must stay visible for this frame; the next BeginFrame removes it
            // before replaying this down as a new touch.
            HoldBack(fingerId, event);
        } else {
            // A second down without an up in between: the backend lost the release; keep the touch.
            ApplyTouch(fingerId, InputEvents::TouchMove{fingerId, down->position});
        }
        return;
    }
    if (found < 0 || IsTerminal(touches_[index].phase)) {
        return;  // nothing to move or end
    }
    Touch& touch = touches_[index];
    if (const auto* move = std::get_if<InputEvents::TouchMove>(&event)) {
        touch.position = move->position;
        // A touch that began this frame keeps that phase and only updates its position. For others
        // the delta runs from the frame start, not from the previous event, so moves add up: from
        // x 10 to 14 and back to 10 ends as Stationary.
        if (touch.phase != TouchPhase::Began) {
            touch.deltaPosition = touch.position - touchFrameStarts_[index];
            touch.phase = touch.deltaPosition.ExactlyEquals(Vector2::Zero()) ? TouchPhase::Stationary
                                                                             : TouchPhase::Moved;
        }
        return;
    }
    // BeginFrame turns Began into Stationary before it replays the queue, so the same event gets
    // past this check next frame.
    if (touch.phase == TouchPhase::Began) {
        HoldBack(fingerId, event);
        return;
    }
    if (const auto* up = std::get_if<InputEvents::TouchUp>(&event)) {
        touch.position = up->position;
        touch.deltaPosition = touch.position - touchFrameStarts_[index];
        EndTouch(index, TouchPhase::Ended);
    } else {
        // A cancel carries no position, so the touch keeps its last one along with any delta from
        // this frame.
        EndTouch(index, TouchPhase::Canceled);
    }
}

void InputState::EndTouch(std::size_t index, TouchPhase phase) {
    Touch& touch = touches_[index];
    touch.phase = phase;
    // A cancelled touch is not a tap: it leaves the previous lastTap_ in place, which can still be
    // continued within its time limit.
    if (phase == TouchPhase::Ended) {
        lastTap_ = LastTap{true, time_, touch.position, touch.tapCount};
    }
}

bool InputState::IsHeldBack(int fingerId) const {
    return std::find(heldBackFingers_.begin(), heldBackFingers_.end(), fingerId) != heldBackFingers_.end();
}

void InputState::HoldBack(int fingerId, const InputEvent& event) {
    if (!IsHeldBack(fingerId)) {
        heldBackFingers_.push_back(fingerId);
    }
    heldBack_.push_back(event);
}

int InputState::IndexOf(int fingerId) const {
    for (std::size_t i = 0; i < touches_.size(); ++i) {
        if (touches_[i].fingerId == fingerId) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const Touch* InputState::FindTouch(int fingerId) const {
    const int index = IndexOf(fingerId);
    return index < 0 ? nullptr : &touches_[static_cast<std::size_t>(index)];
}

// A touch that ended this frame is still in the list, so it too makes this false.
bool InputState::SingleTouchBegan() const {
    return touches_.size() == 1 && touches_[0].phase == TouchPhase::Began;
}

bool InputState::AnyTouchHeld() const {
    return std::any_of(touches_.begin(), touches_.end(), [](const Touch& touch) {
        return touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
    });
}

// Repeated downs while held, as keyboard auto-repeat produces, set no new edge. A press and
// release within one frame leave both down and up set with held false.
void InputState::Press(Edges& edges) {
    if (!edges.held) {
        edges.held = true;
        edges.down = true;
    }
}

// A release without a matching press is ignored, so up is set only after held was true.
void InputState::Release(Edges& edges) {
    if (edges.held) {
        edges.held = false;
        edges.up = true;
    }
}

bool InputState::GetMouseButton(int button) const {
    return ValidButton(button) && mouseButtons_[static_cast<std::size_t>(button)].held;
}
bool InputState::GetMouseButtonDown(int button) const {
    return ValidButton(button) && mouseButtons_[static_cast<std::size_t>(button)].down;
}
bool InputState::GetMouseButtonUp(int button) const {
    return ValidButton(button) && mouseButtons_[static_cast<std::size_t>(button)].up;
}

bool InputState::GetKey(Key key) const {
    return ValidKey(key) && keys_[static_cast<std::size_t>(key)].held;
}
bool InputState::GetKeyDown(Key key) const {
    return ValidKey(key) && keys_[static_cast<std::size_t>(key)].down;
}
bool InputState::GetKeyUp(Key key) const {
    return ValidKey(key) && keys_[static_cast<std::size_t>(key)].up;
}

bool InputState::AnyKey() const {
    const auto held = [](const Edges& edges) { return edges.held; };
    return std::any_of(keys_.begin(), keys_.end(), held) ||
           std::any_of(mouseButtons_.begin(), mouseButtons_.end(), held);
}

// Stays true for a key already released again in the same frame, when AnyKey may be false.
bool InputState::AnyKeyDown() const {
    const auto down = [](const Edges& edges) { return edges.down; };
    return std::any_of(keys_.begin(), keys_.end(), down) ||
           std::any_of(mouseButtons_.begin(), mouseButtons_.end(), down);
}

}  // namespace Engine
