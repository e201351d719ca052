#pragma once
// The per-frame input snapshot the game reads: touches, mouse, keys and typed text.
//
// Each frame the owner calls BeginFrame, then Apply for every event the backend polled, in order;
// the game then reads the snapshot during the frame's update. "This frame" edges (pressed, released,
// key down/up, wheel, text) describe the events applied since the last BeginFrame.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvents.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace Engine {

inline constexpr int kMouseButtonCount = 3;

class InputState {
public:
    // A new touch counts as a further tap (tapCount + 1) when it begins within this time of the
    // previous touch ending and within this distance of where it ended.
    static constexpr float kMultiTapSeconds = 0.5f;
    static constexpr float kMultiTapPixels = 40.0f;

    // Starts a frame: touches that ended or were cancelled last frame are removed, the others become
    // Stationary with zero delta, and every per-frame edge is cleared. Touch events held back from
    // the previous frame (see Apply) are applied now. unscaledDeltaSeconds is the real time since
    // the previous frame; it only times multi-taps.
    void BeginFrame(float unscaledDeltaSeconds);

    // Applies one event to this frame's snapshot. A touch changes phase at most once per frame
    // between Began and Ended: an up or cancel for a touch that began this frame, and a down for a
    // finger whose touch ended this frame, are held back to the next frame (with every later event
    // of that finger), so a tap shorter than a frame is still seen as Began, then Ended.
    void Apply(const InputEvent& event);

    // Touches in the order they began. Valid until the next BeginFrame or Apply.
    std::span<const Touch> Touches() const { return touches_; }
    int TouchCount() const { return static_cast<int>(touches_.size()); }
    // The touch of that finger this frame, or nullptr when it has none. Valid as Touches().
    const Touch* FindTouch(int fingerId) const;
    // A touch began this frame and is the only one: a tap rather than part of a gesture.
    bool SingleTouchBegan() const;
    // Some finger is on the screen (a touch neither ended nor cancelled this frame).
    bool AnyTouchHeld() const;

    // The last pointer position reported (pixels, origin bottom-left) and its change this frame.
    Vector2 MousePosition() const { return mousePosition_; }
    Vector2 MouseDelta() const { return mousePosition_ - mouseFrameStart_; }
    // Buttons 0 left, 1 right, 2 middle; any other number reads false.
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;  // pressed this frame
    bool GetMouseButtonUp(int button) const;    // released this frame
    // Wheel steps this frame (see InputEvents::Wheel); y is the raw "Mouse ScrollWheel" axis.
    Vector2 WheelDelta() const { return wheel_; }

    bool GetKey(Key key) const;      // held
    bool GetKeyDown(Key key) const;  // went down this frame
    bool GetKeyUp(Key key) const;    // went up this frame
    // Any key or mouse button held / pressed this frame.
    bool AnyKey() const;
    bool AnyKeyDown() const;

    // UTF-8 text typed this frame, "" when none.
    const std::string& TypedText() const { return typedText_; }

private:
    struct Edges {
        bool held = false;
        bool down = false;
        bool up = false;
    };
    struct LastTap {
        bool valid = false;
        double endTime = 0;
        Vector2 position;
        int tapCount = 0;
    };

    void ApplyTouch(int fingerId, const InputEvent& event);
    bool IsHeldBack(int fingerId) const;
    void HoldBack(int fingerId, const InputEvent& event);
    int IndexOf(int fingerId) const;
    void EndTouch(std::size_t index, TouchPhase phase);
    static void Press(Edges& edges);
    static void Release(Edges& edges);

    std::vector<Touch> touches_;
    std::vector<Vector2> touchFrameStarts_;  // parallel to touches_
    std::vector<InputEvent> heldBack_;
    std::vector<int> heldBackFingers_;
    LastTap lastTap_;
    double time_ = 0;

    Vector2 mousePosition_;
    Vector2 mouseFrameStart_;
    std::array<Edges, kMouseButtonCount> mouseButtons_{};
    Vector2 wheel_;
    std::array<Edges, kKeyCount> keys_{};
    std::string typedText_;
};

}  // namespace Engine
