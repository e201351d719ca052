// The character Actions: each one's end state, reached by running it (frames advanced until it
// finishes) and by skipping it, in one table; the waits (a custom clip, a turn, a linear path);
// a missing character; NPC following, also of a target that is destroyed; float values given to
// integer animator parameters.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/log/ScopedLogCapture.h"
#include "engine/render/SpriteRenderer.h"
#include "tavo/actions/library/character/ActionCharAnim.h"
#include "tavo/actions/library/character/ActionCharFace.h"
#include "tavo/actions/library/character/ActionCharFaceDirection.h"
#include "tavo/actions/library/character/ActionCharFollow.h"
#include "tavo/actions/library/character/ActionCharHold.h"
#include "tavo/actions/library/character/ActionCharMove.h"
#include "tavo/actions/library/character/ActionCharPathFind.h"
#include "tavo/actions/library/character/ActionCharPortrait.h"
#include "tavo/actions/library/character/ActionCharRename.h"
#include "tavo/actions/library/character/ActionCharRender.h"
#include "tavo/actions/library/character/ActionCharTarget.h"
#include "tavo/characters/NPC.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/save/PlayerData.h"
#include "tavo/save/SaveSystem.h"
#include "tests/tavo/support/FrameworkFixture.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;

// The fixed time step in seconds. Frame counts multiplied by it give the durations the tests
// compare, for example 54 frames for 0.9 s.
constexpr float kCharActFrame = 1.0f / 60.0f;

// Drives one NPC by hand, without running the whole world. Frame() moves the character and its
// animator on by one step, RunToEnd() repeats an Action until it stops running, and Settle() lets
// the character come to rest before its state is checked. SetUp builds one character for the
// simple tests; the table test calls MakeCharacter() again for each run, which replaces the
// object, sprite, npc and animator that the helpers use.
class CharActionsTest : public TavoTest::FrameworkFixture {
protected:
    void SetUp() override { MakeCharacter(); }

    // A clip lasts frames / fps seconds: 10 frames at 10 fps make the one-second wave, 4 at 8 a
    // walk cycle of half a second. The fixture keeps ownership, and the caller gets a plain
    // pointer.
    Engine::AnimationClip* MakeClip(const std::string& name, int frames, float fps, bool loop) {
        auto clip = std::make_unique<Engine::AnimationClip>();
        clip->SetResourceName("Anim/" + name);
        clip->frameRate = fps;
        clip->loop = loop;
        for (int i = 0; i < frames; ++i) {
            sprites.push_back(Engine::Sprite::Create(nullptr, Engine::Rect{0, 0, 1, 1}, {0.5f, 0.5f}, 100,
                                                     name + std::to_string(i)));
            clip->frames.emplace_back(sprites.back().get());
        }
        clips.push_back(std::move(clip));
        return clips.back().get();
    }

    // An NPC at the origin with a sprite child whose animator has idle and walk clips for four
    // directions and a one-second "wave_R" / "wave_D" clip that does not loop.
    void MakeCharacter() {
        object = world.CreateObject("Walker", scene);
        // The object stays inactive until the sprite child, the clips and the direction setting
        // are in place, so the NPC does not become active half built.
        object->SetActive(false);
        object->AddComponent<Tavo::Paths>();
        npc = object->AddComponent<Tavo::NPC>();
        sprite = world.CreateObject("Sprite", scene);
        sprite->SetParent(object);
        sprite->AddComponent<Engine::SpriteRenderer>();
        animator = sprite->AddComponent<Engine::Animator>();
        for (const char* direction : {"D", "L", "U", "R"}) {
            animator->clips.push_back(MakeClip(std::string("idle_") + direction, 2, 4, true));
            animator->clips.push_back(MakeClip(std::string("walk_") + direction, 4, 8, true));
        }
        // The wave exists only for right and down. A test that adds the direction to the clip name
        // must therefore have the character facing one of these, or facing left with mirroring.
        animator->clips.push_back(MakeClip("wave_R", 10, 10, false));
        animator->clips.push_back(MakeClip("wave_D", 10, 10, false));
        animator->parameters = {{"Speed", Engine::AnimatorParameterType::Float},
                                {"Pose", Engine::AnimatorParameterType::Int},
                                {"Talking", Engine::AnimatorParameterType::Bool}};
        npc->spriteChild = Engine::Handle<Engine::SceneObject>(sprite);
        npc->_spriteDirectionData.directions = Tavo::SpriteDirectionData::Directions::Four;
        object->SetActive(true);
    }

    void Frame() {
        npc->Step(kCharActFrame);
        npc->_LateUpdate();
        animator->Advance(kCharActFrame);
    }

