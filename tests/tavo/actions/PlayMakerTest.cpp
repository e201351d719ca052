// The state-machine integration point: without the outside package the event has no effect, and
// asking for the player's state machine without a player says so; the list goes on either way.

#include <gtest/gtest.h>

#include <memory>

#include "tavo/actions/library/thirdParty/ActionPlayMaker.h"
#include "tests/tavo/actions/ActionsTestSupport.h"

namespace TavoTest {
namespace {

using PlayMakerTest = ActionsFixture;

TEST_F(PlayMakerTest, WarnsOnlyWhenThePlayersMachineIsWantedWithoutAPlayer) {
    for (const bool isPlayer : {true, false}) {
        SCOPED_TRACE(isPlayer);
        Journal().clear();
        auto action = std::make_shared<Tavo::ActionPlayMaker>();
        action->isPlayer = isPlayer;
        action->eventName = "Open";
        InfoLog log;
        auto& list = MakeList("Fsm", {action, Probe("after")}, Tavo::ActionListType::RunInBackground);
        list.Interact();
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Cannot use Player's FSM since no Player was found!"),
                  isPlayer ? 1 : 0);
        EXPECT_EQ(Journal(), (std::vector<std::string>{"after"}));
    }
}

}  // namespace
}  // namespace TavoTest
