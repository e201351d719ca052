#pragma once
// A test fixture that runs the framework headless: the engine runtime (world, clock, task
// scheduler, frame driver, content store, scene manager) with every engine and framework type
// registered, on a content folder below tests/fixtures/. The framework's process-wide state (the
// registry's slots, the cached "References", event subscribers) is emptied before and after each
// test.
//
//     class StartupTest : public TavoTest::FrameworkFixture {};
//     TEST_F(StartupTest, Starts) {
//         ASSERT_TRUE(OpenContent("kernel/game"));
//         ASSERT_TRUE(OpenScene("Start"));
//         RunFrames(3);
//     }

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/runtime/Runtime.h"

namespace TavoTest {

class FrameworkFixture : public ::testing::Test {
protected:
    FrameworkFixture();
    ~FrameworkFixture() override;

    // Opens tests/fixtures/<folder> (e.g. "kernel/game") in a fresh runtime.
    bool OpenContent(const std::string& folder);
    // Opens a scene by name (empty: the project's first scene); its objects are created, awoken
    // and enabled before this returns.
    bool OpenScene(const std::string& name = {});
    // Runs frames of `frameTime` seconds each.
    void RunFrames(int frames, double frameTime = 1.0 / 60.0);

    Engine::Runtime& GetRuntime() { return *runtime_; }

    // Empties the framework's process-wide state.
    static void ResetFramework();

private:
    std::unique_ptr<Engine::Runtime> runtime_;
};

}  // namespace TavoTest
