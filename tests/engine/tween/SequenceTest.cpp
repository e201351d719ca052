// Sequences (append, join, insert, callbacks), jumps and snapping.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenTargets.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/tween/TweenFixture.h"

namespace Engine::Testing {
namespace {

class SequenceTest : public TweenFixture {
protected:
    // The tween reads and writes the float through captured references, so the float must outlive
    // it. The empty owner ties it to no object, and the linear ease makes expected values plain
    // fractions of the duration.
    std::unique_ptr<ValueTween<float>> Linear(float& target, float to, double duration) {
        auto tween = TweenTo::Float(
            WorkOwner{}, [&target] { return target; }, [&target](const float& v) { target = v; }, to,
            duration);
        tween->SetEase(Ease::Linear);
        return tween;
    }
};

TEST_F(SequenceTest, AppendJoinInsertAndCallbacksKeepTheirPlaces) {
    float a = 0, b = 0, c = 0;
    std::vector<std::string> calls;
    auto sequence = std::make_unique<Sequence>();
    // The first tween runs from 0 to 1 and the joined one starts with it, ending at 0.5. The
    // callback sits at 1, the end so far, and the last tween runs from 1 to 2. InsertCallback
    // takes a time from the start of the sequence, so "quarter" comes first though it was added
    // last.
    sequence->Append(Linear(a, 10, 1.0))
        .Join(Linear(b, 10, 0.5))
        .AppendCallback([&] { calls.push_back("after first"); })
        .Append(Linear(c, 10, 1.0))
        .InsertCallback(0.25, [&] { calls.push_back("quarter"); });
    sequence->OnComplete([&] { calls.push_back("done"); });
    EXPECT_DOUBLE_EQ(sequence->Duration(), 2.0);
    tweens.Play(std::move(sequence));

    // A frame is 0.1 s here: after three, the first tween is at 3 of 10 and the half-second one at
    // 6.
    Frames(3);
    EXPECT_NEAR(a, 3, 1e-4f);
    EXPECT_NEAR(b, 6, 1e-4f);
    EXPECT_EQ(calls, std::vector<std::string>{"quarter"});
    Frames(2);
    EXPECT_FLOAT_EQ(b, 10);
    c = 5;  // the appended tween starts from the value it finds when its turn comes
    Frames(4);
    EXPECT_FLOAT_EQ(c, 5);
    Frames(1);
    EXPECT_FLOAT_EQ(a, 10);
    EXPECT_FLOAT_EQ(c, 5);
    EXPECT_EQ(calls, (std::vector<std::string>{"quarter", "after first"}));
    Frames(5);
    // Halfway from the 5 it found to 10; starting from the original 0 would give 5.
    EXPECT_NEAR(c, 7.5f, 1e-4f);
    Frames(5);
    EXPECT_FLOAT_EQ(c, 10);
    EXPECT_EQ(calls, (std::vector<std::string>{"quarter", "after first", "done"}));
}

TEST_F(SequenceTest, AnItemWhoseTargetDiesIsDroppedAndTheRestGoOn) {
    SceneObject* panel = world.CreateObject("Panel", scene);
    SceneObject* marker = world.CreateObject("Marker", scene);
    bool markerDone = false;
    auto markerMove = TweenTo::LocalPosition(*marker, {10, 0, 0}, 1.0);
    markerMove->SetEase(Ease::Linear).OnComplete([&] { markerDone = true; });
    auto sequence = std::make_unique<Sequence>();
    sequence->Append(TweenTo::LocalScale(*panel, {2, 2, 2}, 1.0)).Join(std::move(markerMove));
    // The sequence belongs to the panel, so losing the marker costs it one item and not its life.
    sequence->SetOwner(WorkOwner(panel));
    tweens.Play(std::move(sequence));
    Frames(2);
    world.DestroyImmediate(marker);
    Frames(8);
    // A dropped item does not count as completed, so its callback stays silent.
    EXPECT_FALSE(markerDone);
    EXPECT_EQ(panel->GetTransform().GetLocalScale(), Vector3(2, 2, 2));

    // A sequence with an owner dies with it.
    auto owned = std::make_unique<Sequence>();
    owned->Append(TweenTo::LocalScale(*panel, {3, 3, 3}, 1.0));
    owned->SetOwner(WorkOwner(panel));
    const TweenId id = tweens.Play(std::move(owned));
    Frame();
    world.DestroyImmediate(panel);
    // The check comes a frame after the destruction, so the tween need not vanish at that very
    // moment.
    Frame();
    EXPECT_FALSE(tweens.IsPlaying(id));
}

TEST_F(SequenceTest, AddingToABegunSequenceIsRefused) {
    float a = 0;
    auto sequence = std::make_unique<Sequence>();
    // Play takes ownership, so this plain pointer is good while the sequence is alive; one frame
    // of a one-second sequence leaves it playing.
    Sequence* view = sequence.get();
    sequence->Append(Linear(a, 1, 1.0));
    tweens.Play(std::move(sequence));
    Frame();
    view->Append(Linear(a, 5, 1.0));
    // The refused tween leaves both the item count and the duration as they were.
    EXPECT_EQ(view->ItemCount(), 1u);
    EXPECT_DOUBLE_EQ(view->Duration(), 1.0);
}

TEST_F(SequenceTest, AJumpIsAParabolicHopAddedToTheMove) {
    SceneObject* culprit = world.CreateObject("Culprit", scene);
    auto jump = TweenTo::LocalJump(*culprit, {10, 0, 0}, 2, 1, 1.0);
    jump->SetEase(Ease::Linear);
    tweens.Play(std::move(jump));
    Frames(2);
    // The hop adds height * 4t(1 - t) to the straight move: 2 * 4 * 0.2 * 0.8 = 1.28 at t = 0.2,
    // and the full 2 at t = 0.5.
    EXPECT_EQ(culprit->GetTransform().GetLocalPosition(), Vector3(2, 2 * 4 * 0.2f * 0.8f, 0));
    Frames(3);
    EXPECT_EQ(culprit->GetTransform().GetLocalPosition(), Vector3(5, 2, 0));
    Frames(5);
    EXPECT_EQ(culprit->GetTransform().GetLocalPosition(), Vector3(10, 0, 0));

    // Two hops: down on the line half-way, at the top at a quarter; relative to the start.
    auto* rect = culprit->AddComponent<RectTransform>();
    rect->anchoredPosition = {100, 50};
    auto hops = TweenTo::AnchoredJump(*rect, {-40, 0}, 10, 2, 1.0);
    // Relative makes the end (100 - 40, 50 + 0) = (60, 50).
    hops->SetEase(Ease::Linear).SetRelative();
    tweens.Play(std::move(hops));
    std::vector<Vector2> seen;
    for (int i = 0; i < 10; ++i) {
        Frame();
        seen.push_back(rect->anchoredPosition);
    }
    // The height is 10 * 4 * 0.4 * 0.6 = 9.6 above 50, and x is 100 - 40 * 0.2 = 92.
    EXPECT_EQ(seen[1], Vector2(92, 59.6f));  // t = 0.2: 0.4 of the way through the first hop
    EXPECT_EQ(seen[4], Vector2(80, 50));     // t = 0.5: between the hops
    EXPECT_EQ(seen[9], Vector2(60, 50));
}

TEST_F(SequenceTest, SnappingWritesWholeUnits) {
    SceneObject* panel = world.CreateObject("Panel", scene);
    auto* rect = panel->AddComponent<RectTransform>();
    auto slide = TweenTo::AnchoredPosition(*rect, {10, -7}, 1.0);
    slide->SetEase(Ease::Linear).SetSnapping();
    tweens.Play(std::move(slide));
    Frames(3);
    EXPECT_EQ(rect->anchoredPosition, Vector2(3, -2));  // (3, -2.1) rounded
    Frames(1);
    EXPECT_EQ(rect->anchoredPosition, Vector2(4, -3));  // (4, -2.8) rounded
    Frames(6);
    EXPECT_EQ(rect->anchoredPosition, Vector2(10, -7));

    // A snapped jump: every written position is whole.
    SceneObject* culprit = world.CreateObject("Culprit", scene);
    // A fractional start makes the relative end (-149.6, -299.7), so whole values can come from
    // the snapping alone.
    culprit->GetTransform().SetLocalPosition({0.4f, 0.3f, 0});
    auto jump = TweenTo::LocalJump(*culprit, {-150, -300, 0}, 150, 1, 1.0);
    jump->SetRelative().SetSnapping().SetEase(Ease::InOutSine);
    int wholeUpdates = 0;
    jump->OnUpdate([culprit, &wholeUpdates] {
        const Vector3 p = culprit->GetTransform().GetLocalPosition();
        if (p.x == std::round(p.x) && p.y == std::round(p.y))
            ++wholeUpdates;
    });
    tweens.Play(std::move(jump));
    // 15 * 0.07 = 1.05 s, just past the duration, so the last frame completes the jump.
    Frames(15, 0.07);
    EXPECT_EQ(wholeUpdates, 16);  // the first write at play, then one per frame up to the end
    EXPECT_EQ(culprit->GetTransform().GetLocalPosition(), Vector3(-150, -300, 0));
}

}  // namespace
}  // namespace Engine::Testing
