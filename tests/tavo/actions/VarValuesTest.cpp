// Variable Actions that write values: copying between types (and pushing the new value to its
// link), assigning presets to the globals and to the scene's locals, and a random value drawn from
// an empty range.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tavo/actions/library/variable/ActionVarCopy.h"
#include "tavo/actions/library/variable/ActionVarPreset.h"
#include "tavo/actions/library/variable/ActionVarSet.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/variables/GVar.h"
#include "tavo/variables/GlobalVariables.h"
#include "tavo/variables/LocalVariables.h"
#include "tavo/variables/VariablesManager.h"
#include "tests/tavo/actions/ActionsTestSupport.h"
#include "tests/tavo/support/EventRecorder.h"

namespace TavoTest {
namespace {

// The globals of the fixture.
constexpr int kValuesCounter = 0;  // Integer
constexpr int kBase = 2;           // Integer
constexpr int kValuesName = 3;     // String
constexpr int kSpeed = 4;          // Float
constexpr int kValuesSuspect = 5;  // PopUp

// The lookup is dereferenced unchecked, so the ID must be one of the fixture's globals above. The
// result refers to the stored variable itself, which is why values written through it are seen by
// the actions.
Tavo::GVar& Global(int id) {
    return *Tavo::GlobalVariables::GetVariable(id);
}

// The tests built on this read their results straight after RunAction, with no frame in between,
// so an action that needed a later frame to finish would fail them.
class VarValuesTest : public ActionsFixture {
protected:
    // Runs a background list of that one Action; it finishes within the call.
    void RunAction(const std::shared_ptr<Tavo::Action>& action) {
        auto& list = MakeList("Values", {action}, Tavo::ActionListType::RunInBackground);
        list.Interact();
    }
};

struct CopyCase {
    int from;
    int to;
    // A plain function pointer, so a lambda given here must capture nothing; it reaches the
    // variables through Global.
    void (*prepare)();
    std::string expected;  // the target's value as text
};

class VarCopyTest : public VarValuesTest, public testing::WithParamInterface<CopyCase> {};

TEST_P(VarCopyTest, ConvertsBetweenTypesAndPushesToTheLink) {
    const CopyCase& c = GetParam();
    // Runs before the link is set and the recorder starts, so the source value written here cannot
    // add to the one upload expected.
    c.prepare();
    Global(c.to).link = Tavo::VarLink::CustomScript;
    EventRecorder events;
    events.Record(Tavo::EventManager::OnUploadVariable);
    auto copy = std::make_shared<Tavo::ActionVarCopy>();
    copy->oldVariableID = c.from;
    copy->newVariableID = c.to;
    RunAction(copy);
    // GetValue gives text whatever the type, so one expected string serves String, Integer and
    // PopUp targets alike.
    EXPECT_EQ(Global(c.to).GetValue(), c.expected);
    EXPECT_EQ(events.Count("OnUploadVariable"), 1);
    EXPECT_TRUE(Manager().playCutsceneOnVarChange);
}

// Text "7.9" loses its fraction and becomes 7. The Float needs no preparation, as the fixture's
// own starting value gives 1 in an Integer. The PopUp has three labels, so a copied 9 lies past
// the end and settles on the last one, "Butler".
INSTANTIATE_TEST_SUITE_P(Types, VarCopyTest,
                         testing::Values(CopyCase{kValuesCounter, kValuesName,
                                                  [] { Global(kValuesCounter).SetIntegerValue(42); }, "42"},
                                         CopyCase{kValuesName, kValuesCounter,
                                                  [] { Global(kValuesName).SetTextValue("7.9"); }, "7"},
                                         CopyCase{kSpeed, kBase, [] {}, "1"},
                                         CopyCase{kValuesCounter, kValuesSuspect,
                                                  [] { Global(kValuesCounter).SetIntegerValue(9); },
                                                  "Butler"}));

TEST_F(VarValuesTest, AssignsAGlobalPresetAndALocalPreset) {
    Tavo::VarPreset global;
    global.ID = 3;
    // The entries are made from the live variables, which ties each one to its global. Their
    // values are then overwritten, so assigning the preset must bring 11 and "Watson" and not what
    // the globals hold now.
    global.presetValues = {Tavo::PresetValue(Global(kValuesCounter)), Tavo::PresetValue(Global(kValuesName))};
    global.presetValues[0].val = 11;
    global.presetValues[1].textVal = "Watson";
    // The list takes a copy, so the values must be filled in before this call; a later change to
    // the local object would not reach the manager.
    Tavo::KickStarter::variablesManager()->varPresets.push_back(global);

    Tavo::LocalVariables* locals = Tavo::KickStarter::localVariables();
    ASSERT_NE(locals, nullptr);
    // This preset is built from the scene's whole list of locals, so entry 0 belongs to the first
    // of them.
    Tavo::VarPreset local(locals->localVars, {});
    local.ID = 1;
    local.presetValues[0].val = 5;
    locals->varPresets.push_back(local);

    auto assignGlobal = std::make_shared<Tavo::ActionVarPreset>();
    assignGlobal->presetID = 3;
    RunAction(assignGlobal);
    EXPECT_EQ(GlobalInt(kValuesCounter), 11);
    EXPECT_EQ(Global(kValuesName).TextValue(), "Watson");
    // Read before the local preset runs, this shows that assigning the global preset left the
    // scene's variable alone.
    EXPECT_EQ(Tavo::LocalVariables::GetIntegerValue(0, locals), 0);

    auto assignLocal = std::make_shared<Tavo::ActionVarPreset>();
    // The location sends the lookup to the scene's own presets, where ID 1 was added above.
    assignLocal->location = Tavo::VariableLocation::Local;
    assignLocal->presetID = 1;
    RunAction(assignLocal);
    EXPECT_EQ(Tavo::LocalVariables::GetIntegerValue(0, locals), 5);
}

// The Integer rows empty the range through intValue and the Float rows through floatValue, each
// with zero and with a negative limit. The PopUp row can keep 3, because the test empties its
// range by clearing the labels.
struct EmptyRangeCase {
    int variableID;
    int intValue;
    float floatValue;
};

class VarSetEmptyRangeTest : public VarValuesTest, public testing::WithParamInterface<EmptyRangeCase> {};

TEST_P(VarSetEmptyRangeTest, GivesZeroWithAWarningNamingTheAction) {
    const EmptyRangeCase& c = GetParam();
    Tavo::GVar& variable = Global(c.variableID);
    // Both stores start away from zero, so a zero afterwards must come from the action, and the
    // store that the type does not use shows whether it was touched.
    variable.val = 2;
    variable.floatVal = 2.5f;
    variable.popUps.clear();
    auto set = std::make_shared<Tavo::ActionVarSet>();
    set->variableID = c.variableID;
    set->setVarMethod = Tavo::SetVarMethod::SetAsRandom;
    set->intValue = c.intValue;
    set->floatValue = c.floatValue;
    InfoLog log;
    RunAction(set);
    // A Float ends with 2 in the integer store and 0 in the float store; an Integer or PopUp ends
    // the other way round, with 0 and 2.5.
    EXPECT_EQ(variable.IntegerValue(), variable.type == Tavo::VariableType::Float ? 2 : 0);
    EXPECT_EQ(variable.FloatValue(), variable.type == Tavo::VariableType::Float ? 0.0f : 2.5f);
    // One count covers every warning and the next only the one naming the variable. Both being 1
    // rules out a second, unrelated warning.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning,
                        "Variable: Set cannot pick a random value for '" + variable.label + "'"),
              1);
}

INSTANTIATE_TEST_SUITE_P(Ranges, VarSetEmptyRangeTest,
                         testing::Values(EmptyRangeCase{kValuesCounter, 0, 1.0f},
                                         EmptyRangeCase{kValuesCounter, -3, 1.0f},
                                         EmptyRangeCase{kSpeed, 1, 0.0f}, EmptyRangeCase{kSpeed, 1, -2.0f},
                                         EmptyRangeCase{kValuesSuspect, 3, 1.0f}));

}  // namespace
}  // namespace TavoTest
