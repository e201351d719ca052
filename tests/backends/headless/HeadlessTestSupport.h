#pragma once
// A runtime with no content on a small headless screen, a scene of one coloured sprite, and a
// per-frame trace of what Input::Current() showed the frame's update.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backends/headless/HeadlessPlatform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Runtime.h"

namespace Engine::Testing {

class HeadlessTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 48;

    void SetUp() override;
    void TearDown() override;

    // A camera seeing 100 pixels per world unit, clearing to blue, and a 16 x 16 red sprite whose
    // centre is 12 pixels above the screen's centre.
    void MakeSpriteScene();
    // From now on every frame's update appends one line to `trace`: "<frame>: " and each touch as
    // "<finger> <phase> (<x>, <y>)", or "-" when there is none.
    void TraceInput();

    // A fresh file path in a temporary folder removed after the test.
    std::string TempPath(const std::string& name);

    std::unique_ptr<Runtime> runtime;
    std::vector<std::string> trace;

private:
    std::unique_ptr<Texture> texture_;
    std::unique_ptr<Sprite> sprite_;
    std::filesystem::path folder_;
};

// One line of the trace format of HeadlessTest::TraceInput for the current input.
std::string DescribeInput(std::int64_t frame);

}  // namespace Engine::Testing
