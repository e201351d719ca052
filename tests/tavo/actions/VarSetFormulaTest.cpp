// ActionVarSet's formula path: variable tokens are replaced before evaluation, an Integer target
// truncates toward zero, and a formula that is rejected or not finite leaves the variable as it was.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tavo/actions/library/variable/ActionVarSet.h"
#include "tavo/variables/GlobalVariables.h"
#include "tests/tavo/actions/ActionsTestSupport.h"

namespace TavoTest {
namespace {

struct FormulaCase {
    std::string formula;
    int expected;
    bool warns;
};

class VarSetFormulaTest : public ActionsFixture, public testing::WithParamInterface<FormulaCase> {};

TEST_P(VarSetFormulaTest, SetsCounterFromTheFormulaOrLeavesItUnchanged) {
    const FormulaCase& c = GetParam();
    Tavo::GlobalVariables::GetVariable(0)->SetIntegerValue(-1);
    auto set = std::make_shared<Tavo::ActionVarSet>();
    set->variableID = 0;
    set->setVarMethod = Tavo::SetVarMethod::Formula;
    set->formula = c.formula;
    InfoLog log;
    auto& list = MakeList("Formula", {set}, Tavo::ActionListType::RunInBackground);
    list.Interact();
    Frame();
    EXPECT_EQ(GlobalInt(0), c.expected);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "left unchanged") > 0, c.warns);
}

INSTANTIATE_TEST_SUITE_P(Formulas, VarSetFormulaTest,
                         testing::Values(FormulaCase{"[var:2] * 2 + 1", 9, false},
                                         FormulaCase{"7/2", 3, false}, FormulaCase{"-7/2", -3, false},
                                         FormulaCase{"1/0", -1, true}, FormulaCase{"[var:3] + 1", -1, true},
                                         FormulaCase{"9999999999 * 10", -1, true}));

}  // namespace
}  // namespace TavoTest
