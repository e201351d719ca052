// ActionVariablesRestore puts every global variable back to its backed-up value and lets the list go on.

#include <gtest/gtest.h>

#include <memory>

#include "tavo/actions/library/variable/ActionVariablesRestore.h"
#include "tavo/variables/GVar.h"
#include "tavo/variables/GlobalVariables.h"
#include "tests/tavo/actions/ActionsTestSupport.h"

namespace TavoTest {
namespace {

using VariablesRestoreTest = ActionsFixture;

// Takes global 0 through a backup, a later change and a restore, then checks that the probe after
// the action still runs.
TEST_F(VariablesRestoreTest, RestoresTheBackedUpValuesThenContinues) {
    Tavo::GlobalVariables::GetVariable(0)->SetIntegerValue(3);
    // The backup keeps the value held at this moment, so it must come between the two writes;
    // taken after the 8, it would make the restore change nothing.
    Tavo::GlobalVariables::GetVariable(0)->BackupValue();
    Tavo::GlobalVariables::GetVariable(0)->SetIntegerValue(8);
    auto& list = MakeList("Restore", {std::make_shared<Tavo::ActionVariablesRestore>(), Probe("after")},
                          Tavo::ActionListType::RunInBackground);
    list.Interact();
    EXPECT_EQ(GlobalInt(0), 3);
    // Five frames at most, so a stalled list fails the check below and does not loop forever.
    for (int frame = 0; frame < 5 && Journal().empty(); ++frame)
        Frame();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"after"}));
}

}  // namespace
}  // namespace TavoTest
