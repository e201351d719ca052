// The multiple-output variable Actions pick their output as the player would see it: a pop-up
// switch follows its variable, a sequence walks its outputs (repeating the last or looping), and a
// random check told not to repeat itself alternates between two outputs.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tavo/actions/library/variable/ActionRandomCheck.h"
#include "tavo/actions/library/variable/ActionVarPopup.h"
#include "tavo/actions/library/variable/ActionVarSequence.h"
#include "tavo/variables/GVar.h"
#include "tavo/variables/GlobalVariables.h"
#include "tests/tavo/actions/ActionsTestSupport.h"

namespace TavoTest {
namespace {

using Tavo::ResultAction;

constexpr int kCounter = 0;  // global Integer
constexpr int kSuspect = 5;  // global PopUp with three labels

// Output i jumps to the probe labelled i, which ends the list.
template <class A>
std::shared_ptr<A> WithOutputs(std::shared_ptr<A> action, int outputs) {
    action->endings.assign(static_cast<std::size_t>(outputs), Tavo::ActionEnd{});
    for (int i = 0; i < outputs; ++i) {
        action->endings[static_cast<std::size_t>(i)].resultAction = ResultAction::Skip;
        action->endings[static_cast<std::size_t>(i)].skipAction = i + 1;
    }
    action->numSockets = outputs;
    return action;
}

class VarOutputsTest : public ActionsFixture {
protected:
    // Runs a list of the Action and one probe per output `runs` times; the outputs taken, in order.
    std::vector<std::string> RunOutputs(const std::shared_ptr<Tavo::ActionCheckMultiple>& action, int runs) {
        Tavo::ActionSequence actions{action};
        for (std::size_t i = 0; i < action->endings.size(); ++i)
            actions.push_back(WithEnd(Probe(std::to_string(i)), ResultAction::Stop));
        auto& list = MakeList("Outputs", actions, Tavo::ActionListType::RunInBackground);
        for (int run = 0; run < runs; ++run) {
            list.Interact();
            Frame();
        }
        return Journal();
    }
};

TEST_F(VarOutputsTest, PopUpSwitchFollowsTheVariablesValue) {
    auto popup = WithOutputs(std::make_shared<Tavo::ActionVarPopup>(), 3);
    popup->variableID = kSuspect;
    Tavo::ActionSequence actions{popup};
    for (const char* label : {"Maid", "Cook", "Butler"})
        actions.push_back(WithEnd(Probe(label), ResultAction::Stop));
    auto& list = MakeList("Switch", actions, Tavo::ActionListType::RunInBackground);
    for (int value : {2, 0, 1}) {
        Tavo::GlobalVariables::GetVariable(kSuspect)->SetIntegerValue(value);
        list.Interact();
        Frame();
    }
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Butler", "Maid", "Cook"}));
}

struct SequenceCase {
    bool saveToVariable;
    bool doLoop;
    std::vector<std::string> outputs;
};

class VarSequenceTest : public VarOutputsTest, public testing::WithParamInterface<SequenceCase> {};

TEST_P(VarSequenceTest, TakesTheOutputsInTurn) {
    const SequenceCase& c = GetParam();
    auto sequence = WithOutputs(std::make_shared<Tavo::ActionVarSequence>(), 3);
    sequence->saveToVariable = c.saveToVariable;
    sequence->doLoop = c.doLoop;
    sequence->variableID = kCounter;
    EXPECT_EQ(RunOutputs(sequence, static_cast<int>(c.outputs.size())), c.outputs);
}

INSTANTIATE_TEST_SUITE_P(Sequences, VarSequenceTest,
                         testing::Values(SequenceCase{false, false, {"0", "1", "2", "2", "2"}},
                                         SequenceCase{false, true, {"0", "1", "2", "0"}},
                                         SequenceCase{true, false, {"0", "1", "2", "2", "2"}},
                                         SequenceCase{true, true, {"0", "1", "2", "0"}}));

TEST_F(VarOutputsTest, ASavedSequenceHoldingZeroTakesTheFirstOutputAndStoresTwo) {
    Tavo::GlobalVariables::GetVariable(kCounter)->SetIntegerValue(0);
    auto sequence = WithOutputs(std::make_shared<Tavo::ActionVarSequence>(), 3);
    sequence->variableID = kCounter;
    EXPECT_EQ(RunOutputs(sequence, 1), (std::vector<std::string>{"0"}));
    EXPECT_EQ(GlobalInt(kCounter), 2);
}

class VarRandomCheckTest : public VarOutputsTest, public testing::WithParamInterface<bool> {};

TEST_P(VarRandomCheckTest, WithTwoOutputsAndNoRepeatsItAlternates) {
    const bool saveToVariable = GetParam();
    auto random = WithOutputs(std::make_shared<Tavo::ActionRandomCheck>(), 2);
    random->disallowSuccessive = true;
    random->saveToVariable = saveToVariable;
    random->variableID = kCounter;
    InfoLog log;
    const std::vector<std::string> outputs = RunOutputs(random, 12);
    ASSERT_EQ(outputs.size(), 12u);
    for (std::size_t i = 1; i < outputs.size(); ++i)
        EXPECT_NE(outputs[i], outputs[i - 1]) << "run " << i;
    EXPECT_EQ(random->ownVarValue, std::stoi(outputs.back()));
    // Only the variable-backed form stores the last output.
    EXPECT_EQ(GlobalInt(kCounter), saveToVariable ? std::stoi(outputs.back()) : 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
}

INSTANTIATE_TEST_SUITE_P(SaveToVariable, VarRandomCheckTest, testing::Bool());

}  // namespace
}  // namespace TavoTest
