// The sprite-frame animator: frames and normalised time, cross-fades, layers and weights,
// parameters, saving and restoring layer states.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/log/ScopedLogCapture.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {
namespace {

// Gives each test a fresh world with one object that has a sprite renderer, and a child with a
// second one for layers that draw elsewhere. The fixture owns the clips and sprites; the animator
// gets plain pointers to the clips, so the clips have to outlive it.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.Reset();
        scene = world.CreateScene("Animation");
        object = world.CreateObject("Detective", scene);
        body = object->AddComponent<SpriteRenderer>();
        head = world.CreateObject("Head", scene, object)->AddComponent<SpriteRenderer>();
    }
    // The world is reset here, while the clips and sprites still exist: the fixture's members are
    // destroyed only after TearDown.
    void TearDown() override { world.Reset(); }

    // A clip named `name` of `frames` new sprites at `fps`.
    AnimationClip* MakeClip(const std::string& name, int frames, float fps, bool loop = true) {
        auto clip = std::make_unique<AnimationClip>();
        // The resource name carries a folder, yet the tests play and query the clip as "idle_D": a
        // state goes by the part after the slash.
        clip->SetResourceName("Anim/" + name);
        clip->frameRate = fps;
        clip->loop = loop;
        for (int i = 0; i < frames; ++i) {
            // Each sprite is named after its clip and index, so Shown returning "walk_D6" means
            // frame 6 of walk_D. Growth of the vector moves the owning pointers, not the sprites,
            // so pointers taken earlier stay valid.
            sprites.push_back(
                Sprite::Create(nullptr, Rect{0, 0, 1, 1}, {0.5f, 0.5f}, 100, name + std::to_string(i)));
            clip->frames.emplace_back(sprites.back().get());
        }
        clipsOwned.push_back(std::move(clip));
        return clipsOwned.back().get();
    }

    std::string Shown(const SpriteRenderer* renderer) const {
        return renderer->GetSprite() ? renderer->GetSprite()->GetSpriteName() : "(none)";
    }

    // An animator with idle (4 frames, 4 fps), walk (8 frames, 8 fps) and a one-shot talk clip.
    Animator* MakeAnimator(bool withLayers = false) {
        // The object is inactive while the clips and layers are filled in, so that the animator is
        // enabled with them already in place. The first frame then shows as soon as the object is
        // active, without an Advance.
        object->SetActive(false);
        auto* animator = object->AddComponent<Animator>();
        animator->clips = {MakeClip("idle_D", 4, 4), MakeClip("walk_D", 8, 8),
                           MakeClip("talk_D", 2, 4, false)};
        if (withLayers) {
            // Each layer has a name, a weight, a renderer and a starting state. The base layer
            // names no renderer and so draws on the object's own, body.
            animator->layers = {{"Base Layer", 1, {}, "idle_D"}, {"Head", 1, head, "talk_D"}};
        }
        object->SetActive(true);
        return animator;
    }

    World& world = World::Instance();
    Scene* scene = nullptr;
    SceneObject* object = nullptr;
    SpriteRenderer* body = nullptr;
    SpriteRenderer* head = nullptr;
    std::vector<std::unique_ptr<Sprite>> sprites;
    std::vector<std::unique_ptr<AnimationClip>> clipsOwned;
};

TEST_F(AnimatorTest, FramesFollowTimeAndNormalisedTimeCountsLoops) {
    Animator* animator = MakeAnimator();
    EXPECT_EQ(Shown(body), "idle_D0");  // the first clip plays when enabled
    animator->Advance(0.25f);
    EXPECT_EQ(Shown(body), "idle_D1");
    AnimatorStateInfo info = animator->GetCurrentStateInfo();
    EXPECT_TRUE(info.IsName("idle_D"));
    // 4 frames at 4 fps last 1 second.
    EXPECT_FLOAT_EQ(info.length, 1);
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.25f);
    EXPECT_TRUE(info.loop);
    // 0.25 + 1.0 seconds of a one-second clip is 1.25: one whole loop, then the same quarter as
    // before, so frame 0.25 x 4 = 1 shows again.
    animator->Advance(1.0f);
    EXPECT_EQ(Shown(body), "idle_D1");
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 1.25f);

    // A clip that does not loop holds its last frame; its normalised time goes on past 1.
    ASSERT_TRUE(animator->Play("talk_D"));
    // The clip lasts 2 / 4 = 0.5 seconds, so 2 seconds are 4 lengths.
    animator->Advance(2.0f);
    EXPECT_EQ(Shown(body), "talk_D1");
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 4.0f);

    // Speed scales time; remaining time = length x (1 - normalised time).
    animator->speed = 2;
    ASSERT_TRUE(animator->Play("walk_D", 0, 0.8f));
    EXPECT_EQ(Shown(body), "walk_D6");  // 0.8 of 8 frames
    // At speed 2 a step of 0.05 counts as 0.1 seconds, a tenth of this one-second clip: 0.8 + 0.1
    // = 0.9.
    animator->Advance(0.05f);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.9f);
}