    // Runs the Action as a list would: again after the wait it asks for while it is running.
    // Returns the frames it took.
    int RunToEnd(Tavo::Action& action, int maxFrames = 60 * 30) {
        action.AssignValues(nullptr);
        // An Action may have been run by hand before it gets here. Clearing the flag makes the
        // next Run a fresh start instead of the continuation of a wait, so the returned count
        // covers the whole action.
        action.isRunning = false;
        float wait = action.Run();
        int frames = 0;
        float waited = 0.0f;
        while (action.isRunning && frames < maxFrames) {
            Frame();
            ++frames;
            waited += kCharActFrame;
            // A negative wait means running again after every frame. Otherwise the elapsed time
            // decides, with a small tolerance because adding 1/60 repeatedly is not exact: a wait
            // of 0.5 s ends after frame 30 even if the sum falls slightly short.
            if (wait < 0.0f || waited + 1e-4f >= wait) {
                waited = 0.0f;
                wait = action.Run();
            }
        }
        // The loop gives up after maxFrames, by default 1800 frames or 30 s, so an Action that
        // never ends shows up as a failure here rather than as a hanging test. An Action that
        // finishes in its first Run returns 0 frames.
        EXPECT_FALSE(action.isRunning) << action.title << " never finished";
        return frames;
    }

    // Frames until the character stands still.
    void Settle() {
        // A custom clip, a walk and a turn all count as not yet still. The limit is ten seconds;
        // after that the checks of the caller meet whatever state the character is in. One more
        // frame follows in either case, even if the character was still from the start.
        for (int frame = 0; frame < 60 * 10 && (npc->charState != Tavo::CharState::Idle || npc->IsTurning());
             ++frame)
            Frame();
        Frame();
    }

    Engine::SceneObject* Make(const char* name, const Vector3& at) {
        Engine::SceneObject* made = world.CreateObject(name, scene);
        made->GetTransform().SetPosition(at);
        return made;
    }

    Engine::World& world = Engine::World::Instance();
    // Member initializers run before SetUp, so the scene already exists when MakeCharacter() puts
    // the character into it. It reads world, which must therefore stay declared above it.
    Engine::Scene* scene = world.CreateScene("CharActionsTest");
    Engine::SceneObject* object = nullptr;
    Engine::SceneObject* sprite = nullptr;
    Tavo::NPC* npc = nullptr;
    Engine::Animator* animator = nullptr;
    // Clips refer to these sprites by plain pointer. Members are destroyed in reverse order, so
    // with sprites declared first no clip outlives its pictures. Holding them through unique_ptr
    // also keeps the pointers already handed out valid when the vectors grow.
    std::vector<std::unique_ptr<Engine::Sprite>> sprites;
    std::vector<std::unique_ptr<Engine::AnimationClip>> clips;
};

Engine::Handle<Engine::SceneObject> CharActHandle(Engine::SceneObject* object) {
    return Engine::Handle<Engine::SceneObject>(object);
}

// One row of the table. Both parts are functions, not ready-made objects, because each run has a
// new character: make builds the Action and its scenery against the current one, and check reads
// the current one afterwards.
struct CharActCase {
    const char* name;
    std::function<std::shared_ptr<Tavo::Action>()> make;
    std::function<void()> check;
};

