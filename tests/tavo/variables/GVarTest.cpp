// GVar: setters and their change events, text forms, pop-up labels, translations, backups, copying
// across types and new IDs.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/log/ScopedLogCapture.h"
#include "tests/tavo/variables/VariablesFixture.h"

namespace {

using namespace Tavo;
using TavoTest::EventRecorder;
using TavoTest::Var;

// Runs each test with a recorder subscribed to the change event. Everything a test sets is
// recorded, including its preparation, so a test that prepares through setters clears the recorder
// before it counts. As a member of this class, the recorder is destroyed, and unsubscribes, before
// the base fixture's destructor runs.
class GVarTest : public TavoTest::VariablesFixture {
protected:
    GVarTest() { recorder.Record(EventManager::OnVariableChange); }

    // Builds a pop-up variable with its own labels. The index goes straight into `val`, past the
    // setter, so it is neither clamped nor announced; that lets a test start from an index beyond
    // the labels, such as 3 with one label.
    static GVar PopUp(std::vector<std::string> labels, int index = 0) {
        GVar variable = Var(0, VariableType::PopUp);
        variable.popUps = std::move(labels);
        variable.val = index;
        return variable;
    }

    EventRecorder recorder;
};

// One setter call: `variable` is the state before it, `events` the number of change events it must
// raise, and `holds` checks what is stored afterwards.
struct SetterCase {
    const char* name;
    GVar variable;
    std::function<void(GVar&)> set;
    int events;
    std::function<bool(const GVar&)> holds;
};

// A setter first brings the value into range and then compares it with the stored one. A pop-up
// with three labels at 0 that is given 7 stores 2 and raises one event; one without labels that is
// given 3 stores 0 as before and raises none.
TEST_F(GVarTest, SettersAnnounceOnlyRealChanges) {
    // Float changes are judged with a tolerance that scales with the values: 1 to 1.0000001 raises
    // no event, though the new number is still stored, while 0 to 1e-30 counts as a change.
    GVar floatOne = Var(0, VariableType::Float);
    floatOne.floatVal = 1.0f;
    GVar vector = Var(0, VariableType::Vector3);
    vector.vector3Val = {1, 2, 3};
    GVar text = Var(0, VariableType::String);
    text.textVal = "a";
    GVar five = Var(0, VariableType::Integer);
    five.val = 5;

    const std::vector<SetterCase> cases = {
        {"pop-up above its labels is clamped", PopUp({"a", "b", "c"}), [](GVar& v) { v.SetIntegerValue(7); },
         1, [](const GVar& v) { return v.val == 2; }},
        {"pop-up set to its clamped value again", PopUp({"a", "b", "c"}, 2),
         [](GVar& v) { v.SetIntegerValue(2); }, 0, [](const GVar& v) { return v.val == 2; }},
        {"negative pop-up index", PopUp({"a", "b"}, 1), [](GVar& v) { v.SetIntegerValue(-4); }, 1,
         [](const GVar& v) { return v.val == 0; }},
        {"pop-up without labels", PopUp({}, 0), [](GVar& v) { v.SetIntegerValue(3); }, 0,
         [](const GVar& v) { return v.val == 0; }},
        {"float within tolerance", floatOne, [](GVar& v) { v.SetFloatValue(1.0000001f); }, 0,
         [](const GVar& v) { return v.floatVal == 1.0000001f; }},
        {"float beyond tolerance", floatOne, [](GVar& v) { v.SetFloatValue(1.001f); }, 1,
         [](const GVar& v) { return v.floatVal == 1.001f; }},
        {"float near zero is almost exact", Var(0, VariableType::Float),
         [](GVar& v) { v.SetFloatValue(1e-30f); }, 1, [](const GVar& v) { return v.floatVal == 1e-30f; }},
        {"boolean set true", Var(0, VariableType::Boolean), [](GVar& v) { v.SetBooleanValue(true); }, 1,
         [](const GVar& v) { return v.val == 1 && v.BooleanValue(); }},
        {"boolean set false again", Var(0, VariableType::Boolean), [](GVar& v) { v.SetBooleanValue(false); },
         0, [](const GVar& v) { return v.val == 0; }},
        {"integer unchanged", five, [](GVar& v) { v.SetIntegerValue(5); }, 0,
         [](const GVar& v) { return v.val == 5; }},
        {"integer changed", five, [](GVar& v) { v.SetIntegerValue(6); }, 1,
         [](const GVar& v) { return v.val == 6; }},
        {"text unchanged", text, [](GVar& v) { v.SetTextValue("a"); }, 0,
         [](const GVar& v) { return v.textVal == "a"; }},
        {"text changed", text, [](GVar& v) { v.SetStringValue("b"); }, 1,
         [](const GVar& v) { return v.textVal == "b"; }},
        {"vector unchanged", vector,
         [](GVar& v) {
             v.SetVector3Value({1, 2, 3});
         },
         0,
         [](const GVar& v) {
             return v.vector3Val.ExactlyEquals({1, 2, 3});
         }},
        {"vector changed", vector,
         [](GVar& v) {
             // Only the last component differs, which is enough for an event.
             v.SetVector3Value({1, 2, 4});
         },
         1,
         [](const GVar& v) {
             return v.vector3Val.ExactlyEquals({1, 2, 4});
         }},
    };
    for (const SetterCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The setter works on a copy because the cases are const. The event check below needs this
        // very object, as it compares addresses.
        GVar variable = testCase.variable;
        // Drops the events of the cases before, so the count belongs to this setter call alone.
        recorder.Clear();
        testCase.set(variable);
        EXPECT_EQ(recorder.Count("OnVariableChange"), testCase.events);
        if (testCase.events > 0) {
            // The event's first argument is a pointer to the variable that was set, which the
            // recorder keeps as address text.
            EXPECT_EQ(recorder.Calls()[0].args[0], EventRecorder::Text(&variable));
        }
        EXPECT_TRUE(testCase.holds(variable));
    }
}

TEST_F(GVarTest, WithoutAnEventHubSettingStillStores) {
    // No frame runs between this and the setter, so the hub has to be gone as soon as the call
    // returns.
    Engine::World::Instance().DestroyImmediate(events);
    GVar variable = Var(0, VariableType::Integer);
    variable.SetIntegerValue(4);
    EXPECT_EQ(variable.val, 4);
    EXPECT_EQ(recorder.Count("OnVariableChange"), 0);
}

// Language 0 gives the value as written, without a look at translations. Floats are rounded to
// seven significant digits and lose trailing zeros: a third reads "0.3333333" and 2.0 reads "2".
// Negative zero loses its sign.
TEST_F(GVarTest, ValuesReadAsText) {
    struct Case {
        const char* name;
        GVar variable;
        std::string expected;
    };
    GVar yes = Var(0, VariableType::Boolean);
    yes.val = 1;
    GVar negative = Var(0, VariableType::Integer);
    negative.val = -12;
    auto floatOf = [](float value) {
        GVar variable = Var(0, VariableType::Float);
        variable.floatVal = value;
        return variable;
    };
    // Components take the same short form as single floats, so 1 and 2.5 appear without padding.
    GVar vector = Var(0, VariableType::Vector3);
    vector.vector3Val = {1, 2.5f, 0};
    GVar text = Var(0, VariableType::String);
    // The characters | and : must come back untouched, as reading a value does no escaping.
    text.textVal = "x|y:z";
    // Reading does not clamp as setting does: in the last case index 3 with one label gives empty
    // text, not the label "Maid".
    const std::vector<Case> cases = {
        {"boolean true", yes, "True"},
        {"boolean false", Var(0, VariableType::Boolean), "False"},
        {"integer", negative, "-12"},
        {"float 0.1", floatOf(0.1f), "0.1"},
        {"float 1.5", floatOf(1.5f), "1.5"},
        {"whole float", floatOf(2.0f), "2"},
        {"seven significant digits", floatOf(1.0f / 3.0f), "0.3333333"},
        {"negative zero", floatOf(-0.0f), "0"},
        {"vector", vector, "(1, 2.5, 0)"},
        {"text", text, "x|y:z"},
        {"pop-up label", PopUp({"Maid", "Cook"}, 1), "Cook"},
        {"pop-up index beyond its labels", PopUp({"Maid"}, 3), ""},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(testCase.variable.GetValue(0), testCase.expected);
    }
}

// A variable whose popUpID names a shared set takes its labels and its range from the manager's
// set and ignores its own list.
TEST_F(GVarTest, SharedLabelSetsGiveTheLabelsOfPopUps) {
    PopUpLabelData times;
    times.id = 1;
    times.labels = {"Morning", "Noon", "Night"};
    // The manager gets a copy, so later changes to `times` would not reach the variable.
    manager.popUpLabelData.push_back(times);
    GVar variable = PopUp({"own"});
    variable.popUpID = 1;
    EXPECT_EQ(variable.GetNumPopUpValues(), 3);
    EXPECT_EQ(variable.GetPopUpForIndex(2), "Night");
    EXPECT_EQ(variable.GetPopUpForIndex(-1), "");
    // Clamped by the three shared labels to 2; the variable's own single label would have given 0.
    variable.SetIntegerValue(9);
    EXPECT_EQ(variable.val, 2);

    // An unknown set does not bring the variable's own label back: the count is 0, not 1, and each
    // label reads as empty.
    variable.popUpID = 5;  // no such set
    EXPECT_EQ(variable.GetNumPopUpValues(), 0);
    EXPECT_EQ(variable.GetPopUpForIndex(0), "");
    EXPECT_EQ(manager.GetPopUpLabelData(0), nullptr);
    // Labels are joined with "]", the form in which a whole label list is stored as one
    // translatable line.
    EXPECT_EQ(times.GetPopUpsString(), "Morning]Noon]Night");
}

TEST_F(GVarTest, TextsAndLabelsAreTranslatedFromTheCache) {
    // Entries are indexed by language, with the original text at 0. Here language 2 is present but
    // empty, and language 3 is absent.
    languages->lines[7] = {"Hello", "Bonjour", ""};
    languages->lines[8] = {"Red]Blue", "Rouge]Bleu"};
    languages->lines[9] = {"Bye", "Au revoir"};
    GVar text = Var(0, VariableType::String);
    text.textVal = "Hello";
    text.textValLineID = 7;
    // Built on first use.
    EXPECT_EQ(text.GetValue(1), "Bonjour");
    // An empty or missing translation falls back to the written text.
    EXPECT_EQ(text.GetValue(2), "Hello");
    EXPECT_EQ(text.GetValue(3), "Hello");
    // A new line rebuilds the cache.
    text.SetStringValue("Bye", 9);
    EXPECT_EQ(text.textValLineID, 9);
    EXPECT_EQ(text.GetValue(1), "Au revoir");
    text.canTranslate = false;
    EXPECT_EQ(text.GetValue(1), "Bye");

    // One line translates the whole list: "Rouge]Bleu" is split at "]", and index 1 picks "Bleu".
    GVar colour = PopUp({"Red", "Blue"}, 1);
    colour.popUpsLineID = 8;
    EXPECT_EQ(colour.GetValue(1), "Bleu");
    // Takes the label index first and the language second, and does not depend on the variable's
    // current value of 1.
    EXPECT_EQ(colour.GetPopUpForIndex(0, 1), "Rouge");
    EXPECT_EQ(colour.GetTranslatableString(0), "Red]Blue");
    EXPECT_EQ(colour.GetTranslationID(0), 8);

    // Shared sets translate through their own line, when they can.
    PopUpLabelData set;
    set.id = 2;
    set.labels = {"Red", "Blue"};
    set.lineID = 8;
    manager.popUpLabelData.push_back(set);
    GVar shared = PopUp({}, 1);
    shared.popUpID = 2;
    EXPECT_EQ(shared.GetValue(1), "Bleu");
    // Changes the manager's copy; the local `set` is no longer connected to it.
    manager.popUpLabelData.back().canTranslate = false;
    // The read above has already built the translations, so they are built afresh for the set's
    // new flag to count.
    shared.CreateRuntimeTranslations();
    EXPECT_EQ(shared.GetValue(1), "Blue");
}

// A backup covers `val` and `floatVal`. Restoring writes both back without an event and leaves the
// text at its latest value.
TEST_F(GVarTest, RestoringABackupBringsBackNumbersOnlyAndAnnouncesNothing) {
    GVar variable = Var(0, VariableType::Integer);
    variable.val = 5;
    variable.floatVal = 0.5f;
    variable.textVal = "old";
    variable.BackupValue();
    variable.SetIntegerValue(6);
    variable.SetFloatValue(2.5f);
    // The text setter writes its field even on an Integer variable, as the check for "new" shows,
    // so one variable can cover all three fields.
    variable.SetTextValue("new");
    // The three setters above may have raised events of their own; only those of the restore are
    // to be counted.
    recorder.Clear();
    variable.RestoreBackupValue();
    EXPECT_EQ(variable.val, 5);
    EXPECT_EQ(variable.floatVal, 0.5f);
    EXPECT_EQ(variable.textVal, "new");
    EXPECT_EQ(recorder.Count("OnVariableChange"), 0);

    // A copy made for the live list backs up the copied values.
    GVar copy = GVar::CopyOf(variable);
    EXPECT_EQ(copy.backupVal, 5);
    EXPECT_EQ(copy.backupFloatVal, 0.5f);
}

// The target keeps its type and the source's value is converted to it. Unreadable text quietly
// becomes 0, whereas a float that no int can hold is replaced and logged as a warning.
TEST_F(GVarTest, CopyingConvertsAcrossTypes) {
    struct Case {
        const char* name;
        GVar source;
        GVar target;
        std::function<bool(const GVar&)> holds;
        int warnings;
    };
    auto make = [](VariableType type, auto&& fill) {
        GVar variable = Var(1, type);
        fill(variable);
        return variable;
    };
    const GVar seven = make(VariableType::Integer, [](GVar& v) { v.val = 7; });
    const GVar yes = make(VariableType::Boolean, [](GVar& v) { v.val = 1; });
    const GVar twoAndAHalf = make(VariableType::Float, [](GVar& v) { v.floatVal = 2.5f; });
    // Truncation goes toward zero, so -2.7 becomes -2 and not -3.
    const GVar minusTwoPointSeven = make(VariableType::Float, [](GVar& v) { v.floatVal = -2.7f; });
    // NaN and 1e20 have no int value, and a plain C++ cast of either is undefined. The copy must
    // therefore catch them first: NaN becomes 0, and 1e20 the largest int, with one warning each.
    const GVar notANumber = make(VariableType::Float, [](GVar& v) { v.floatVal = std::nanf(""); });
    const GVar huge = make(VariableType::Float, [](GVar& v) { v.floatVal = 1e20f; });
    const GVar vector = make(VariableType::Vector3, [](GVar& v) {
        v.vector3Val = {1, 2.5f, 0};
        // Differs from all three components, so a conversion that took one of them instead of the
        // float field would be noticed.
        v.floatVal = 9.0f;
    });
    // Text on its way to an integer is read as a decimal number and then truncated: "3.9" gives 3,
    // where rounding would give 4.
    auto text = [&make](std::string value) {
        return make(VariableType::String, [&value](GVar& v) { v.textVal = value; });
    };
    // Copied to text, this yields the label "Blue" and not its index 1.
    const GVar blue = make(VariableType::PopUp, [](GVar& v) {
        v.popUps = {"Red", "Blue"};
        v.val = 1;
    });
    // Used as a target: the incoming 7 is clamped by the target's own three labels to index 2.
    const GVar threeLabels = make(VariableType::PopUp, [](GVar& v) { v.popUps = {"a", "b", "c"}; });

    const std::vector<Case> cases = {
        {"integer to text", seven, Var(0, VariableType::String),
         [](const GVar& v) { return v.textVal == "7"; }, 0},
        {"boolean to text", yes, Var(0, VariableType::String),
         [](const GVar& v) { return v.textVal == "True"; }, 0},
        {"float to text", twoAndAHalf, Var(0, VariableType::String),
         [](const GVar& v) { return v.textVal == "2.5"; }, 0},
        {"vector to text", vector, Var(0, VariableType::String),
         [](const GVar& v) { return v.textVal == "(1, 2.5, 0)"; }, 0},
        {"pop-up to text", blue, Var(0, VariableType::String),
         [](const GVar& v) { return v.textVal == "Blue"; }, 0},
        {"numeric text to integer", text("3.9"), Var(0, VariableType::Integer),
         [](const GVar& v) { return v.val == 3; }, 0},
        {"negative text truncates toward zero", text("-3.9"), Var(0, VariableType::Integer),
         [](const GVar& v) { return v.val == -3; }, 0},
        {"other text to integer", text("abc"), Var(0, VariableType::Integer),
         [](const GVar& v) { return v.val == 0; }, 0},
        {"float to integer", minusTwoPointSeven, Var(0, VariableType::Integer),
         [](const GVar& v) { return v.val == -2; }, 0},
        {"NaN to integer", notANumber, Var(0, VariableType::Integer),
         [](const GVar& v) { return v.val == 0; }, 1},
        {"huge float to integer", huge, Var(0, VariableType::Integer),
         [](const GVar& v) { return v.val == std::numeric_limits<int>::max(); }, 1},
        {"integer to float", seven, Var(0, VariableType::Float),
         [](const GVar& v) { return v.floatVal == 7.0f; }, 0},
        {"numeric text to float", text("1.5"), Var(0, VariableType::Float),
         [](const GVar& v) { return v.floatVal == 1.5f; }, 0},
        {"other text to float", text("x"), Var(0, VariableType::Float),
         [](const GVar& v) { return v.floatVal == 0; }, 0},
        {"vector to float takes its float field", vector, Var(0, VariableType::Float),
         [](const GVar& v) { return v.floatVal == 9.0f; }, 0},
        {"integer to pop-up is clamped", seven, threeLabels, [](const GVar& v) { return v.val == 2; }, 0},
        {"vector to vector", vector, Var(0, VariableType::Vector3),
         [](const GVar& v) {
             return v.vector3Val.ExactlyEquals({1, 2.5f, 0});
         },
         0},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        GVar source = testCase.source;
        GVar target = testCase.target;
        // Made anew for each case just before the copy, so the count covers this conversion alone.
        Engine::ScopedLogCapture capture;
        target.CopyFromVariable(source, VariableLocation::Local);
        EXPECT_TRUE(testCase.holds(target));
        EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), testCase.warnings);
    }
}

