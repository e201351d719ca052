// Playing single tweens: timing, delay, clocks, relative ends, the engine's targets, killing.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/log/ScopedLogCapture.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenTargets.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "tests/engine/tween/TweenFixture.h"

namespace Engine::Testing {
namespace {

// Tweens are played on the fixture's system and stepped frame by frame, with results checked
// against values worked out by hand. Most tests drive the shared `value` through FloatTween, whose
// linear ease makes progress proportional to time: after 0.3 s of a 1 s tween to 10, `value` is 3.
// Play takes ownership of the tween, so callbacks and options are set before it, and afterwards a
// test holds the TweenId it returned. Those tweens belong to `owner`, which is how destroying it
// or calling KillAll reaches them.
class TweenPlayTest : public TweenFixture {
protected:
    // A linear float tween of `value` owned by the object `owner`.
    std::unique_ptr<ValueTween<float>> FloatTween(float to, double duration) {
        auto tween = TweenTo::Float(
            WorkOwner(owner), [this] { return value; }, [this](const float& v) { value = v; }, to, duration);
        tween->SetEase(Ease::Linear);
        return tween;
    }

    void SetUp() override {
        TweenFixture::SetUp();
        owner = world.CreateObject("Owner", scene);
    }

    SceneObject* owner = nullptr;
    float value = 0;
};

TEST_F(TweenPlayTest, TimeCountsFromTheFrameAfterPlayAndTheEndIsExact) {
    Frame();
    int updates = 0;
    int completions = 0;
    auto tween = FloatTween(10, 1.0);
    tween->OnUpdate([&] { ++updates; }).OnComplete([&] { ++completions; });
    const TweenId id = tweens.Play(std::move(tween));
    Frame(0);  // a second step in the same frame would not advance it either
    tweens.Step();
    EXPECT_FLOAT_EQ(value, 0);
    // Half of the 1 s duration, so half of the way from 0 to 10; the two steps above added no
    // time.
    Frames(5);
    EXPECT_NEAR(value, 5, 1e-4f);
    EXPECT_TRUE(tweens.IsPlaying(id));
    // Ten additions of 0.1 in double come out slightly below 1.0, yet the tween must count as
    // finished here and write its end value.
    Frames(5);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_FALSE(tweens.IsPlaying(id));
    EXPECT_EQ(completions, 1);
    Frames(3);
    EXPECT_EQ(completions, 1);
    // Ten timed frames give ten updates, and at least one more comes from before time moved. The
    // lower bound leaves open how many of the zero-time steps report one.
    EXPECT_GE(updates, 11);
}

TEST_F(TweenPlayTest, StartIsTakenWhenTheDelayEndsAndFromOverridesIt) {
    auto delayed = FloatTween(10, 1.0);
    delayed->SetDelay(0.5);
    tweens.Play(std::move(delayed));
    Frames(3);
    value = 4;  // changed while the tween waits: the tween starts from here
    // These two frames finish the 0.5 s delay, and the start is read as 4. Half of the duration
    // later the value is 4 + (10 - 4) * 0.5 = 7.
    Frames(2);
    EXPECT_FLOAT_EQ(value, 4);
    Frames(5);
    EXPECT_NEAR(value, 7, 1e-4f);

    value = 0;
    auto from = FloatTween(10, 1.0);
    from->From(20).SetDelay(0.2);
    // Writes the start value at once, before Play, so 20 shows during the delay as well.
    from->ApplyFrom();
    EXPECT_FLOAT_EQ(value, 20);
    tweens.Play(std::move(from));
    // 0.2 s of delay and 0.5 s of movement: half-way from 20 down to 10 is 15.
    Frames(7);
    EXPECT_NEAR(value, 15, 1e-4f);
}

TEST_F(TweenPlayTest, ZeroDurationCompletesInsidePlay) {
    bool completed = false;
    auto tween = FloatTween(3, 0.0);
    tween->OnComplete([&] { completed = true; });
    // The tween is already over when Play returns, yet the id is valid; a valid id does not mean
    // that something is still playing.
    const TweenId id = tweens.Play(std::move(tween));
    EXPECT_TRUE(id.IsValid());
    EXPECT_FLOAT_EQ(value, 3);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(tweens.IsPlaying(id));
    EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweenPlayTest, RealTimeTweensRunWhileTheGameIsPausedGameTimeOnesStop) {
    float gameValue = 0;
    auto game = TweenTo::Float(
        WorkOwner(owner), [&] { return gameValue; }, [&](const float& v) { gameValue = v; }, 1, 1.0);
    // Only this tween is put on game time. The one from FloatTween keeps the default, which the
    // checks below show to ignore the time scale.
    game->SetEase(Ease::Linear).SetUpdate(TimeKind::Game);
    tweens.Play(std::move(game));
    tweens.Play(FloatTween(1, 1.0));
    clock.SetTimeScale(0);
    Frames(5);
    EXPECT_FLOAT_EQ(gameValue, 0);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    clock.SetTimeScale(1);
    // Game time has now run for 0.5 s and real time for 1 s, so one tween is half-way while the
    // other has ended.
    Frames(5);
    EXPECT_NEAR(gameValue, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(value, 1);
}

TEST_F(TweenPlayTest, RelativeEndIsStartPlusValue) {
    value = 2;
    auto tween = FloatTween(3, 1.0);
    tween->SetRelative();
    tweens.Play(std::move(tween));
    // The start is 2 and the relative amount 3, so the end is 5 rather than 3.
    Frames(10);
    EXPECT_FLOAT_EQ(value, 5);
}

TEST_F(TweenPlayTest, RotationsGoBeyond360Degrees) {
    auto turn = TweenTo::LocalRotation(*owner, {0, 0, 720}, 1.0);
    turn->SetEase(Ease::Linear).SetRelative();
    // Play takes the unique_ptr, so this plain pointer is kept to look at the end value; it must
    // not be used once the tween has gone.
    ValueTween<Vector3>* turnView = turn.get();
    float lastZ = -1;
    float travelled = 0;
    turn->OnUpdate([&] {
        const float z = owner->GetTransform().GetLocalEulerAngles().z;
        // The angle read back wraps at a full turn, so the difference is brought into 0 to 360:
        // going from 288 to 0 gives 0 - 288 + 360 = 72. The -1 in lastZ marks that there is no
        // earlier reading. The total reaches 720 only because the first update arrives during
        // Play, with the angle still at 0; otherwise the first 72 degrees would be missed.
        if (lastZ >= 0)
            travelled += std::fmod(z - lastZ + 360.0f, 360.0f);
        lastZ = z;
    });
    tweens.Play(std::move(turn));
    EXPECT_FLOAT_EQ(turnView->EndValue().z, 720);
    Frames(2);
    EXPECT_NEAR(owner->GetTransform().GetLocalEulerAngles().z, 144, 1e-2f);
    Frames(8);
    // Ten steps of 72 degrees: two whole turns.
    EXPECT_NEAR(travelled, 720, 0.1f);
}

TEST_F(TweenPlayTest, EachEngineTargetReachesItsEnd) {
    SceneObject* element = world.CreateObject("Panel", scene);
    auto* rect = element->AddComponent<RectTransform>();
    auto* group = element->AddComponent<CanvasGroup>();
    auto* sprite = owner->AddComponent<SpriteRenderer>();
    Material shared;
    shared.SetFloat("Desintegration_Value", 0);

    tweens.Play(TweenTo::AnchoredPosition(*rect, {-176, 40}, 0.5));
    tweens.Play(TweenTo::Alpha(*group, 0, 0.3));
    tweens.Play(TweenTo::Alpha(*sprite, 0.25f, 1.0));
    tweens.Play(TweenTo::LocalScale(*owner, {1, 0.2f, 0}, 1.0));
    tweens.Play(TweenTo::MaterialFloat(*sprite, "_Distortion", 0.5f, 1.0));
    tweens.Play(TweenTo::MaterialFloat(shared, "Desintegration_Value", 1, 1.0));
    auto* image = element->AddComponent<UiImage>();
    tweens.Play(TweenTo::Tint(*image, Color(1, 0, 0, 0.5f), 0.5));
    auto* marker = world.CreateObject("Marker", scene)->AddComponent<SpriteRenderer>();
    auto tint = TweenTo::Tint(*marker, Color(0, 0, 0, 0), 1.0);
    // Linear, because this tween is checked mid-way: ten frames are 0.5 s of delay and 0.5 s of
    // its 1 s. The others are checked at their ends, where the ease makes no difference.
    tint->SetEase(Ease::Linear).SetDelay(0.5);
    tweens.Play(std::move(tint));
    Frames(10);
    EXPECT_EQ(image->color, Color(1, 0, 0, 0.5f));
    EXPECT_NEAR(marker->color.r, 0.5f, 1e-4f);  // half-way from the white it had at its start
    EXPECT_NEAR(marker->color.a, 0.5f, 1e-4f);
    EXPECT_EQ(rect->anchoredPosition, Vector2(-176, 40));
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FLOAT_EQ(sprite->color.a, 0.25f);
    EXPECT_EQ(owner->GetTransform().GetLocalScale(), Vector3(1, 0.2f, 0));
    EXPECT_FLOAT_EQ(sprite->GetMaterial()->GetFloat("_Distortion"), 0.5f);
    EXPECT_FLOAT_EQ(shared.GetFloat("Desintegration_Value"), 1);
    EXPECT_EQ(tweens.Count(), 1u);  // the delayed tint
}

TEST_F(TweenPlayTest, ATweenDiesWithItsTargetWithoutItsCallbacks) {
    SceneObject* element = world.CreateObject("Panel", scene);
    auto* group = element->AddComponent<CanvasGroup>();
    bool completed = false;
    auto fade = TweenTo::Alpha(*group, 0, 1.0);
    fade->OnComplete([&] { completed = true; });
    const TweenId fadeId = tweens.Play(std::move(fade));
    const TweenId ownedId = tweens.Play(FloatTween(10, 1.0));
    Frames(3);
    world.DestroyImmediate(element);
    // Destroy leaves the object to FlushDestroys, while DestroyImmediate does not wait, so both
    // ways of losing a target are covered.
    world.Destroy(owner);
    world.FlushDestroys();
    Frame();
    EXPECT_FALSE(tweens.IsPlaying(fadeId));
    EXPECT_FALSE(tweens.IsPlaying(ownedId));
    EXPECT_EQ(tweens.Count(), 0u);
    Frames(10);
    EXPECT_FALSE(completed);
    // Still the 3 reached after 0.3 s: a tween whose owner is gone neither moves on nor jumps to
    // its end.
    EXPECT_NEAR(value, 3, 1e-4f);
}

TEST_F(TweenPlayTest, KillStopsOrCompletesAndWorksFromTheTweensOwnCallback) {
    bool completed = false;
    auto first = FloatTween(10, 1.0);
    first->OnComplete([&] { completed = true; });
    const TweenId id = tweens.Play(std::move(first));
    Frames(2);
    // With true, the kill writes the end value and calls OnComplete before the tween goes. The
    // second Kill finds nothing and returns false.
    EXPECT_TRUE(tweens.Kill(id, true));
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(tweens.Kill(id));

    value = 0;
    // Declared before the callback that captures it by reference, and filled in when Play returns.
    // Updates made inside Play see a value of 0, so the id is not used before it is set.
    TweenId self;
    auto selfKilling = FloatTween(10, 1.0);
    selfKilling->OnUpdate([&] {
        // The values go 1, 2, 3, so the third frame is the first above 2.5. The value stays at 3
        // although seven more frames run.
        if (value > 2.5f)
            tweens.Kill(self);
    });
    self = tweens.Play(std::move(selfKilling));
    Frames(10);
    EXPECT_NEAR(value, 3, 1e-4f);
    EXPECT_EQ(tweens.Count(), 0u);

    tweens.Play(FloatTween(1, 1.0));
    tweens.Play(FloatTween(2, 1.0));
    EXPECT_EQ(tweens.KillAll(owner), 2);
    EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweenPlayTest, LoopsRestartOrGoBackAndForth) {
    int completions = 0;
    auto restart = FloatTween(10, 0.5);
    restart->SetLoops(2).OnComplete([&] { ++completions; });
    // The total covers every pass: two of 0.5 s. OnComplete is called once, after the last pass,
    // not once for each.
    EXPECT_DOUBLE_EQ(restart->TotalLength(), 1.0);
    tweens.Play(std::move(restart));
    Frames(6);
    EXPECT_NEAR(value, 2, 1e-4f);  // 0.1 into the second pass
    Frames(4);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(completions, 1);

    value = 0;
    auto yoyo = FloatTween(10, 0.5);
    yoyo->SetLoops(2, LoopType::Yoyo);
    tweens.Play(std::move(yoyo));
    Frames(8);
    EXPECT_NEAR(value, 4, 1e-4f);  // coming back: 0.8 s is 0.3 s into the return
    Frames(2);
    // An even number of yoyo passes ends where the first began, so the finished value is 0, not
    // 10.
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweenPlayTest, AnEndlessLoopRunsUntilKilledAndCompletingWritesTheEnd) {
    bool completed = false;
    auto attention = FloatTween(1, 0.3);
    attention->SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
    const TweenId id = tweens.Play(std::move(attention));
    Frames(100);
    EXPECT_TRUE(tweens.IsPlaying(id));
    EXPECT_NEAR(value, 2.0f / 3.0f, 1e-4f);  // 10 s = 33 passes and a third: a third into a return
    // Completing writes the end value the tween was given, not the point where the yoyo happened
    // to be.
    EXPECT_TRUE(tweens.Kill(id, true));
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_TRUE(completed);

    ScopedLogCapture log;
    Sequence sequence;
    auto endless = FloatTween(1, 0.3);
    endless->SetLoops(-1);
    sequence.Append(std::move(endless));
    sequence.SetLoops(3);
    // The endless tween was not taken in and SetLoops(3) left the sequence at one pass, with two
    // warnings in all.
    EXPECT_EQ(sequence.ItemCount(), 0u);
    EXPECT_EQ(sequence.Loops(), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST_F(TweenPlayTest, AFailingCallbackIsLoggedAndTheTweenGoesOn) {
    ScopedLogCapture log;
    auto tween = FloatTween(10, 0.5);
    tween->OnUpdate([] { throw std::runtime_error("broken update"); });
    tweens.Play(std::move(tween));
    Frames(5);
    EXPECT_FLOAT_EQ(value, 10);
    // Each of the five frames logs its failed update, so the callback is called again after
    // throwing, and the log also names the owner.
    EXPECT_GE(log.Count(LogLevel::Error, "broken update"), 5);
    EXPECT_TRUE(log.Contains("Owner"));
}

TEST_F(TweenPlayTest, AnEmptyTweenIsRefused) {
    ScopedLogCapture log;
    EXPECT_FALSE(tweens.Play(nullptr).IsValid());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

}  // namespace
}  // namespace Engine::Testing
