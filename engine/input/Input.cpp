/*
 * Runs each frame's input polling and chooses the current Input through one shared pointer, with a
 * lazily built default while that pointer is null.
 */
#include "engine/input/Input.h"

namespace Engine {

namespace {

Input* installed = nullptr;

Input& DefaultInput() {
    static Input input;
    return input;
}

}  // namespace

void Input::Poll(float unscaledDeltaSeconds, std::span<const InputEvent> events) {
    state_.BeginFrame(unscaledDeltaSeconds);
    for (const InputEvent& event : events) {
        state_.Apply(event);
    }
    // Named inputs are computed from the state, so every event has to be applied first.
    named_.Update(state_, unscaledDeltaSeconds);
}

Input& Input::Current() {
    return installed ? *installed : DefaultInput();
}

void Input::SetCurrent(Input* input) {
    installed = input;
}

ScopedCurrentInput::ScopedCurrentInput(Input& input) : previous_(installed) {
    installed = &input;
}

// Nested scopes unwind in reverse, each putting back what it found.
ScopedCurrentInput::~ScopedCurrentInput() {
    installed = previous_;
}

}  // namespace Engine