TEST_F(CharActionsTest, RunningAndSkippingEachActionEndInTheSameState) {
    const std::vector<CharActCase> cases = {
        {"Move along a ForwardOnly path",
         [this] {
             Engine::SceneObject* route = Make("Route", {0, 0, 0});
             auto* path = route->AddComponent<Tavo::Paths>();
             path->pathType = Tavo::Tavo_PathType::ForwardOnly;
             // The path first goes up and then right, so the end is at (3, 2) and the final facing
             // differs from that of the first stretch. An "R" in the check therefore shows that
             // the last node was really what the character turned to.
             path->nodes = {{0, 0, 0}, {0, 2, 0}, {3, 2, 0}};
             auto action = std::make_shared<Tavo::ActionCharMove>();
             action->charToMove = CharActHandle(object);
             action->movePath = CharActHandle(route);
             action->willWait = true;
             return action;
         },
         [this] {
             const Vector3 at = object->GetTransform().GetPosition();
             EXPECT_NEAR(at.x, 3.0f, 0.02f);
             EXPECT_NEAR(at.y, 2.0f, 0.02f);
             EXPECT_EQ(npc->spriteDirection, "R");  // along the last stretch
             EXPECT_FALSE(npc->IsMovingAlongPath());
         }},
        {"Face direction (relative to the camera)",
         [this] {
             auto action = std::make_shared<Tavo::ActionCharFaceDirection>();
             action->charToMove = CharActHandle(object);
             action->direction = Tavo::CharDirection::Left;
             action->willWait = true;
             return action;
         },
         [this] {
             EXPECT_NEAR(npc->GetLookDirection().x, -1.0f, 0.01f);
             EXPECT_EQ(npc->spriteDirection, "L");
         }},
        {"Face direction (relative to the character: its own left)",
         [this] {
             npc->SetLookDirection({0, 1}, true);  // facing away from the viewer
             auto action = std::make_shared<Tavo::ActionCharFaceDirection>();
             action->charToMove = CharActHandle(object);
             action->direction = Tavo::CharDirection::Left;
             // With the look direction (0, 1), the character's own left is (-1, 0), which is the
             // viewer's left as well, so "L" is expected. Facing the viewer, the same setting
             // would turn it to the right.
             action->relativeTo = Tavo::ActionCharFaceDirection::RelativeTo::Character;
             action->willWait = true;
             return action;
         },
         [this] { EXPECT_EQ(npc->spriteDirection, "L"); }},
        {"Face object (body)",
         [this] {
             auto action = std::make_shared<Tavo::ActionCharFace>();
             action->charToMove = CharActHandle(object);
             // The clock is 4 to the right and only 0.5 up, about 7° off the horizontal, so with
             // four directions the sprite has to show "R".
             action->faceObject = CharActHandle(Make("Clock", {4, 0.5f, 0}));
             action->willWait = true;
             return action;
         },
         [this] { EXPECT_EQ(npc->spriteDirection, "R"); }},
        {"Face object (head)",
         [this] {
             auto action = std::make_shared<Tavo::ActionCharFace>();
             action->charToMove = CharActHandle(object);
             action->faceObject = CharActHandle(Make("Window", {3, -3, 0}));  // 45° to its left
             action->faceType = Tavo::ActionCharFace::CharFaceType::Head;
             action->willWait = true;
             return action;
         },
         [this] {
             // Yaw is positive towards the character's left. It looks down along (0, -1) and the
             // window lies at (3, -3), so the head has to turn by 45°.
             EXPECT_NEAR(npc->GetHeadYaw(), 45.0f, 1.5f);
             EXPECT_EQ(npc->spriteDirection, "D");  // the body stays
         }},
        {"Animate: a custom clip, then idle",
         [this] {
             auto action = std::make_shared<Tavo::ActionCharAnim>();
             action->animChar = CharActHandle(object);
             action->clip2D = "wave";
             // The suffix of the current facing is added to the clip name, so "wave" becomes
             // "wave_D" for a character that faces the viewer.
             action->includeDirection = true;
             action->willWait = true;
             return action;
         },
         [this] { EXPECT_EQ(npc->charState, Tavo::CharState::Idle); }},
        {"Animate: a standard clip renamed with its speed",
         [this] {
             auto action = std::make_shared<Tavo::ActionCharAnim>();
             action->animChar = CharActHandle(object);
             action->method = Tavo::ActionCharAnim::AnimMethodChar::SetStandard;
             action->standard = Tavo::ActionCharAnim::AnimStandard::Walk;
             action->clip2D = "stroll";
             action->changeSpeed = true;
             action->newSpeed = 3.5f;
             action->changeSound = true;
             action->newSound = "Sound/Steps";
             return action;
         },
         [this] {
             EXPECT_EQ(npc->walkAnimSprite, "stroll");
             EXPECT_FLOAT_EQ(npc->walkSpeedScale, 3.5f);
             EXPECT_EQ(npc->walkSound, "Sound/Steps");
             // Only the walk entry was named in the Action, so the idle clip must keep its name.
             EXPECT_EQ(npc->idleAnimSprite, "idle");
         }},
        {"Animate: back to the authored clips",
         [this] {
             // The name is changed after the character has become active and has run a frame. It
             // gives the reset something to undo, and the check expects the name from before this
             // line.
             npc->idleAnimSprite = "slump";
             auto action = std::make_shared<Tavo::ActionCharAnim>();
             action->animChar = CharActHandle(object);
             action->method = Tavo::ActionCharAnim::AnimMethodChar::ResetToIdle;
             return action;
         },
         [this] {
             EXPECT_EQ(npc->idleAnimSprite, "idle");
             EXPECT_EQ(npc->charState, Tavo::CharState::Idle);
         }},
        {"Change rendering: scale, direction and sorting held",
         [this] {
             auto action = std::make_shared<Tavo::ActionCharRender>();
             action->_char = CharActHandle(object);
             action->renderLock_scale = Tavo::ActionCharRender::RenderLock::Set;
             // The scale is given in percent: 150 becomes a spriteScale of 1.5.
             action->scale = 150;
             action->renderLock_direction = Tavo::ActionCharRender::RenderLock::Set;
             action->direction = Tavo::CharDirection::Up;
             action->renderLock_sorting = Tavo::ActionCharRender::RenderLock::Set;
             action->sortingOrder = 12;
             action->setNewDirections = true;
             action->spriteDirectionData.directions = Tavo::SpriteDirectionData::Directions::Eight;
             return action;
         },
         [this] {
             EXPECT_TRUE(npc->lockScale);
             EXPECT_FLOAT_EQ(npc->spriteScale, 1.5f);
             EXPECT_TRUE(npc->lockDirection);
             EXPECT_EQ(npc->spriteDirection, "U");  // held while it faces the viewer
             EXPECT_EQ(sprite->GetComponent<Engine::SpriteRenderer>()->GetSortingOrder(), 12);
             // An angle of 45 lies between down and left. With four directions there is no such
             // suffix, so "DL" shows that the new direction data has replaced the old.
             EXPECT_EQ(npc->_spriteDirectionData.GetDirectionalSuffix(45), "DL");
         }},
        {"Rename",
         [this] {
             auto action = std::make_shared<Tavo::ActionCharRename>();
             action->_char = CharActHandle(object);
             action->newName = "助手";
             action->lineID = 42;
             return action;
         },
         [this] {
             // The new name has to reach both the plain name and the one shown for speech. Being
             // outside ASCII, it also shows that the text gets through unchanged.
             EXPECT_EQ(npc->GetName(), "助手");
             EXPECT_EQ(npc->GetSpeakerDisplayName(), "助手");
             EXPECT_EQ(npc->displayLineID, 42);
         }},
        {"Switch portrait",
         [this] {
             auto action = std::make_shared<Tavo::ActionCharPortrait>();
             action->_char = CharActHandle(object);
             action->newPortraitGraphic = "Art/Smile";
             return action;
         },
         [this] { EXPECT_EQ(npc->GetPortrait(), "Art/Smile"); }},
        {"NPC follow",
         [this] {
             Engine::SceneObject* leader = Make("Leader", {0.5f, 0, 0});
             leader->AddComponent<Tavo::NPC>();
             auto action = std::make_shared<Tavo::ActionCharFollow>();
             action->npcToMove = CharActHandle(object);
             action->charToFollow = CharActHandle(leader);
             return action;
         },
         [this] {
             EXPECT_TRUE(npc->IsFollowing());
             ASSERT_NE(npc->GetFollowTarget(), nullptr);
             // The leader is a local of the make function, so the check identifies it by its name.
             EXPECT_EQ(npc->GetFollowTarget()->GetSceneObject().GetName(), "Leader");
         }},
        {"Hold object",
         [this] {
             Engine::SceneObject* hand = Make("RightHand", {0.3f, 0.5f, 0});
             // The Action is not told where the hand is. The hand only has to be below the
             // character's sprite, and the check expects the notebook to become a child of it.
             hand->SetParent(sprite);
             auto action = std::make_shared<Tavo::ActionCharHold>();
             action->_char = CharActHandle(object);
             // The notebook starts far away at (5, 5), so finding it at the hand's (0.3, 0.5)
             // proves that it was moved and not merely given a new parent.
             action->objectToHold = CharActHandle(Make("Notebook", {5, 5, 0}));
             action->localEulerAngles = {0, 0, 30};
             return action;
         },
         [this] {
             Engine::SceneObject* notebook = sprite->FindDescendant("Notebook");
             ASSERT_NE(notebook, nullptr);
             EXPECT_EQ(notebook->GetParent()->GetName(), "RightHand");
             const Vector3 at = notebook->GetTransform().GetPosition();
             EXPECT_NEAR(at.x, 0.3f, 1e-4f);
             EXPECT_NEAR(at.y, 0.5f, 1e-4f);
         }},
    };
    for (const CharActCase& c : cases) {
        for (const bool skip : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (skip ? " (skipped)" : " (run)"));
            // Each run gets its own scene and character, so nothing a previous Action changed can
            // make a check pass. MakeCharacter() must come before make, whose functions read the
            // members through this.
            scene = world.CreateScene(std::string("CharActionsTest ") + c.name + (skip ? " skip" : ""));
            MakeCharacter();
            Frame();
            std::shared_ptr<Tavo::Action> action = c.make();
            // Skipping gets no frames of its own: the values are assigned, Skip is called once,
            // and the Action must not be left running.
            if (skip) {
                action->AssignValues(nullptr);
                action->Skip();
                EXPECT_FALSE(action->isRunning);
            } else {
                RunToEnd(*action);
            }
            // Some Actions only start something and do not wait for it. Settling after both ways
            // lets a movement or turn come to its end, so that one set of checks fits both.
            Settle();
            c.check();
        }
    }
}

