#pragma once
// A clock, a tween system and a fresh world; Frame() begins a frame on the clock and steps the
// tweens, as the runtime's after-update phase does.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"

namespace Engine::Testing {

class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        world.Reset();
        scene = world.CreateScene("Tweens");
        Time::SetCurrent(&clock);
        Tweens::SetCurrent(&tweens);
    }
    void TearDown() override {
        world.Reset();
        Tweens::SetCurrent(nullptr);
        Time::SetCurrent(nullptr);
    }

    // Begins a frame of `seconds` and steps the tweens.
    void Frame(double seconds = 0.1) {
        clock.BeginFrame(seconds);
        tweens.Step();
    }
    void Frames(int count, double seconds = 0.1) {
        for (int i = 0; i < count; ++i)
            Frame(seconds);
    }

    World& world = World::Instance();
    Scene* scene = nullptr;
    Clock clock;
    TweenSystem tweens{clock};
};

}  // namespace Engine::Testing
