// The advertising steps pass through: they log when values are assigned, wait one frame with nothing
// shown, log their end and let the list go on.

#include <gtest/gtest.h>

#include <memory>

#include "tavo/actions/library/thirdParty/ActionADReward.h"
#include "tests/tavo/actions/ActionsTestSupport.h"

namespace TavoTest {
namespace {

using ADRewardTest = ActionsFixture;

TEST_F(ADRewardTest, BothKindsWaitOneFrameLogAndContinue) {
    for (std::shared_ptr<Tavo::ActionADReward> ad :
         {std::shared_ptr<Tavo::ActionADReward>(std::make_shared<Tavo::ActionADRewardStart>()),
          std::shared_ptr<Tavo::ActionADReward>(std::make_shared<Tavo::ActionADRewardEver>())}) {
        Journal().clear();
        ad->isShow = true;
        InfoLog log;
        auto& list = MakeList("Ad", {ad, Probe("after")}, Tavo::ActionListType::RunInBackground);
        list.Interact();
        EXPECT_TRUE(log.Contains("ADReward AssignValue"));
        EXPECT_FALSE(ad->isShow);
        EXPECT_TRUE(Journal().empty());
        Frame();
        EXPECT_TRUE(log.Contains("ADReward End"));
        EXPECT_EQ(Journal(), (std::vector<std::string>{"after"}));
    }
}

}  // namespace
}  // namespace TavoTest