TEST_F(CharActionsTest, AWaitingCustomClipEndsATenthOfASecondBeforeTheClipAndPlaysItMirroredOnTheLeft) {
    // Looking left is now shown with the pictures for right, flipped. The suffix is therefore "R"
    // although the look direction is (-1, 0), and the wave needs no clip of its own for left.
    npc->frameFlipping = Tavo::Tavo_2DFrameFlipping::LeftMirrorsRight;
    npc->SetLookDirection({-1, 0}, true);
    Frame();
    ASSERT_EQ(npc->spriteDirection, "R");
    ASSERT_TRUE(npc->IsFlipped());
    Tavo::ActionCharAnim action;
    action.animChar = Engine::Handle<Engine::SceneObject>(object);
    action.clip2D = "wave";
    action.includeDirection = true;
    action.willWait = true;
    action.AssignValues(nullptr);
    // The first Run is made by hand so that the clip and the state can be checked before any frame
    // passes. RunToEnd() then starts the Action again, and its count is measured from there.
    action.Run();
    EXPECT_EQ(animator->GetCurrentStateInfo(0).name, "wave_R");
    EXPECT_EQ(npc->charState, Tavo::CharState::Custom);
    const int frames = RunToEnd(action);
    // The clip lasts one second; the Action lets go 0.1 s early and the character is idle again.
    EXPECT_NEAR(frames * kCharActFrame, 0.9f, 0.05f);
    EXPECT_EQ(npc->charState, Tavo::CharState::Idle);
    Frame();
    // The idle clip is chosen for the same mirrored facing, so the suffix and the flip both
    // survive the custom clip.
    EXPECT_EQ(npc->CurrentClip(), "idle_R");
    EXPECT_TRUE(npc->IsFlipped());
}

