/*
 * Checks buttons and axes that are looked up by name and defined in JSON as sets of keys, mouse
 * buttons or mouse movement. The fixture loads one shared definition, and its frame helper applies
 * events to an input state and then updates the named inputs from it. Tests read the results
 * through the Find functions, which give an empty optional for an undefined name, or the Get
 * functions, which give false or 0 and log a warning. The last test loads faulty definitions and
 * checks the reported errors and what is kept.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/NamedInputs.h"
#include "engine/log/ScopedLogCapture.h"
#include "engine/serial/Json.h"

using namespace Engine;
namespace Ev = Engine::InputEvents;

namespace {

// The bindings overlap on purpose of the tests: mouse0 drives two buttons, SkipSpeech has three
// bindings, and only Vertical has snap, so it can be compared with Horizontal under the same
// sensitivity and gravity.
const char* const kInputs = R"({
  "buttons": {
    "InteractionA": ["mouse0"],
    "SkipSpeech": ["space", "return", "mouse0"],
    "Run": ["shift"]
  },
  "axes": {
    "Horizontal": {"negative": ["left", "a"], "positive": ["right", "d"], "sensitivity": 2, "gravity": 4},
    "Vertical": {"negative": ["down"], "positive": ["up"], "sensitivity": 2, "gravity": 4, "snap": true},
    "Mouse ScrollWheel": {"source": "wheel"},
    "Mouse X": {"source": "mouseX"}
  }
})";

class NamedInputsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Load reports problems through the error list, so the check after it makes a mistake in
        // the shared JSON fail here and not in some later reading.
        named_ = NamedInputs::Load(Json::parse(kInputs), "project.json", "/inputs", errors_);
        ASSERT_TRUE(errors_.Empty());
    }

    void Frame(std::vector<InputEvent> events, float dt = 0.1f) {
        state_.BeginFrame(dt);
        for (const InputEvent& event : events) {
            state_.Apply(event);
        }
        // Update reads the finished state, so it has to follow the events. It gets the same dt as
        // the state because key axes move by their rate times dt.
        named_.Update(state_, dt);
    }

    ContentErrors errors_;
    NamedInputs named_;
    InputState state_;
};

}  // namespace

TEST_F(NamedInputsTest, ButtonWithSeveralBindingsGoesDownOnceAndUpWhenTheLastIsReleased) {
    Frame({Ev::KeyDown{Key::Space}});
    EXPECT_EQ(named_.FindButtonDown("SkipSpeech"), true);
    EXPECT_EQ(named_.FindButton("SkipSpeech"), true);
    // A named button is held while at least one of its bindings is. Its edges come from that
    // combined state, so pressing Return while Space is down gives no new press, and releasing
    // Space gives no release.
    Frame({Ev::KeyDown{Key::Return}});
    EXPECT_EQ(named_.FindButtonDown("SkipSpeech"), false) << "already held through space";
    Frame({Ev::KeyUp{Key::Space}});
    EXPECT_EQ(named_.FindButtonUp("SkipSpeech"), false) << "return still holds it";
    EXPECT_EQ(named_.FindButton("SkipSpeech"), true);
    Frame({Ev::KeyUp{Key::Return}});
    EXPECT_EQ(named_.FindButtonUp("SkipSpeech"), true);
    EXPECT_EQ(named_.FindButton("SkipSpeech"), false);

    // The button isn't held at the end of this frame, so comparing held states between frames
    // would miss the click; the bindings' own edges have to be used too.
    Frame({Ev::PointerDown{0, {1, 1}}, Ev::PointerUp{0, {1, 1}}});
    EXPECT_TRUE(named_.GetButtonDown("InteractionA") && named_.GetButtonUp("InteractionA"))
        << "a click inside one frame is both down and up";
    EXPECT_TRUE(named_.GetButtonDown("SkipSpeech"));

    Frame({Ev::KeyDown{Key::RightShift}});
    EXPECT_TRUE(named_.GetButton("Run")) << "\"shift\" binds either side";
}

TEST_F(NamedInputsTest, UndefinedNameIsDistinguishableAndWarnedOnceByName) {
    ScopedLogCapture capture;
    Frame({Ev::KeyDown{Key::Space}});
    EXPECT_EQ(named_.FindButton("InteractionA"), false) << "defined and not pressed";
    // An empty optional means the name isn't defined, which differs from false for a defined
    // button that is up.
    EXPECT_EQ(named_.FindButton("EndCutscene"), std::nullopt);
    EXPECT_EQ(named_.FindAxis("EndCutscene"), std::nullopt);
    EXPECT_FALSE(named_.HasInput("EndCutscene"));
    EXPECT_EQ(capture.Count(LogLevel::Warning), 0) << "the optional forms do not warn";

    // Nine calls through three different getters over three frames still give one warning, because
    // it is given once per name and not per call or per frame.
    for (int frame = 0; frame < 3; ++frame) {
        Frame({});
        EXPECT_FALSE(named_.GetButtonDown("EndCutscene"));
        EXPECT_FALSE(named_.GetButton("EndCutscene"));
        EXPECT_EQ(named_.GetAxisRaw("EndCutscene"), 0.0f);
    }
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
    EXPECT_EQ(capture.Count(LogLevel::Warning, "\"EndCutscene\""), 1);
    // Another undefined name gets a warning of its own, even after the first one has been
    // reported.
    named_.GetAxis("CycleInteractions");
    EXPECT_EQ(capture.Count(LogLevel::Warning, "\"CycleInteractions\""), 1);
}

TEST_F(NamedInputsTest, KeyAxisRisesWithSensitivityAndFallsWithGravity) {
    const float dt = 0.1f;  // sensitivity 2 -> 0.2 per frame, gravity 4 -> 0.4 per frame
    std::vector<float> values;
    Frame({Ev::KeyDown{Key::D}}, dt);
    values.push_back(*named_.FindAxis("Horizontal"));
    EXPECT_EQ(named_.FindAxisRaw("Horizontal"), 1.0f);
    // The value climbs by 0.2 a frame, reaches 1.0 in the fifth frame and stays there, since it is
    // limited to 1.
    for (int i = 0; i < 6; ++i) {
        Frame({}, dt);
        values.push_back(*named_.FindAxis("Horizontal"));
    }
    // With no key held the value falls back by gravity: 1.0 - 0.4 = 0.6.
    Frame({Ev::KeyUp{Key::D}}, dt);
    values.push_back(*named_.FindAxis("Horizontal"));
    EXPECT_EQ(named_.FindAxisRaw("Horizontal"), 0.0f);
    // The opposite key pulls at the sensitivity rate, not at gravity, and without snap there is no
    // jump: 0.6 - 0.2 = 0.4.
    Frame({Ev::KeyDown{Key::Left}}, dt);
    values.push_back(*named_.FindAxis("Horizontal"));
    // Left is still down, so the raw value is 1 - 1 = 0 and gravity applies again: 0.4 - 0.4 = 0.
    Frame({Ev::KeyDown{Key::Right}}, dt);
    values.push_back(*named_.FindAxis("Horizontal"));
    EXPECT_EQ(named_.FindAxisRaw("Horizontal"), 0.0f) << "both directions cancel out";

    const std::vector<float> expected = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.0f, 1.0f, 0.6f, 0.4f, 0.0f};
    ASSERT_EQ(values.size(), expected.size());
    // The values are sums of float steps such as 0.2f, which can't be stored exactly, so they are
    // compared with a tolerance.
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_NEAR(values[i], expected[i], 1e-5f) << "frame " << i;
    }
}

TEST_F(NamedInputsTest, SnapJumpsToZeroWhenTheOppositeDirectionIsPressed) {
    Frame({Ev::KeyDown{Key::Up}});
    Frame({});
    // Up has brought the axis to 0.4. Snap drops it to 0 before the step of -0.2; without snap the
    // result would be 0.2.
    Frame({Ev::KeyUp{Key::Up}, Ev::KeyDown{Key::Down}});
    EXPECT_NEAR(*named_.FindAxis("Vertical"), -0.2f, 1e-5f) << "from 0, not from 0.4";
    // Horizontal has no snap: A takes it to -0.2 here, and D in the next frame adds 0.2 and lands
    // on 0. With snap it would read 0.2.
    Frame({Ev::KeyUp{Key::Up}, Ev::KeyDown{Key::A}});
    Frame({Ev::KeyUp{Key::A}, Ev::KeyDown{Key::D}});
    EXPECT_NEAR(*named_.FindAxis("Horizontal"), 0.0f, 1e-5f) << "without snap it travels through zero";
}

TEST_F(NamedInputsTest, DeltaAxesReadThisFramesWheelAndPointerMovement) {
    // Wheel and pointer axes give the frame's movement as it is, with no sensitivity, gravity or
    // limit of 1: a 30 unit move reads 30.
    Frame({Ev::Wheel{{0, 1}}, Ev::PointerMove{{30, 0}}});
    EXPECT_EQ(named_.FindAxisRaw("Mouse ScrollWheel"), 1.0f);
    EXPECT_EQ(named_.FindAxis("Mouse ScrollWheel"), 1.0f);
    EXPECT_EQ(named_.FindAxis("Mouse X"), 30.0f);
    EXPECT_EQ(named_.FindButtonDown("Mouse ScrollWheel"), true) << "an axis read as a button";
    Frame({Ev::Wheel{{0, -1}}});
    EXPECT_EQ(named_.FindAxisRaw("Mouse ScrollWheel"), -1.0f);
    // Read as a button, the axis counts as held while it isn't zero, in either direction. Going
    // from 1 to -1 is therefore no new press, and the release comes only in the next frame, when
    // it is 0.
    EXPECT_EQ(named_.FindButtonDown("Mouse ScrollWheel"), false);
    Frame({});
    EXPECT_EQ(named_.FindAxisRaw("Mouse ScrollWheel"), 0.0f);
    EXPECT_EQ(named_.FindButtonUp("Mouse ScrollWheel"), true);
    EXPECT_EQ(named_.FindAxis("Mouse X"), 0.0f);
}

TEST_F(NamedInputsTest, ButtonReadAsAnAxisIsOneWhileHeld) {
    Frame({Ev::PointerDown{0, {0, 0}}});
    // A button has no rates to ramp with, so its smoothed and raw values are both 1 at once.
    EXPECT_EQ(named_.FindAxis("InteractionA"), 1.0f);
    EXPECT_EQ(named_.FindAxisRaw("InteractionA"), 1.0f);
    Frame({Ev::PointerUp{0, {0, 0}}});
    EXPECT_EQ(named_.FindAxis("InteractionA"), 0.0f);
}

TEST(NamedInputsLoad, BadDataIsReportedWithItsPointerAndTheRestIsKept) {
    struct Case {
        const char* json;
        const char* pointer;
        const char* messagePart;
    };
    // Each case holds one fault, the JSON pointer expected for it and a part of the message. List
    // indexes in a pointer count from 0, so the misspelled second binding is at /1. A slash inside
    // a name is written ~1, so "A/B" becomes A~1B.
    const Case cases[] = {
        {R"({"buttons": {"SkipSpeech": ["space", "retrun"]}})", "/inputs/buttons/SkipSpeech/1",
         "unknown key name \"retrun\""},
        {R"({"buttons": {"SkipSpeech": [3]}})", "/inputs/buttons/SkipSpeech/0", "binding name"},
        {R"({"buttons": {"SkipSpeech": "space"}})", "/inputs/buttons/SkipSpeech", "list of bindings"},
        {R"({"buttons": {"A/B": ["mouse9"]}})", "/inputs/buttons/A~1B/0", "unknown key name \"mouse9\""},
        {R"({"axes": {"Horizontal": {"positive": ["right"], "sensitivity": 0}}})",
         "/inputs/axes/Horizontal/sensitivity", "above 0"},
        {R"({"axes": {"Horizontal": {"positive": ["right"], "gravity": "fast"}}})",
         "/inputs/axes/Horizontal/gravity", "at least 0"},
        {R"({"axes": {"Horizontal": {"positive": ["right"], "snap": 1}}})", "/inputs/axes/Horizontal/snap",
         "true or false"},
        {R"({"axes": {"Horizontal": {"positive": ["right"], "speed": 1}}})", "/inputs/axes/Horizontal/speed",
         "unknown field \"speed\""},
        {R"({"axes": {"Horizontal": {"sensitivity": 1}}})", "/inputs/axes/Horizontal", "needs \"negative\""},
        {R"({"axes": {"Wheel": {"source": "wheel", "positive": ["up"]}}})", "/inputs/axes/Wheel",
         "no bindings"},
        {R"({"axes": {"Wheel": {"source": "trackpad"}}})", "/inputs/axes/Wheel/source", "\"wheel\""},
        {R"({"axes": {"Horizontal": ["left", "right"]}})", "/inputs/axes/Horizontal", "axis definition"},
        {R"({"buttons": {"Jump": ["space"]}, "axes": {"Jump": {"positive": ["up"]}}})", "/inputs/axes/Jump",
         "already defined as a button"},
        {R"({"button": {}})", "/inputs/button", "unknown key \"button\""},
        {R"(["space"])", "/inputs", "expected an object"},
    };
    for (const Case& c : cases) {
        ScopedLogCapture capture;
        ContentErrors errors;
        const Json json = Json::parse(c.json);
        const NamedInputs named = NamedInputs::Load(json, "content/demo/project.json", "/inputs", errors);
        // Exactly one error is expected, so a fault must not set off further ones, such as a bad
        // binding also being reported as an empty button.
        ASSERT_EQ(errors.Count(), 1u) << c.json;
        EXPECT_EQ(errors.All()[0].file, "content/demo/project.json");
        EXPECT_EQ(errors.All()[0].pointer, c.pointer) << c.json;
        EXPECT_NE(errors.All()[0].message.find(c.messagePart), std::string::npos)
            << c.json << " gave " << errors.All()[0].message;
        EXPECT_EQ(capture.Count(LogLevel::Error), 1) << "content errors are logged";
    }

    ScopedLogCapture capture;
    ContentErrors errors;
    NamedInputs named = NamedInputs::Load(Json::parse(R"({"buttons": {"SkipSpeech": ["retrun", "space"]}})"),
                                          "project.json", "/inputs", errors);
    InputState state;
    // Buttons don't depend on elapsed time, so a zero-length frame is enough to press one.
    state.BeginFrame(0);
    state.Apply(Ev::KeyDown{Key::Space});
    named.Update(state, 0);
    EXPECT_EQ(named.FindButton("SkipSpeech"), true) << "the good binding survives the bad one";
    // An empty Json value gives a set with no names.
    EXPECT_TRUE(NamedInputs::Load(Json(), "project.json", "/inputs", errors).Names().empty());
}
