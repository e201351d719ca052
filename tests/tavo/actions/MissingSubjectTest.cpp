// What each Action does when the list, parameter, variable, preset or output it needs is missing:
// the exact warning, and whether the list stops there (checks and multiple-output Actions) or goes
// on (plain Actions).

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "tavo/actions/library/actionList/ActionParamCheck.h"
#include "tavo/actions/library/actionList/ActionParamSet.h"
#include "tavo/actions/library/actionList/ActionRunActionList.h"
#include "tavo/actions/library/variable/ActionRandomCheck.h"
#include "tavo/actions/library/variable/ActionVarCheck.h"
#include "tavo/actions/library/variable/ActionVarCopy.h"
#include "tavo/actions/library/variable/ActionVarPopup.h"
#include "tavo/actions/library/variable/ActionVarPreset.h"
#include "tavo/actions/library/variable/ActionVarSequence.h"
#include "tests/tavo/actions/ActionsTestSupport.h"

namespace TavoTest {
namespace {

// No variable or parameter in these tests has this ID. It also appears in the text of one expected
// warning.
constexpr int kMissing = 99;
// This variable and the String below do exist. They serve the rows where something else is
// missing, or where the type is wrong.
constexpr int kMissingCounter = 0;  // global Integer
constexpr int kMissingName = 3;     // global String

// For any Action with a variableID. It returns the concrete type, so the caller can set further
// fields or pass the result to WithoutOutputs.
template <class A>
std::shared_ptr<A> On(int variableID) {
    auto action = std::make_shared<A>();
    action->variableID = variableID;
    return action;
}

// Changes the Action it is given and returns the same pointer, so it can be wrapped around On in a
// single expression.
template <class A>
std::shared_ptr<A> WithoutOutputs(std::shared_ptr<A> action) {
    action->endings.clear();
    return action;
}

// Takes both IDs, so either side of the copy can be the missing one: 99 to 0 and 0 to 99 must give
// the same warning.
std::shared_ptr<Tavo::Action> Copy(int from, int to) {
    auto copy = std::make_shared<Tavo::ActionVarCopy>();
    copy->oldVariableID = from;
    copy->newVariableID = to;
    return copy;
}

// The ID 7 matches no preset in either location, and the warning repeats it. Only the location in
// the text differs between the two rows.
std::shared_ptr<Tavo::Action> Preset(Tavo::VariableLocation location) {
    auto preset = std::make_shared<Tavo::ActionVarPreset>();
    preset->location = location;
    preset->presetID = 7;
    return preset;
}

// Sets the source and nothing else, so there is neither a scene list nor an asset to run.
std::shared_ptr<Tavo::Action> RunMissing(Tavo::ActionListSource source) {
    auto run = std::make_shared<Tavo::ActionRunActionList>();
    run->listSource = source;
    return run;
}

// The variable being checked exists, so the Action gets past its first lookup and fails on the one
// it compares with.
std::shared_ptr<Tavo::Action> CompareWithMissing() {
    auto check = On<Tavo::ActionVarCheck>(kMissingCounter);
    check->getVarMethod = Tavo::GetVarMethod::GlobalVariable;
    check->compareVariableID = kMissing;
    return check;
}

// Returns the base type and takes no arguments, so an instantiation can serve directly as a row's
// `make`, without a lambda.
template <class A>
std::shared_ptr<Tavo::Action> OnMissingParameter() {
    auto action = std::make_shared<A>();
    action->parameterID = kMissing;
    return action;
}

std::shared_ptr<Tavo::Action> RandomWithoutVariable() {
    auto random = On<Tavo::ActionRandomCheck>(kMissing);
    // Ruling out repeats is what makes the check need its previous output, and so the variable
    // that should hold it.
    random->disallowSuccessive = true;
    return random;
}

struct MissingCase {
    std::string name;
    // A factory and not an Action: the rows are created when the tests are registered, while the
    // Action is to be built inside the running test, once the fixture is set up.
    std::function<std::shared_ptr<Tavo::Action>()> make;
    std::string warning;
    // True when the Action must end the list, so that the probe behind it does not run.
    bool stops;
};

// Shared by the three rows whose outputs were cleared. Their variables exist, so the empty endings
// are the only thing left to complain about.
const std::string kNoValues = "Could not compute Random check because no values were possible!";
// One text for two causes: an ID without a variable, and a variable that is a String.
const std::string kNotSequenceInteger =
    "'Variable: Run sequence' Action is referencing a Variable that does not exist or is not an Integer!";

class MissingSubjectTest : public ActionsFixture, public testing::WithParamInterface<MissingCase> {};

// The probe behind the Action shows which way the list went: an empty journal means that it
// stopped there. In both cases the list must be over after one frame, so a stopped list may not
// linger as running.
TEST_P(MissingSubjectTest, WarnsAndStopsOrGoesOn) {
    const MissingCase& c = GetParam();
    InfoLog log;
    auto& list = MakeList("Missing", {c.make(), Probe("after")}, Tavo::ActionListType::RunInBackground);
    list.Interact();
    Frame();
    EXPECT_EQ(Journal().empty(), c.stops);
    EXPECT_FALSE(Manager().IsListRunning(list));
    // Exactly one warning is allowed, so a second one fails the row even if its text is right. The
    // loop below then finds that single record among any of other levels.
    ASSERT_EQ(log.Count(Engine::LogLevel::Warning), 1);
    for (const Engine::LogRecord& record : log.Records()) {
        if (record.level == Engine::LogLevel::Warning) {
            // Only the first line is compared, since further lines may follow it. Without a line
            // break, find returns npos and substr yields the whole message.
            EXPECT_EQ(record.message.substr(0, record.message.find('\n')), c.warning);
        }
    }
}

// The name of each row becomes part of the test's name, so it must be unique and made of letters
// and digits only. In the row for a pop-up without outputs, variable 5 has to be a PopUp;
// otherwise the Action would give the warning of the row above and not reach its outputs.
INSTANTIATE_TEST_SUITE_P(
    Actions, MissingSubjectTest,
    testing::Values(
        MissingCase{"RunSceneListMissing", [] { return RunMissing(Tavo::ActionListSource::InScene); },
                    "Could not find ActionList to run.", false},
        MissingCase{"RunAssetMissing", [] { return RunMissing(Tavo::ActionListSource::AssetFile); },
                    "Could not find ActionList asset to run", false},
        MissingCase{"SetParameterMissing", OnMissingParameter<Tavo::ActionParamSet>,
                    "Cannot set parameter value since it cannot be found!", false},
        MissingCase{"CheckParameterMissing", OnMissingParameter<Tavo::ActionParamCheck>,
                    "Cannot check state of variable since it cannot be found!", true},
        MissingCase{"CheckVariableMissing", [] { return On<Tavo::ActionVarCheck>(kMissing); },
                    "The 'Variable: Check' Action halted the ActionList because it cannot find the Global "
                    "Variable with an ID of 99",
                    true},
        MissingCase{"CheckCompareVariableMissing", CompareWithMissing,
                    "The 'Variable: Check' Action halted the ActionList because it cannot find the "
                    "GlobalVariable to compare with.",
                    true},
        MissingCase{"CopyFromMissing", [] { return Copy(kMissing, kMissingCounter); },
                    "Cannot copy variable since it cannot be found!", false},
        MissingCase{"CopyToMissing", [] { return Copy(kMissingCounter, kMissing); },
                    "Cannot copy variable since it cannot be found!", false},
        MissingCase{"PopUpMissing", [] { return On<Tavo::ActionVarPopup>(kMissing); },
                    "Variable: Pop Up switch Action is referencing a Variable that does not exist!", true},
        MissingCase{"PopUpNotAPopUp", [] { return On<Tavo::ActionVarPopup>(kMissingCounter); },
                    "Variable: Pop Up switch Action is referencing a Variable that is not a PopUp!", true},
        MissingCase{"PopUpNoOutputs", [] { return WithoutOutputs(On<Tavo::ActionVarPopup>(5)); }, kNoValues,
                    true},
        MissingCase{"SequenceMissing", [] { return On<Tavo::ActionVarSequence>(kMissing); },
                    kNotSequenceInteger, true},
        MissingCase{"SequenceNotAnInteger", [] { return On<Tavo::ActionVarSequence>(kMissingName); },
                    kNotSequenceInteger, true},
        MissingCase{"SequenceNoOutputs",
                    [] { return WithoutOutputs(On<Tavo::ActionVarSequence>(kMissingCounter)); }, kNoValues,
                    true},
        MissingCase{"RandomNoOutputs",
                    [] { return WithoutOutputs(On<Tavo::ActionRandomCheck>(kMissingCounter)); }, kNoValues,
                    true},
        // The previous output falls back to the one the Action remembers, so the list goes on.
        MissingCase{"RandomMissing", RandomWithoutVariable, "No Integer variable found!", false},
        MissingCase{"GlobalPresetMissing", [] { return Preset(Tavo::VariableLocation::Global); },
                    "Cannot assign preset: there is no Global variable preset with an ID of 7", false},
        MissingCase{"LocalPresetMissing", [] { return Preset(Tavo::VariableLocation::Local); },
                    "Cannot assign preset: there is no Local variable preset with an ID of 7", false}),
    [](const testing::TestParamInfo<MissingCase>& param) { return param.param.name; });

}  // namespace
}  // namespace TavoTest