TEST_F(CharActionsTest, StopCustomChangesNothingAndAnInstantTurnFinishesAtOnce) {
    Tavo::ActionCharAnim stop;
    stop.animChar = Engine::Handle<Engine::SceneObject>(object);
    stop.method = Tavo::ActionCharAnim::AnimMethodChar::StopCustom;
    npc->PlayCustomClip("wave_D", 0, 0.0f);
    // No frames means that the first Run already finished the Action. The clip was started
    // directly on the character, and the two checks below expect it to be still playing.
    EXPECT_EQ(RunToEnd(stop), 0);
    EXPECT_EQ(npc->charState, Tavo::CharState::Custom);
    EXPECT_EQ(animator->GetCurrentStateInfo(0).name, "wave_D");

    Tavo::ActionCharFaceDirection face;
    face.charToMove = Engine::Handle<Engine::SceneObject>(object);
    face.direction = Tavo::CharDirection::Right;
    face.isInstant = true;
    // Waiting is asked for as well, to show that an instant turn leaves nothing to wait for.
    face.willWait = true;
    EXPECT_EQ(RunToEnd(face), 0);
    EXPECT_NEAR(npc->GetLookDirection().x, 1.0f, 1e-4f);

    // The same Action is used again, now for a half turn from right to left, which must take more
    // than one frame.
    face.isInstant = false;
    face.direction = Tavo::CharDirection::Left;
    EXPECT_GT(RunToEnd(face), 1);  // turning over time is waited for
    EXPECT_FALSE(npc->IsTurning());
}

TEST_F(CharActionsTest, WaitingOnAPathThatNeverEndsIsRefusedWithAWarning) {
    Engine::SceneObject* round = Make("Round", {0, 0, 0});
    auto* path = round->AddComponent<Tavo::Paths>();
    path->pathType = Tavo::Tavo_PathType::Loop;
    path->nodes = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}};
    Tavo::ActionCharMove action;
    action.charToMove = Engine::Handle<Engine::SceneObject>(object);
    action.movePath = Engine::Handle<Engine::SceneObject>(round);
    action.willWait = true;
    // The capture stays open until the end of the test, so the later check for the refused path on
    // a character reads from it too.
    Engine::ScopedLogCapture log;
    // The Action finishes at once although willWait is set, since waiting for a loop would never
    // end. The character still gets the path, as the check on GetPath shows.
    EXPECT_EQ(RunToEnd(action), 0);
    EXPECT_TRUE(log.Contains("Cannot pause while character moves along a linear path"));
    EXPECT_EQ(npc->GetPath(), path);

    // A path on a character is refused; stopping halts it on the spot.
    Tavo::ActionCharMove own;
    own.charToMove = Engine::Handle<Engine::SceneObject>(object);
    // The character's object carries a Paths component of its own from MakeCharacter(), which
    // makes it a valid object to name but not a path it may follow.
    own.movePath = Engine::Handle<Engine::SceneObject>(object);
    RunToEnd(own);
    EXPECT_TRUE(log.Contains("Can't follow a Path attached to a Character!"));
    Tavo::ActionCharMove stop;
    stop.charToMove = Engine::Handle<Engine::SceneObject>(object);
    stop.movePathMethod = Tavo::ActionCharMove::MovePathMethod::StopMoving;
    stop.stopInstantly = true;
    // Half a second of walking, so that the character is on its way when it is told to stop. The
    // refused path must not have interrupted the round.
    for (int frame = 0; frame < 30; ++frame)
        Frame();
    RunToEnd(stop);
    const Vector3 stoppedAt = object->GetTransform().GetPosition();
    Frame();
    EXPECT_EQ(npc->charState, Tavo::CharState::Idle);
    // The comparison is exact and made one frame after the stop, so even a slight drift would
    // fail.
    EXPECT_TRUE(object->GetTransform().GetPosition() == stoppedAt);

    // Resuming takes up the round where it was left.
    Tavo::ActionCharMove resume;
    resume.charToMove = Engine::Handle<Engine::SceneObject>(object);
    // No path is named here. The character has to remember the last one it was given, which
    // neither the refusal nor the stop may have replaced.
    resume.movePathMethod = Tavo::ActionCharMove::MovePathMethod::ResumeLastSetPath;
    RunToEnd(resume);
    EXPECT_EQ(npc->GetPath(), path);
}