// Nothing has read `source` in another language before the copy, so the copy cannot count on
// translations that are already built.
TEST_F(GVarTest, CopyingATranslatableTextTakesItsTranslations) {
    languages->lines[3] = {"Hall", "Salle"};
    GVar source = Var(0, VariableType::String);
    source.textVal = "Hall";
    source.textValLineID = 3;
    GVar target = Var(1, VariableType::String);
    target.CopyFromVariable(source, VariableLocation::Local);
    EXPECT_EQ(target.GetValue(1), "Salle");

    source.canTranslate = false;
    // The target still holds "Salle" from the first copy. This second one must empty its
    // translations, or a text that is no longer translatable would go on showing the old one.
    target.CopyFromVariable(source, VariableLocation::Local);
    EXPECT_TRUE(target.GetTranslations().empty());
}

// The constructor takes the IDs in use, in any order, and fills the first gap: {0, 2} gives 1, and
// {3, 1, 0} gives 2. The default label counts from one, so ID 3 is named "Variable 4".
TEST_F(GVarTest, NewVariablesTakeTheLowestFreeID) {
    struct Case {
        std::vector<int> inUse;
        int id;
    };
    for (const Case& testCase :
         std::vector<Case>{{{}, 0}, {{0, 1, 2}, 3}, {{1, 0}, 2}, {{0, 2}, 1}, {{3, 1, 0}, 2}}) {
        const GVar variable(testCase.inUse);
        EXPECT_EQ(variable.id, testCase.id);
        EXPECT_EQ(variable.label, "Variable " + std::to_string(testCase.id + 1));
    }
}

}  // namespace