TEST_F(AnimatorTest, CrossFadeRunsTheNextStateAndSwitchesWhenTheFadeEnds) {
    Animator* animator = MakeAnimator();
    animator->Advance(0.5f);
    ASSERT_TRUE(animator->CrossFade("walk_D", 0.25f));
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_TRUE(animator->GetNextStateInfo().IsName("walk_D"));
    // Halfway through the fade idle is still the current state and the one drawn: it stands at 0.5
    // + 0.125 = 0.625, and 0.625 x 4 = 2.5 gives frame 2. Walk already runs beside it from 0.
    animator->Advance(0.125f);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("idle_D"));
    EXPECT_EQ(Shown(body), "idle_D2");
    EXPECT_FLOAT_EQ(animator->GetNextStateInfo().normalizedTime, 0.125f);
    // The fade's 0.25 seconds are up. Walk becomes the current state and keeps the time it
    // gathered during the fade, so it shows frame 0.25 x 8 = 2 and does not start over at 0.
    animator->Advance(0.125f);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_FALSE(animator->GetNextStateInfo().valid);
    const AnimatorStateInfo now = animator->GetCurrentStateInfo();
    EXPECT_TRUE(now.IsName("walk_D"));
    EXPECT_FLOAT_EQ(now.normalizedTime, 0.25f);
    EXPECT_EQ(Shown(body), "walk_D2");

    // A fade of 0 plays at once.
    ASSERT_TRUE(animator->CrossFade("idle_D", 0));
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("idle_D"));
}

TEST_F(AnimatorTest, LayersDriveTheirRenderersAndWeightZeroDrawsNothing) {
    Animator* animator = MakeAnimator(true);
    EXPECT_EQ(animator->LayerCount(), 2);
    EXPECT_EQ(animator->GetLayerIndex("Head"), 1);
    EXPECT_EQ(Shown(body), "idle_D0");
    EXPECT_EQ(Shown(head), "talk_D0");
    animator->SetLayerWeight(1, 0);
    // At weight 0 the layer takes the new state and time but leaves its renderer alone, so head
    // keeps the sprite it had.
    animator->Play("talk_D", 1, 0.6f);
    EXPECT_EQ(Shown(head), "talk_D0");
    // Giving the weight back draws at once, without an Advance: 0.6 x 2 frames = 1.2, so frame 1.
    animator->SetLayerWeight(1, 1);
    EXPECT_EQ(Shown(head), "talk_D1");

    // Two layers on one renderer: the later one draws over the earlier one.
    animator->layers[1].renderer = body;
    // A step of 0 moves no time but draws again, which brings in the renderer that was just set
    // directly in the field.
    animator->Advance(0);
    EXPECT_EQ(Shown(body), "talk_D1");
    // With the later layer off, the change of weight also redraws the base layer, whose frame had
    // been covered on the shared renderer.
    animator->SetLayerWeight(1, 0);
    EXPECT_EQ(Shown(body), "idle_D0");
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0);
}

TEST_F(AnimatorTest, LayerStatesSaveAndRestoreByHashAndNormalisedTime) {
    Animator* animator = MakeAnimator(true);
    animator->Play("walk_D", 0, 0.5f);
    animator->Play("idle_D", 1, 0.25f);
    const std::vector<AnimatorLayerSnapshot> saved = animator->SaveLayers();
    ASSERT_EQ(saved.size(), 2u);
    // The hash is taken over the layer's name, a dot and the state's name, so renaming a layer or
    // a clip makes earlier snapshots unknown.
    EXPECT_EQ(saved[0].stateHash, Animator::StringToHash("Base Layer.walk_D"));
    EXPECT_EQ(saved[1].stateHash, Animator::StringToHash("Head.idle_D"));

    // Both layers are moved to another state first, so that the checks below can pass only if the
    // restore really changes them.
    animator->Play("talk_D", 0);
    animator->Play("talk_D", 1);
    animator->RestoreLayers(saved);
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("walk_D"));
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 0.5f);
    EXPECT_TRUE(animator->GetCurrentStateInfo(1).IsName("idle_D"));
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(1).normalizedTime, 0.25f);
    // Restoring also draws: 0.5 x 8 frames = frame 4, without an Advance.
    EXPECT_EQ(Shown(body), "walk_D4");

    ScopedLogCapture log;
    // Three snapshots for two layers. 12345 matches no state, the hash 0 is passed over without a
    // warning, and the third entry has no layer to go to. Layer 0 keeps the state it had.
    const AnimatorLayerSnapshot unknown[] = {{12345, 0}, {0, 0}, {1, 0}};
    animator->RestoreLayers(unknown);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);  // the unknown hash, the extra layer
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("walk_D"));
}

