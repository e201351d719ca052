// Each easing at fixed points against the value its formula gives there.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

namespace {

using Engine::Ease;

struct EasePoint {
    Ease ease;
    float t;
    float expected;
};

// Values of the textbook formulas, worked out by hand (c1 = 1.70158 for the back easings).
constexpr EasePoint kEasePoints[] = {
    {Ease::Linear, 0.3f, 0.3f},
    {Ease::InSine, 0.5f, 0.29289322f},      // 1 - cos(pi/4)
    {Ease::OutSine, 0.5f, 0.70710678f},     // sin(pi/4)
    {Ease::InOutSine, 0.25f, 0.14644661f},  // (1 - cos(pi/4)) / 2
    {Ease::InOutSine, 0.5f, 0.5f},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},   // 2t^2
    {Ease::InOutQuad, 0.75f, 0.875f},   // 1 - (-2t + 2)^2 / 2
    {Ease::OutQuint, 0.5f, 0.96875f},   // 1 - 0.5^5
    {Ease::InBack, 0.5f, -0.0876975f},  // 2.70158 / 8 - 1.70158 / 4
    {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::OutBounce, 0.2f, 0.3025f},       // 7.5625 t^2, first arc
    {Ease::OutBounce, 0.5f, 0.765625f},     // second arc
    {Ease::OutBounce, 0.8f, 0.94f},         // third arc
    {Ease::OutBounce, 0.95f, 0.98453125f},  // last arc
};

TEST(Ease, MatchesItsFormulaAtFixedPoints) {
    for (const EasePoint& point : kEasePoints) {
        EXPECT_NEAR(Engine::Evaluate(point.ease, point.t), point.expected, 1e-5f)
            << "ease " << static_cast<int>(point.ease) << " at " << point.t;
    }
}

TEST(Ease, EveryEasingStartsAtZeroEndsAtOneAndClampsItsInput) {
    for (int e = 0; e <= static_cast<int>(Ease::OutBounce); ++e) {
        const auto ease = static_cast<Ease>(e);
        EXPECT_NEAR(Engine::Evaluate(ease, 0), 0, 1e-6f) << e;
        EXPECT_NEAR(Engine::Evaluate(ease, 1), 1, 1e-6f) << e;
        EXPECT_NEAR(Engine::Evaluate(ease, -2), 0, 1e-6f) << e;
        EXPECT_NEAR(Engine::Evaluate(ease, 3), 1, 1e-6f) << e;
    }
}

}  // namespace
