// Footsteps: paced by the character's walking and running when played automatically, never the same
// clip twice in a row, none while standing; the Action swaps the clips.

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/ScopedLogCapture.h"
#include "tavo/actions/library/sound/ActionFootstepSounds.h"
#include "tavo/audio/FootstepSounds.h"
#include "tavo/characters/Char.h"
#include "tavo/kernel/EventManager.h"
#include "tests/tavo/audio/SoundTestSupport.h"

namespace TavoTest {
namespace {

// Places a walker with an audio channel, a character and a footsteps component in the scene, and
// records its steps from the footstep event. A test calls Build first; after that, steps come
// either from direct PlayFootstep calls or from frames passing while the character moves. Each
// step is kept as its pace and clip name, so that number, order and repeats can be compared.
class FootstepSoundsTest : public SoundFixture {
protected:
    void Build(Tavo::FootstepPlayMethod method) {
        walker = Engine::World::Instance().CreateObject("Walker");
        walker->AddComponent<Engine::AudioChannel>()->playOnStart = false;
        character = walker->AddComponent<Tavo::Char>();
        footsteps = walker->AddComponent<Tavo::FootstepSounds>();
        footsteps->footstepPlayMethod = method;
        for (const char* name : {"StepA", "StepB", "StepC"})
            footsteps->footstepSounds.push_back(Engine::AssetRef<Engine::AudioClip>(MakeClip(0.1, name)));
        footsteps->runSounds.push_back(Engine::AssetRef<Engine::AudioClip>(MakeClip(0.1, "Run")));
        // Called by hand once the play method and the clips are in place.
        footsteps->Awake();
        Tavo::EventManager::OnPlayFootstepSound.Subscribe(this, &FootstepSoundsTest::Heard);
    }
    void TearDown() override {
        // The event is static and outlives the fixture, so a handler left subscribed would be
        // called on a destroyed object by a later test.
        Tavo::EventManager::OnPlayFootstepSound.Unsubscribe(this, &FootstepSoundsTest::Heard);
        SoundFixture::TearDown();
    }
    void Heard(Tavo::Char*, Tavo::FootstepSounds*, bool isWalking, Engine::Component*, Engine::Asset* clip) {
        heard.push_back((isWalking ? "walk " : "run ") + clip->GetResourceName());
    }
    Engine::SceneObject* walker = nullptr;
    Tavo::Char* character = nullptr;
    Tavo::FootstepSounds* footsteps = nullptr;
    std::vector<std::string> heard;
};

TEST_F(FootstepSoundsTest, StepsFollowThePaceAndNeverRepeatAClip) {
    Build(Tavo::FootstepPlayMethod::ViaAnimationEvents);
    footsteps->PlayFootstep();  // standing still: no step
    EXPECT_TRUE(heard.empty());
    character->charState = Tavo::CharState::Move;
    // Twenty steps make a lucky pass unlikely: with three clips picked purely at random, all 19
    // neighbouring pairs would differ only about once in 2200 runs.
    for (int i = 0; i < 20; ++i)
        footsteps->PlayFootstep();
    ASSERT_EQ(heard.size(), 20u);
    for (std::size_t i = 1; i < heard.size(); ++i)
        EXPECT_NE(heard[i], heard[i - 1]) << i;
}

TEST_F(FootstepSoundsTest, AutomaticStepsComeEveryWalkSeparation) {
    Build(Tavo::FootstepPlayMethod::Automatically);
    // A second of standing still comes first, to show that idle time brings no steps.
    RunFrames(60);
    EXPECT_TRUE(heard.empty());
    character->charState = Tavo::CharState::Move;
    // The target is far enough away that the walker is still on its way when the second ends.
    character->MoveToPoint(Engine::Vector3(100.0f, 0.0f, 0.0f), false);
    RunFrames(60);  // one second: the first step after 0.25 s, then every 0.5 s
    // Steps fall at 0.25 s and 0.75 s; the next would come at 1.25 s, so two are heard.
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(FootstepSoundsTest, TheActionReplacesTheWalkingOrRunningClips) {
    Build(Tavo::FootstepPlayMethod::ViaAnimationEvents);
    Tavo::ActionFootstepSounds change;
    change.footstepSounds = walker;
    change.footstepSoundType = Tavo::FootstepSoundType::Run;
    change.newSounds = {Engine::AssetRef<Engine::AudioClip>(MakeClip(0.1, "Gravel"))};
    // With no list to drive it, the action is taken through its two stages by hand, values first
    // and then the run.
    change.AssignValues(nullptr);
    change.Run();
    // The new clips take the place of the old ones and do not join them, so the count stays at 1,
    // and the three walking clips are untouched.
    ASSERT_EQ(footsteps->runSounds.size(), 1u);
    EXPECT_EQ(footsteps->runSounds[0].Get()->GetResourceName(), "Gravel");
    EXPECT_EQ(footsteps->footstepSounds.size(), 3u);

    Engine::ScopedLogCapture log;
    Tavo::ActionFootstepSounds none;
    none.AssignValues(nullptr);
    // Without a component the action has nothing to change, so it must log that and return.
    none.Run();
    EXPECT_TRUE(log.Contains("No FootstepSounds component set."));
}

}  // namespace
}  // namespace TavoTest