TEST_F(CharActionsTest, AnActionNamingAMissingCharacterWarnsAndFinishes) {
    // None of these is given a character, so each has to cope with an empty handle.
    std::vector<std::shared_ptr<Tavo::Action>> actions = {
        std::make_shared<Tavo::ActionCharAnim>(),          std::make_shared<Tavo::ActionCharFace>(),
        std::make_shared<Tavo::ActionCharFaceDirection>(), std::make_shared<Tavo::ActionCharFollow>(),
        std::make_shared<Tavo::ActionCharHold>(),          std::make_shared<Tavo::ActionCharMove>(),
        std::make_shared<Tavo::ActionCharRender>(),
    };
    auto rename = std::make_shared<Tavo::ActionCharRename>();
    // The rename and the portrait get real values, so that the missing character, not an empty
    // value, is the reason for their warning.
    rename->newName = "Someone";
    auto portrait = std::make_shared<Tavo::ActionCharPortrait>();
    portrait->newPortraitGraphic = "Art/Someone";
    actions.push_back(rename);
    actions.push_back(portrait);
    for (const auto& action : actions) {
        SCOPED_TRACE(action->title);
        action->willWait = true;
        Engine::ScopedLogCapture log;
        // Even with willWait set, nothing may be waited for when there is no character. The
        // capture is new for each Action, so exactly one warning is expected from each.
        EXPECT_EQ(RunToEnd(*action), 0);
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
        action->Skip();  // nothing to skip, and no crash
    }

    // Holding its own sprite (which holds the hand) is refused and moves nothing.
    Tavo::ActionCharHold hold;
    hold._char = Engine::Handle<Engine::SceneObject>(object);
    hold.objectToHold = Engine::Handle<Engine::SceneObject>(sprite);
    Engine::ScopedLogCapture log;
    RunToEnd(hold);
    // The sprite must still hang below the character, just as MakeCharacter() left it.
    EXPECT_EQ(sprite->GetParent(), object);
    EXPECT_GE(log.Count(Engine::LogLevel::Warning, "hold itself"), 1);
}

TEST_F(CharActionsTest, AFollowerWalksUpToItsTargetAndStopsWithAWarningWhenTheTargetIsDestroyed) {
    Engine::SceneObject* leader = Make("Leader", {5, 0, 0});
    leader->AddComponent<Tavo::Paths>();
    auto* target = leader->AddComponent<Tavo::NPC>();
    Tavo::NPC::FollowSettings settings;
    settings.updateFrequency = 0.5f;
    settings.followDistance = 1.0f;
    settings.faceWhenIdle = true;
    npc->FollowAssign(target, false, settings);
    // Eight seconds for the follower to cover 4 of the 5 units and stop at followDistance. The
    // leader does not move, since Frame() does not step it.
    for (int frame = 0; frame < 60 * 8; ++frame)
        Frame();
    const float gap =
        (leader->GetTransform().GetPosition() - object->GetTransform().GetPosition()).Magnitude();
    EXPECT_NEAR(gap, 1.0f, 0.15f);
    EXPECT_EQ(npc->spriteDirection, "R");
    EXPECT_TRUE(npc->IsFollowing());

    // The capture starts after the walk, so only messages about the lost target are counted.
    Engine::ScopedLogCapture log;
    world.DestroyImmediate(leader);
    Frame();
    EXPECT_FALSE(npc->IsFollowing());
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "stops following"), 1);
    for (int frame = 0; frame < 10; ++frame)
        Frame();
    // The warning must come once, not again in each frame without a target.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);

    // Moving the follower with another Action ends the following.
    Engine::SceneObject* second = Make("Second", {-5, 0, 0});
    Engine::SceneObject* marker = Make("Marker", {0, 2, 0});
    // The new target lies on the far side, so the follower again has a reason to move when the
    // walk to the marker replaces the following.
    npc->FollowAssign(second->AddComponent<Tavo::NPC>(), false, settings);
    Tavo::ActionCharPathFind walk;
    walk.charToMove = Engine::Handle<Engine::SceneObject>(object);
    walk.marker = Engine::Handle<Engine::SceneObject>(marker);
    RunToEnd(walk);
    EXPECT_FALSE(npc->IsFollowing());
    // A walk to a marker is made on the character's own Paths component rather than on a path
    // placed in the scene, so the two must be the same.
    EXPECT_EQ(npc->GetPath(), npc->GetOwnPath());
}

