// The phone build answers TouchScreen and Android, and no other platform.

#include <gtest/gtest.h>

#include "tavo/actions/library/engine/ActionPlatformCheck.h"

namespace TavoTest {
namespace {

TEST(PlatformCheckTest, OnlyTouchScreenAndAndroidAreThisPlatform) {
    Tavo::ActionPlatformCheck check;
    for (int type = 0; type <= 7; ++type) {
        check.platformType = static_cast<Tavo::PlatformType>(type);
        EXPECT_EQ(check.CheckCondition(), type == 1 || type == 7) << "platform type " << type;
    }
}

}  // namespace
}  // namespace TavoTest
