// The active inputs' saved text: written as ID:state pairs, read back with each piece checked.

#include <gtest/gtest.h>

#include <vector>

#include "engine/log/ScopedLogCapture.h"
#include "tavo/interaction/ActiveInputs.h"

namespace TavoTest {
namespace {

std::vector<Tavo::ActiveInput> ActiveInputsOfTest() {
    std::vector<Tavo::ActiveInput> inputs(3);
    for (int i = 0; i < 3; ++i) {
        inputs[static_cast<std::size_t>(i)].ID = i + 1;
        inputs[static_cast<std::size_t>(i)].inputName = "Button" + std::to_string(i);
    }
    inputs[0].SetEnabled(true);
    inputs[2].SetEnabled(true);
    return inputs;
}

TEST(ActiveInputsText, IsEachIDWithOneOrZeroJoinedByPipes) {
    EXPECT_EQ(Tavo::CreateActiveInputsSaveData(ActiveInputsOfTest()), "1:1|2:0|3:1");
    EXPECT_EQ(Tavo::CreateActiveInputsSaveData({}), "");
}

TEST(ActiveInputsText, ReadingSetsTheListedStatesAndSkipsMalformedPieces) {
    Engine::ScopedLogCapture log;
    std::vector<Tavo::ActiveInput> inputs = ActiveInputsOfTest();
    Tavo::LoadActiveInputsSaveData(inputs, "1:0|2:1|x:1|3|3:7|9:1||3:0:1");
    EXPECT_FALSE(inputs[0].IsEnabled());
    EXPECT_TRUE(inputs[1].IsEnabled());
    EXPECT_TRUE(inputs[2].IsEnabled());  // every piece that names 3 is malformed
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "malformed"), 5);
    EXPECT_TRUE(log.Contains("'x:1'"));

    Tavo::LoadActiveInputsSaveData(inputs, "");  // nothing saved: unchanged
    EXPECT_TRUE(inputs[1].IsEnabled());
}

}  // namespace
}  // namespace TavoTest