TEST_F(CharActionsTest, TheParameterEngineSetsParametersAndClampsFloatsGivenToIntegers) {
    npc->animationEngine = Tavo::CharAnimationEngine::SpriteParameters;
    npc->moveSpeedParameter = "Speed";
    npc->talkParameter = "Talking";
    npc->SetTalking(true);
    Frame();
    EXPECT_TRUE(animator->GetBool("Talking"));
    EXPECT_EQ(npc->CurrentClip(), "");  // it plays no standard clips itself

    struct IntCase {
        float value;
        int expected;
    };
    // Fractions are cut towards zero, so 2.9 gives 2 and -2.9 gives -2. Converting NaN or a value
    // outside the int range is undefined in C++, so those need an answer of their own: 0 for NaN,
    // INT_MAX for 3e10 and infinity, INT_MIN for -3e10.
    const IntCase cases[] = {
        {2.9f, 2},        {-2.9f, -2},       {std::numeric_limits<float>::quiet_NaN(), 0},
        {3e10f, INT_MAX}, {-3e10f, INT_MIN}, {std::numeric_limits<float>::infinity(), INT_MAX}};
    for (const IntCase& c : cases) {
        Tavo::ActionCharAnim action;
        action.animChar = Engine::Handle<Engine::SceneObject>(object);
        action.methodAnimator = Tavo::ActionCharAnim::AnimMethodCharAnimator::ChangeParameterValue;
        action.animatorParameterType = Tavo::ActionCharAnim::AnimatorParameterType::Int;
        action.parameterName = "Pose";
        action.parameterValue = c.value;
        RunToEnd(action);
        EXPECT_EQ(animator->GetInteger("Pose"), c.expected) << c.value;
    }

    // A waited-for custom clip holds the list until it has (nearly) played through.
    Tavo::ActionCharAnim wave;
    wave.animChar = Engine::Handle<Engine::SceneObject>(object);
    wave.methodAnimator = Tavo::ActionCharAnim::AnimMethodCharAnimator::PlayCustom;
    // The direction is written into the name here, because includeDirection is not set.
    wave.clip2D = "wave_D";
    wave.willWait = true;
    // With this engine the wait covers nearly the whole second, about 59 frames, unlike the 0.9 s
    // in the sprite clip test above. The clip does not loop and no standard clip takes over, so it
    // is still the current state afterwards.
    EXPECT_NEAR(RunToEnd(wave) * kCharActFrame, 0.98f, 0.03f);
    EXPECT_EQ(animator->GetCurrentStateInfo(0).name, "wave_D");

    // SetStandard renames the speed parameter the engine writes.
    animator->parameters.push_back({"Pace", Engine::AnimatorParameterType::Float});
    Tavo::ActionCharAnim rename;
    rename.animChar = Engine::Handle<Engine::SceneObject>(object);
    rename.methodAnimator = Tavo::ActionCharAnim::AnimMethodCharAnimator::SetStandard;
    rename.parameterName = "Pace";
    RunToEnd(rename);
    EXPECT_EQ(npc->moveSpeedParameter, "Pace");
    npc->MoveAlongPoints({{3, 0, 0}}, false);
    // A third of a second of walking towards (3, 0), so that the character has a speed to write. A
    // value in "Pace" shows that the new name is really used and not just stored.
    for (int frame = 0; frame < 20; ++frame)
        Frame();
    EXPECT_GT(animator->GetFloat("Pace"), 0.1f);
}

// A separate fixture, because this test works on loaded content with its managers and has no use
// for the hand-built NPC.
class CharActionsPlayerRecordTest : public TavoTest::FrameworkFixture {};

