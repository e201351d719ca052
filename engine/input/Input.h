#pragma once
// The process-wide access point to this frame's input, like a static clock: the framework reads
// Input::Current().State() and Input::Current().Named(); the backend drives it with Poll once per
// frame. Tests install their own Input with ScopedCurrentInput.

#include <span>
#include <utility>

#include "engine/input/InputEvents.h"
#include "engine/input/InputState.h"
#include "engine/input/NamedInputs.h"

namespace Engine {

class Input {
public:
    InputState& State() { return state_; }
    const InputState& State() const { return state_; }
    NamedInputs& Named() { return named_; }
    const NamedInputs& Named() const { return named_; }
    // Replaces the named-input definitions (e.g. after loading project.json).
    void SetNamedInputs(NamedInputs named) { named_ = std::move(named); }

    // One frame's polling: starts the frame on the state, applies the events in order, then
    // updates the named inputs. unscaledDeltaSeconds is the real time since the previous frame.
    void Poll(float unscaledDeltaSeconds, std::span<const InputEvent> events);

    // The Input the engine reads now: the one last installed, else a process-wide default.
    static Input& Current();
    // Installs an Input (not owned; it must outlive its use as current); nullptr restores the default.
    static void SetCurrent(Input* input);

private:
    InputState state_;
    NamedInputs named_;
};

// Makes an Input current for the lifetime of this object, then restores the previous one.
class ScopedCurrentInput {
public:
    explicit ScopedCurrentInput(Input& input);
    ~ScopedCurrentInput();
    ScopedCurrentInput(const ScopedCurrentInput&) = delete;
    ScopedCurrentInput& operator=(const ScopedCurrentInput&) = delete;

private:
    Input* previous_;
};

}  // namespace Engine
