#pragma once
// The phases of one frame, in the order the frame driver runs them. The three fixed-step phases
// repeat once per fixed step due in the frame (none while the time scale is 0).

namespace Engine {

enum class FramePhase : int {
    PollInput = 0,   // the backend turns its events into this frame's input state
    FixedUpdate,     // per fixed step: components' fixed updates
    PhysicsStep,     // per fixed step: trigger contacts
    AfterFixedStep,  // per fixed step: tasks waiting for a physics step
    UiEvents,        // pointer events of the user interface, before any update
    Update,          // components' frame updates
    AfterUpdate,     // tasks waiting for a time or the next frame; delayed calls; tweens
    LateUpdate,      // components' late updates
    Render,          // world by sorting, then canvases by sort order
    ImmediateDraw,   // the immediate drawing pass on top of everything
    EndOfFrame,      // tasks waiting for the end of the frame; screen capture is valid here
    Cleanup,         // deferred destroys, then scene-load steps
};

inline constexpr int FramePhaseCount = static_cast<int>(FramePhase::Cleanup) + 1;

const char* FramePhaseName(FramePhase phase);

}  // namespace Engine