TEST_F(CharActionsPlayerRecordTest, APlayerNotInTheSceneIsRenamedAndGivenAPortraitInItsSavedRecord) {
    ASSERT_TRUE(OpenContent("save/game"));
    ASSERT_TRUE(OpenScene("Start"));
    RunFrames(2);
    auto* settings = Tavo::KickStarter::settingsManager();
    auto* saves = Tavo::KickStarter::saveSystem<Tavo::SaveSystem>();
    ASSERT_TRUE(settings && saves);
    Tavo::ActionCharRename rename;
    rename.isPlayer = true;
    rename.playerID = 3;
    rename.newName = "Inspector";
    rename.lineID = 17;
    Tavo::ActionCharPortrait portrait;
    portrait.isPlayer = true;
    portrait.playerID = 3;
    portrait.newPortraitGraphic = "Art/Inspector";

    // Without player switching there is no other player to change.
    {
        Engine::ScopedLogCapture log;
        rename.AssignValues(nullptr);
        rename.Run();
        EXPECT_GE(log.Count(Engine::LogLevel::Warning, "the character is missing"), 1);
    }
    settings->playerSwitching = Tavo::PlayerSwitching::Allow;
    Tavo::PlayerPrefab inspector;
    inspector.ID = 3;
    // From here on player 3 is known to the settings, but it is not the current player and has no
    // character in the scene. The saved record is the only place left where its name and portrait
    // can be changed.
    settings->players.push_back(inspector);
    ASSERT_NE(saves->GetCurrentPlayerID(), 3);
    // The values are assigned again before running, since the first attempt was made under the old
    // settings.
    rename.AssignValues(nullptr);
    rename.Run();
    portrait.AssignValues(nullptr);
    portrait.Run();
    // Both Actions must have written to this one record: the rename its label and line ID, the
    // portrait its graphic.
    const Tavo::PlayerData* record = saves->GetPlayerData(3);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->playerSpeechLabel, "Inspector");
    EXPECT_EQ(record->playerDisplayLineID, 17);
    EXPECT_EQ(record->playerPortraitGraphic, "Art/Inspector");
}

// A stand-in for the player character: a Char that is the scene's player.
class CharActionsStandInPlayer final : public Tavo::Char, public Tavo::IPlayer {
public:
    int GetID() const override { return -1; }
    void SetID(int) override {}
    // Answers with the name of the Char, so a rename made on the character also shows here.
    std::string GetName() const override { return Char::GetName(); }
    void EndPathAndHalt() override { Halt(); }
    Tavo::DetectHotspots* GetHotspotDetector() const override { return nullptr; }
    Engine::Transform* GetFirstPersonCameraTransform() const override { return nullptr; }
    // There is no Tavo::Player behind this object. Code has to reach it as a Char or through
    // IPlayer, as the test does with player<Tavo::Char>().
    Tavo::Player* AsPlayer() override { return nullptr; }
};

TEST_F(CharActionsTest, TheIsPlayerFlagActsOnTheCurrentPlayer) {
    Engine::SceneObject* hero = Make("Hero", {1, 1, 0});
    hero->AddComponent<Tavo::Paths>();
    auto* player = hero->AddComponent<CharActionsStandInPlayer>();
    Tavo::KickStarter::SetPlayer(player);
    ASSERT_EQ(Tavo::KickStarter::player<Tavo::Char>(), player);

    Tavo::ActionCharFaceDirection face;
    face.isPlayer = true;
    face.direction = Tavo::CharDirection::Up;
    // Frame() steps the NPC and not the hero, so the Actions on the hero must finish without it
    // being stepped. The turn is instant for this reason, and so is the stop below.
    face.isInstant = true;
    RunToEnd(face);
    EXPECT_NEAR(player->GetLookDirection().y, 1.0f, 1e-4f);
    Tavo::ActionCharRename rename;
    rename.isPlayer = true;
    rename.newName = "探偵";
    RunToEnd(rename);
    EXPECT_EQ(player->GetName(), "探偵");
    // Starts a walk so that the stop has something to end.
    player->MoveAlongPoints({{4, 1, 0}}, false);
    Tavo::ActionCharMove stop;
    stop.isPlayer = true;
    stop.movePathMethod = Tavo::ActionCharMove::MovePathMethod::StopMoving;
    stop.stopInstantly = true;
    RunToEnd(stop);
    EXPECT_FALSE(player->IsMovingAlongPath());
    EXPECT_EQ(player->charState, Tavo::CharState::Idle);
    EXPECT_EQ(npc->GetName(), "Walker");  // the NPC is left alone
    // CharActionsTest has no TearDown of its own that would do this, so the test itself takes its
    // hero out of the global registration.
    Tavo::KickStarter::SetPlayer(nullptr);
}

}  // namespace