TEST_F(AnimatorTest, ParametersKeepTheirTypedValuesAndReportMisuseOnce) {
    Animator* animator = MakeAnimator();
    // After the name and type come the float, integer and bool values; each getter reads the one
    // that belongs to its type.
    animator->parameters = {{"moveSpeed", AnimatorParameterType::Float, 0.5f, 0, false},
                            {"talking", AnimatorParameterType::Bool, 0, 0, true},
                            {"direction", AnimatorParameterType::Int, 0, 2, false},
                            {"turn", AnimatorParameterType::Trigger, 0, 0, false}};
    EXPECT_FLOAT_EQ(animator->GetFloat("moveSpeed"), 0.5f);
    EXPECT_TRUE(animator->GetBool("talking"));
    EXPECT_EQ(animator->GetInteger("direction"), 2);
    animator->SetFloat("moveSpeed", 3);
    animator->SetInteger("direction", 6);
    animator->SetTrigger("turn");
    EXPECT_FLOAT_EQ(animator->GetFloat("moveSpeed"), 3);
    EXPECT_EQ(animator->GetInteger("direction"), 6);
    EXPECT_TRUE(animator->GetTrigger("turn"));
    animator->ResetTrigger("turn");
    EXPECT_FALSE(animator->GetTrigger("turn"));
    EXPECT_TRUE(animator->HasParameter("turn", AnimatorParameterType::Trigger));
    EXPECT_EQ(animator->GetParameters().size(), 4u);

    ScopedLogCapture log;
    animator->SetFloat("missing", 1);
    // A second write to the same missing name adds no further warning, so a script that does it
    // every frame does not flood the log.
    animator->SetFloat("missing", 2);
    // A write of the wrong type is dropped: the bool stays true and one warning is logged.
    animator->SetFloat("talking", 1);
    EXPECT_TRUE(animator->GetBool("talking"));
    EXPECT_EQ(log.Count(LogLevel::Warning, "no parameter 'missing'"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "another type"), 1);
}

TEST_F(AnimatorTest, EventsFireEachTimeTheStatePassesThem) {
    Animator* animator = MakeAnimator();
    // A braced list is evaluated left to right, so MakeAnimator stores idle, walk and talk at 0, 1
    // and 2. These indices depend on that order.
    AnimationClip* walk = clipsOwned[1].get();  // 8 frames at 8 fps: one second
    walk->events = {{0, "Footstep", "left"}, {0.5f, "Footstep", "right"}};
    AnimationClip* talk = clipsOwned[2].get();  // half a second, not looping
    talk->events = {{0.25f, "Blink", ""}};
    std::vector<std::string> fired;
    animator->EventFired().Subscribe([&](const AnimationEvent& event, int layer) {
        fired.push_back(event.name + ":" + event.parameter + "@" + std::to_string(layer));
    });
    animator->Play("walk_D");
    // The event at 0 counts as passed when the state starts from 0, not only when a loop comes
    // round.
    animator->Advance(0.25f);
    EXPECT_EQ(fired, std::vector<std::string>{"Footstep:left@0"});
    animator->Advance(0.25f);
    animator->Advance(0.6f);  // 1.1: past the loop's start again
    EXPECT_EQ(fired, (std::vector<std::string>{"Footstep:left@0", "Footstep:right@0", "Footstep:left@0"}));
    fired.clear();
    // From 1.1 to 3.1 the state passes 1.5, 2.0, 2.5 and 3.0: one long step fires the events of
    // each loop it covers.
    animator->Advance(2.0f);  // 3.1: four more steps
    EXPECT_EQ(fired.size(), 4u);

    fired.clear();
    animator->Play("talk_D");
    animator->Advance(0.3f);
    // The clip ended at 0.5 seconds and holds its last frame, so further time does not bring its
    // event round again.
    animator->Advance(1.0f);
    EXPECT_EQ(fired, std::vector<std::string>{"Blink:@0"});
}

TEST_F(AnimatorTest, BadStatesLayersAndClipsAreHarmless) {
    Animator* animator = MakeAnimator();
    ScopedLogCapture log;
    // A failed Play returns false, warns and leaves the current state running, whether the state
    // or the layer is unknown.
    EXPECT_FALSE(animator->Play("run_L"));
    EXPECT_FALSE(animator->Play("idle_D", 3));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("idle_D"));

    // A frame rate of 0 gives no usable length. The state then reports length 0 and normalised
    // time 1 and stays on its first frame. The clip is added after the animator was enabled, and
    // Play still finds it.
    animator->clips.push_back(MakeClip("still", 3, 0));
    ASSERT_TRUE(animator->Play("still"));
    animator->Advance(1);
    const AnimatorStateInfo info = animator->GetCurrentStateInfo();
    EXPECT_FLOAT_EQ(info.length, 0);
    EXPECT_FLOAT_EQ(info.normalizedTime, 1);
    EXPECT_EQ(Shown(body), "still0");
}

}  // namespace
}  // namespace Engine
