/*
 * Builds input events tied to frame offsets and feeds them to the engine one frame at a time.
 * SetUp defines the named inputs that the key events act on, and Play turns the offsets into
 * absolute frame numbers, then queues each frame's events just before running it.
 */
#include "tests/tavo/actions/InputTestSupport.h"

#include "engine/core/reflect/ContentErrors.h"
#include "engine/input/NamedInputs.h"
#include "engine/input/ScriptedInput.h"
#include "engine/serial/Json.h"

namespace TavoTest {

namespace {

constexpr Engine::Vector2 kCentre{480.0f, 270.0f};

}  // namespace

PlannedInput KeyDown(int frame, Engine::Key key) {
    return {frame, Engine::InputEvents::KeyDown{key}};
}

PlannedInput KeyUp(int frame, Engine::Key key) {
    return {frame, Engine::InputEvents::KeyUp{key}};
}

PlannedInput TouchDown(int frame) {
    return {frame, Engine::InputEvents::TouchDown{0, kCentre}};
}

PlannedInput TouchUp(int frame) {
    return {frame, Engine::InputEvents::TouchUp{0, kCentre}};
}

InputPlan HoldKey(int frame, Engine::Key key, int frames) {
    return {KeyDown(frame, key), KeyUp(frame + frames, key)};
}

void InputActionsFixture::SetUp() {
    ActionsFixture::SetUp();
    const auto inputs = Engine::Json::parse(R"({
        "buttons": {"Jump": ["space"], "Other": ["x"]},
        "axes": {
            "Horizontal": {"negative": ["left"], "positive": ["right"], "sensitivity": 1000, "gravity": 1000},
            "Vertical": {"negative": ["down"], "positive": ["up"], "sensitivity": 1000, "gravity": 1000}
        }})");
    Engine::ContentErrors errors;
    GetRuntime().GetInput().SetNamedInputs(Engine::NamedInputs::Load(inputs, "test", "/inputs", errors));
    ASSERT_TRUE(errors.Empty());
    RunFrames(10);
}

// If 100 frames have run, an event planned for frame 1 is stored under 101, which is what the
// first pass asks for. The script is local, so events planned beyond `frames` are dropped and do
// not carry over to the next call.
void InputActionsFixture::Play(const InputPlan& plan, int frames) {
    const int base = static_cast<int>(FrameCount());
    Engine::ScriptedInput script;
    for (const PlannedInput& planned : plan)
        script.Add(base + planned.frame, planned.event);
    for (int i = 0; i < frames; ++i) {
        const auto events = script.EventsAt(static_cast<int>(FrameCount()) + 1);
        GetRuntime().QueueInput(events);
        Frame();
    }
}

}  // namespace TavoTest
