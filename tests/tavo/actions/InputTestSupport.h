#pragma once
// Helpers of the input Action tests: the actions fixture with named inputs defined ("Jump" on
// space, "Other" on x; the key axes "Horizontal" on left/right and "Vertical" on down/up, which
// reach their value within one frame) and input planned per frame through the engine's scripted
// input.

#include <vector>

#include "engine/input/InputEvents.h"
#include "engine/input/Key.h"
#include "tests/tavo/actions/ActionsTestSupport.h"

namespace TavoTest {

// One event for the frame `frame` frames after the plan is played (1 = the next frame).
struct PlannedInput {
    int frame = 1;
    Engine::InputEvent event;
};
using InputPlan = std::vector<PlannedInput>;

PlannedInput KeyDown(int frame, Engine::Key key);
PlannedInput KeyUp(int frame, Engine::Key key);
// A one-finger touch beginning / ending at the screen's centre.
PlannedInput TouchDown(int frame);
PlannedInput TouchUp(int frame);
// Key down at `frame`, up `frames` frames later.
InputPlan HoldKey(int frame, Engine::Key key, int frames);

class InputActionsFixture : public ActionsFixture {
protected:
    // Defines the named inputs, then runs frames until the click lock-out of game start is over.
    void SetUp() override;
    // Runs `frames` frames of 1/60 s, each polling the events the plan has for it.
    void Play(const InputPlan& plan, int frames);
};

}  // namespace TavoTest
