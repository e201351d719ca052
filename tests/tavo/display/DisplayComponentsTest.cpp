// The scene display components over frames: camera-limited visibility, sprite fades (including
// fades that start part-way), tint colours and followers, arrow prompts, the light and particle
// switches and the status window's lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/log/ScopedLogCapture.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/time/Time.h"
#include "tavo/actions/ListKinds.h"
#include "tavo/display/ArrowPrompt.h"
#include "tavo/display/FollowTintMap.h"
#include "tavo/display/Light2D.h"
#include "tavo/display/LimitVisibility.h"
#include "tavo/display/MainCameraViews.h"
#include "tavo/display/ParticleEmitter2D.h"
#include "tavo/display/SpriteFader.h"
#include "tavo/display/StatusBox.h"
#include "tavo/display/Switches.h"
#include "tavo/display/TintMap.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SceneSettings.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/services/CameraServices.h"
#include "tavo/save/Options.h"
#include "tests/tavo/support/FrameworkFixture.h"

namespace TavoTest {
namespace {

using Engine::SceneObject;

// A main camera whose attached and transition-from cameras the test sets.
class CameraViewsDouble final : public Engine::Component,
                                public Tavo::IMainCamera,
                                public Tavo::IMainCameraViews {
public:
    // An empty handle stands for no camera. A test assigns an object to put a camera in use and {}
    // or nullptr to take it away, and the getters below read the handles afresh at each call, so a
    // change counts from the next frame or query.
    Engine::Handle<SceneObject> attached;
    Engine::Handle<SceneObject> from;
    // The drawing, rect and overlay hooks do nothing, and a forced overlay is reported as not
    // showing even after one is requested. With this double installed, the two handles are the
    // only camera state a test has to control.
    void _LateUpdate() override {}
    void DrawCameraFade() override {}
    void DrawBorders() override {}
    bool IsShowingForcedOverlay() const override { return false; }
    void ForceOverlayForFrames(int) override {}
    void RecalculateRects() override {}
    void SetCameraRect() override {}
    void OnInitGameEngine(bool) override {}
    // The handle is tested first because this getter dereferences it; the two object getters can
    // pass an empty handle's result straight on.
    Engine::Transform* GetAttachedCameraTransform() const override {
        return attached ? &attached->GetTransform() : nullptr;
    }
    SceneObject* GetAttachedCameraObject() const override { return attached.Get(); }
    SceneObject* GetTransitionFromCameraObject() const override { return from.Get(); }
};

// Tests build their own objects in the opened scene. There is no TearDown at this level, so a test
// that installs a camera double or changes a setting or the log level puts it back in its own
// body.
class DisplayComponentsTest : public FrameworkFixture {
protected:
    // Content has to be open before a scene in it can be opened. A failed ASSERT here makes gtest
    // skip the test body, so the tests can take the running scene for granted.
    void SetUp() override {
        ASSERT_TRUE(OpenContent("kernel/game"));
        ASSERT_TRUE(OpenScene("Start"));
        RunFrames(8);  // past the black overlay held after a scene starts
    }
    // Shown and Alpha dereference the renderer without a check, so they may only be given objects
    // made here or others that have been given a SpriteRenderer.
    static SceneObject* Sprite(const char* name) {
        SceneObject* object = Engine::World::Instance().CreateObject(name);
        object->AddComponent<Engine::SpriteRenderer>();
        return object;
    }
    static bool Shown(const SceneObject* object) {
        return object->GetComponent<Engine::SpriteRenderer>()->IsEnabled();
    }
    static float Alpha(const SceneObject* object) {
        return object->GetComponent<Engine::SpriteRenderer>()->GetColor().a;
    }
};

// The rule under test: there is a match when camera A is either the attached camera or the one
// being transitioned from, and negateEffect turns the answer round. For "negated from A to B" the
// attached camera is B but the transition comes from A, so it matches, and the negation hides the
// sprite.
TEST_F(DisplayComponentsTest, LimitVisibilityShowsByTheCameraInUse) {
    Engine::World& world = Engine::World::Instance();
    SceneObject* cameraA = world.CreateObject("CameraA");
    SceneObject* cameraB = world.CreateObject("CameraB");
    auto* views = world.CreateObject("Views")->AddComponent<CameraViewsDouble>();
    // Installed before the first LimitVisibility is added, so that every frame run in this test
    // sees the double's cameras. The last line of the test takes it out again.
    Tavo::KickStarter::SetMainCamera(views);
    struct Case {
        const char* name;
        bool negate;
        SceneObject* attached;
        SceneObject* from;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"through A", false, cameraA, nullptr, true},
        {"through B", false, cameraB, nullptr, false},
        {"from A to B", false, cameraB, cameraA, true},
        {"negated through A", true, cameraA, nullptr, false},
        {"negated from A to B", true, cameraB, cameraA, false},
        {"negated through B", true, cameraB, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        views->attached = c.attached;
        views->from = c.from;
        SceneObject* object = Sprite("Limited");
        // The renderer starts in the opposite state to the expected one, so a case passes only if
        // the component really switched it. "through A" starts hidden and must end shown; "through
        // B" starts shown and must end hidden.
        object->GetComponent<Engine::SpriteRenderer>()->SetEnabled(!c.shown);
        auto* limit = object->AddComponent<Tavo::LimitVisibility>();
        limit->negateEffect = c.negate;
        // The single-camera field is filled after AddComponent but before any frame has run, which
        // is early enough because Start reads it in the first frame. The size check below confirms
        // that the camera was moved over exactly once.
        limit->limitToCamera = cameraA;
        RunFrames(1);  // the first frame: Start moves the one camera into the list and applies it
        EXPECT_EQ(Shown(object), c.shown);
        EXPECT_EQ(limit->limitToCameras.size(), 1u);
        // Removed at once, so the next case starts with a new object whose Start has not yet run
        // and no earlier sprite is left reacting to the changed cameras.
        world.DestroyImmediate(object);
    }

    // An empty list is never applied; a locked-off object stays hidden whatever the camera.
    views->attached = cameraA;
    SceneObject* unlimited = Sprite("Unlimited");
    unlimited->AddComponent<Tavo::LimitVisibility>();
    unlimited->GetComponent<Engine::SpriteRenderer>()->SetEnabled(false);
    RunFrames(2);
    EXPECT_FALSE(Shown(unlimited));
    SceneObject* locked = Sprite("Locked");
    auto* lock = locked->AddComponent<Tavo::LimitVisibility>();
    // Here the list is filled directly, without going through limitToCamera. The sprite is shown
    // first, which makes the later hiding attributable to isLockedOff alone, as the camera stays
    // the same between the two checks.
    lock->limitToCameras.emplace_back(cameraA);
    RunFrames(1);
    EXPECT_TRUE(Shown(locked));
    lock->isLockedOff = true;
    RunFrames(1);
    EXPECT_FALSE(Shown(locked));
    // With camera B attached and the effect negated, the camera rule alone would show the sprite,
    // as in "negated through B" above. Staying hidden therefore proves that the lock outranks the
    // rule.
    views->attached = cameraB;
    lock->negateEffect = true;
    RunFrames(1);
    EXPECT_FALSE(Shown(locked));
    Tavo::KickStarter::SetMainCamera(nullptr);
}

TEST_F(DisplayComponentsTest, SpriteFadesTakeTheirTimeAndShowOnlyAlphasFrom0To1) {
    // A hidden sprite faded in is shown at 0 and reaches 1 after the fade's time.
    SceneObject* hidden = Sprite("Hidden");
    hidden->GetComponent<Engine::SpriteRenderer>()->SetEnabled(false);
    auto* fader = hidden->AddComponent<Tavo::SpriteFader>();
    // No frame runs between this call and the two checks after it, so Fade itself has to enable
    // the renderer and set the starting alpha. Leaving that to the next update would let the
    // sprite stay hidden or flash at its old alpha.
    fader->Fade(Tavo::FadeType::fadeIn, 2.0f);
    EXPECT_TRUE(Shown(hidden));
    EXPECT_FLOAT_EQ(Alpha(hidden), 0.0f);
    // Sixty frames are one second, half of the two-second fade, hence about 0.5; the tolerance of
    // 0.05 allows for six frames either way. The 66 frames that follow bring the total to 126,
    // just past the 120 the fade needs, so the end value can be compared exactly.
    RunFrames(60);
    EXPECT_NEAR(Alpha(hidden), 0.5f, 0.05f);
    RunFrames(66);
    EXPECT_FLOAT_EQ(Alpha(hidden), 1.0f);
    EXPECT_FALSE(fader->isFading);

    // A fade of 0 seconds is at its end at once.
    fader->Fade(Tavo::FadeType::fadeOut, 0.0f);
    EXPECT_FLOAT_EQ(Alpha(hidden), 0.0f);

    // Fades that start part-way: the alpha on screen never leaves 0..1 and ends where it should.
    for (const Tavo::FadeType type : {Tavo::FadeType::fadeIn, Tavo::FadeType::fadeOut}) {
        SCOPED_TRACE(type == Tavo::FadeType::fadeIn ? "in from 0.5" : "out from 0.5");
        fader->Fade(type, 1.0f, 0.5f);
        // Sampling starts before the first frame, so the alpha that Fade sets by itself is held to
        // the same limits as the later ones.
        float lowest = Alpha(hidden);
        float highest = lowest;
        // A full one-second fade takes 60 frames; 150 keep watching well after the end, where a
        // fade that ran on would leave the range or drift from its final value.
        for (int frame = 0; frame < 150; ++frame) {
            RunFrames(1);
            lowest = std::min(lowest, Alpha(hidden));
            highest = std::max(highest, Alpha(hidden));
        }
        EXPECT_GE(lowest, 0.0f);
        EXPECT_LE(highest, 1.0f);
        EXPECT_FLOAT_EQ(Alpha(hidden), type == Tavo::FadeType::fadeIn ? 1.0f : 0.0f);
    }

    // With affectChildren every sprite beneath fades too.
    SceneObject* parent = Sprite("Parent");
    // The child gets a renderer but no fader of its own, so its alpha can only change through the
    // parent's. Forty frames cover the 30 that half a second takes.
    SceneObject* child = Engine::World::Instance().CreateObject("Child", nullptr, parent);
    child->AddComponent<Engine::SpriteRenderer>();
    auto* group = parent->AddComponent<Tavo::SpriteFader>();
    group->affectChildren = true;
    group->Fade(Tavo::FadeType::fadeOut, 0.5f);
    RunFrames(40);
    EXPECT_FLOAT_EQ(Alpha(child), 0.0f);
}

class TintMapTest : public DisplayComponentsTest {
protected:
    // A 2 x 1 map over x -2..2, y -1..1: red on the left, blue on the right.
    Tavo::TintMap& MakeMap() {
        // Two pixels across a box four units wide give each pixel two units: red covers x -2..0
        // and blue 0..2. The tests read at x -1.9 and 1.9, close to the outer edges and far from
        // the border between the colours.
        texture_ = std::make_unique<Engine::Texture>(2, 1);
        texture_->SetPixel(0, 0, Engine::Color::Red());
        texture_->SetPixel(1, 0, Engine::Color::Blue());
        SceneObject* plane = Engine::World::Instance().CreateObject("Map");
        plane->AddComponent<Engine::SpriteRenderer>();
        auto* box = plane->AddComponent<Engine::BoxCollider2D>();
        box->SetSize({4, 2});
        auto* map = plane->AddComponent<Tavo::TintMap>();
        map->AssignTexture(texture_.get());
        return *map;
    }
    // The fixture owns the texture because AssignTexture is handed a bare pointer. MakeMap is
    // meant to be called once per test, as a second call would destroy the texture given to the
    // first map.
    std::unique_ptr<Engine::Texture> texture_;
};

TEST_F(TintMapTest, ColoursComeFromThePixelUnderThePositionBlendedByIntensity) {
    Tavo::TintMap& map = MakeMap();
    // A modifier of 1 in every channel keeps it out of the sums, so the expected colours follow
    // from the pixel and the intensity alone.
    map.colorModifier = {1, 1, 1, 1};
    struct Case {
        const char* name;
        Engine::Vector2 at;
        float intensity;
        Engine::Color expected;
    };
    // Intensity moves the result from white towards the pixel. For red at 0.5, green is 1 + (0 -
    // 1) * 0.5 = 0.5 and red stays 1. A point off the map gives plain white even at full
    // intensity. The alpha is in each case the 0.5 passed by the caller, not the pixel's own.
    const std::vector<Case> cases = {
        {"intensity 0 is white", {-1.5f, 0}, 0.0f, {1, 1, 1, 0.5f}},
        {"full on the left", {-1.9f, 0}, 1.0f, {1, 0, 0, 0.5f}},
        {"full on the right", {1.9f, 0}, 1.0f, {0, 0, 1, 0.5f}},
        {"half on the left", {-1.9f, 0}, 0.5f, {1, 0.5f, 0.5f, 0.5f}},
        {"outside the map", {5, 5}, 1.0f, {1, 1, 1, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Engine::Color got = map.GetColorData(c.at, c.intensity, 0.5f);
        // The colour channels are sampled and blended, so they get a small tolerance; alpha is
        // only passed through and must match exactly.
        EXPECT_NEAR(got.r, c.expected.r, 0.02f);
        EXPECT_NEAR(got.g, c.expected.g, 0.02f);
        EXPECT_NEAR(got.b, c.expected.b, 0.02f);
        EXPECT_FLOAT_EQ(got.a, c.expected.a);
    }
    // The plane itself is not drawn.
    EXPECT_FALSE(map.GetSceneObject().GetComponent<Engine::SpriteRenderer>()->IsEnabled());
}

TEST_F(TintMapTest, AFollowerTakesTheMapsColourAndChangesIntensityOverTime) {
    Tavo::TintMap& map = MakeMap();
    SceneObject* follower = Sprite("Follower");
    follower->GetTransform().SetPosition({-1.9f, 0, 0});
    auto* follow = follower->AddComponent<Tavo::FollowTintMap>();
    follow->useDefaultTintMap = false;
    follow->tintMap = &map.GetSceneObject();
    // Called once both fields are set, so that the map is chosen again from them instead of from
    // the default settings the component was added with.
    follow->ResetTintMap();
    RunFrames(1);
    // Green is the telling channel: it is 1 in white and 0 in the red pixel, so a value near 0
    // shows that the map's colour reached the sprite at full intensity.
    EXPECT_NEAR(follower->GetComponent<Engine::SpriteRenderer>()->GetColor().g, 0.0f, 0.02f);

    // The change runs evenly from the present 1 to 0.5 over two seconds. After 60 frames half of
    // it is done: 1 + (0.5 - 1) * 0.5 = 0.75. After 130 frames it is over, and the 30 extra frames
    // check that the value holds and that fadeTime has gone back to 0.
    follow->SetIntensity(0.5f, 2.0f);
    RunFrames(60);
    EXPECT_NEAR(follow->intensity, 0.75f, 0.02f);
    RunFrames(70);
    EXPECT_FLOAT_EQ(follow->intensity, 0.5f);
    RunFrames(30);
    EXPECT_FLOAT_EQ(follow->intensity, 0.5f);
    EXPECT_FLOAT_EQ(follow->fadeTime, 0.0f);

    // Saved and loaded back: the target intensity, and the explicit map found again.
    const Tavo::TintFollowRecord record = follow->SaveData();
    EXPECT_FALSE(record.useDefaultTintMap);
    EXPECT_FLOAT_EQ(record.tintIntensity, 0.5f);
    // Moves the live intensity away from the saved 0.5, with a time of 0 so that it happens at
    // once. Without this step the check after LoadData would pass even if nothing had been loaded.
    follow->SetIntensity(1.0f, 0.0f);
    follow->LoadData(record);
    EXPECT_FLOAT_EQ(follow->intensity, 0.5f);
    EXPECT_EQ(follow->actualTintMap(), &map);
}

TEST_F(DisplayComponentsTest, AFollowerOfTheDefaultMapInASceneWithoutOneSaysSoAndStaysWhite) {
    // The message is looked for in the log, so the minimum level is set to Info for this test. The
    // earlier level is kept and put back in the last line, as it is shared by all code that logs.
    const Engine::LogLevel previous = Engine::Log::MinimumLevel();
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Info);
    Engine::ScopedLogCapture log;
    SceneObject* follower = Sprite("Lonely");
    // A grey with its own alpha tells the two halves of the result apart: red must go from 0.3 to
    // 1, the white used when no map is found, while the sprite's alpha of 0.7 must survive.
    follower->GetComponent<Engine::SpriteRenderer>()->SetColor({0.3f, 0.3f, 0.3f, 0.7f});
    follower->AddComponent<Tavo::FollowTintMap>();
    RunFrames(2);
    EXPECT_TRUE(log.Contains("Lonely cannot find Tint Map to follow!"));
    const Engine::Color color = follower->GetComponent<Engine::SpriteRenderer>()->GetColor();
    EXPECT_FLOAT_EQ(color.r, 1.0f);
    EXPECT_FLOAT_EQ(color.a, 0.7f);

    // In the loading scene a follower wakes without choosing a map or touching its colours.
    Tavo::SettingsManager* settings = Tavo::KickStarter::settingsManager();
    // Naming the active scene as the loading scene makes the current scene count as one without
    // opening another. The settings have to be in place before the follower is added, because it
    // decides this when it wakes.
    settings->useLoadingScreen = true;
    settings->loadingSceneIs = Tavo::ChooseSceneBy::Name;
    settings->loadingSceneName = Engine::World::Instance().GetActiveScene()->GetName();
    SceneObject* loading = Sprite("Loading");
    loading->GetComponent<Engine::SpriteRenderer>()->SetColor({0.3f, 0.3f, 0.3f, 0.7f});
    loading->AddComponent<Tavo::FollowTintMap>();
    RunFrames(2);
    settings->useLoadingScreen = false;
    // The message begins with the object's name, so the one already captured for "Lonely" cannot
    // be mistaken for one from this follower.
    EXPECT_FALSE(log.Contains("Loading cannot find Tint Map to follow!"));
    EXPECT_FLOAT_EQ(loading->GetComponent<Engine::SpriteRenderer>()->GetColor().r, 0.3f);
    Engine::Log::SetMinimumLevel(previous);
}

TEST_F(DisplayComponentsTest, ArrowPromptsFadeInTakeATapAndRunTheArrowsList) {
    Engine::World& world = Engine::World::Instance();
    SceneObject* listObject = world.CreateObject("GoLeft");
    auto* goLeft = listObject->AddComponent<Tavo::Cutscene>();
    goLeft->actionListType = Tavo::ActionListType::RunInBackground;
    auto* prompt = world.CreateObject("Arrows")->AddComponent<Tavo::ArrowPrompt>();

    prompt->TurnOn();  // no arrow present: nothing happens
    EXPECT_FALSE(prompt->IsActiveArrows());

    prompt->leftArrow.isPresent = true;
    prompt->leftArrow.linkedCutscene = goLeft;
    // The arrows count as active as soon as the fade in begins, but isOn only becomes true once
    // alpha has reached 1. Code that waits for a usable prompt has to look at isOn.
    prompt->TurnOn();
    EXPECT_TRUE(prompt->IsActiveArrows());
    EXPECT_FALSE(prompt->isOn);
    RunFrames(30);  // 20 physics steps of 0.05
    EXPECT_TRUE(prompt->isOn);
    EXPECT_FLOAT_EQ(prompt->alpha, 1.0f);

    // A tap on the right arrow's place does nothing (no right arrow); on the left arrow chooses it.
    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());
    // Taps are given in screen pixels, here as fractions of the screen so that they hold at any
    // resolution. The miss comes first because a hit ends the prompt and would leave nothing to
    // test it on.
    EXPECT_FALSE(prompt->ProcessClick(width * 0.9f, height * 0.5f));
    EXPECT_TRUE(prompt->ProcessClick(width * 0.1f, height * 0.5f));
    EXPECT_FALSE(prompt->isOn);
    EXPECT_EQ(prompt->directionToAnimate, Tavo::Tavo_Direction::Left);
    // Choosing an arrow clears isOn at once, but alpha still needs physics steps to run down to 0.
    // Meanwhile the chosen arrow grows, which is why arrowSize ends above its normal size.
    RunFrames(40);
    EXPECT_FLOAT_EQ(prompt->alpha, 0.0f);
    EXPECT_GT(prompt->arrowSize, Tavo::ArrowPrompt::kArrowSize);

    // Direction input: the left arrow by a push beyond the threshold.
    prompt->TurnOn();
    RunFrames(30);
    // The third argument is the threshold. A push of 0.5 to the left is short of 0.95 and is
    // refused, leaving the prompt on; a full push of 1.0 passes it and picks the left arrow.
    EXPECT_FALSE(prompt->ProcessDirectionInput(-0.5f, 0, 0.95f));
    EXPECT_TRUE(prompt->ProcessDirectionInput(-1.0f, 0, 0.95f));
}

TEST_F(DisplayComponentsTest, SwitchesTurnTheirLightAndEmitterOnAndOff) {
    Engine::World& world = Engine::World::Instance();
    SceneObject* lamp = world.CreateObject("Lamp");
    auto* light = lamp->AddComponent<Tavo::Light2D>();
    auto* lightSwitch = lamp->AddComponent<Tavo::LightSwitch>();
    // No frame has run yet, so the switch applies its starting state to the light as soon as it is
    // added, and the light has to be on the object before it.
    EXPECT_FALSE(light->IsEnabled()) << "enableOnStart is off";
    // Sent by method name, the way a caller that does not know the component's type would do it.
    // The result counts the receivers: the LightSwitch is the only one on the lamp.
    EXPECT_EQ(lamp->SendMessage("TurnOn"), 1);
    EXPECT_TRUE(light->IsEnabled());
    lightSwitch->TurnOff();
    EXPECT_FALSE(light->IsEnabled());

    SceneObject* smoke = world.CreateObject("Smoke");
    auto* emitter = smoke->AddComponent<Tavo::ParticleEmitter2D>();
    emitter->maxParticles = 12;
    auto* particles = smoke->AddComponent<Tavo::ParticleSwitch>();
    particles->TurnOn();
    EXPECT_TRUE(emitter->IsPlaying());
    particles->Pause();
    EXPECT_TRUE(emitter->IsPaused());
    particles->TurnOff();
    EXPECT_FALSE(emitter->IsPlaying());
    // Interact emits a burst even though the emitter has just been turned off. No frame has run
    // since TurnOn, so the 12 particles, as many as maxParticles, come from this call and not from
    // normal playing.
    particles->Interact();
    EXPECT_EQ(emitter->GetParticleCount(), 12);
    RunFrames(90);  // past their lifetime
    EXPECT_EQ(emitter->GetParticleCount(), 0);

    // Without an emitter the first use warns, once.
    Engine::ScopedLogCapture log;
    auto* bare = world.CreateObject("Bare")->AddComponent<Tavo::ParticleSwitch>();
    bare->TurnOn();
    bare->Interact();
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "No Particle System attached to Particle Switch!"), 1);
}

TEST_F(DisplayComponentsTest, TheStatusWindowListsTheStateTheCamerasAndTheRunningLists) {
    Engine::World& world = Engine::World::Instance();
    auto* views = world.CreateObject("Views")->AddComponent<CameraViewsDouble>();
    Tavo::KickStarter::SetMainCamera(views);
    views->attached = world.CreateObject("WideCam");
    views->from = world.CreateObject("DoorCam");
    const std::vector<std::string> lines = Tavo::StatusBox::StatusLines();
    // Compares whole lines. Only the first lines have a fixed place in the list; the later ones
    // are searched for, so their order is left open.
    const auto has = [&lines](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Tavo status");
    EXPECT_EQ(lines[1], "Current game state: Normal");
    EXPECT_TRUE(has("Current camera: WideCam"));
    EXPECT_TRUE(has("Transitioning from: DoorCam"));
    EXPECT_TRUE(has("ActionLists running:"));
    EXPECT_FALSE(has("Conversation: ")) << "no conversation is open";

    // With profiles in use the active profile follows the game state.
    ASSERT_NE(Tavo::KickStarter::options(), nullptr);
    Tavo::KickStarter::settingsManager()->useProfiles = true;
    // The profile line takes the third place, right after the game state. The setting is switched
    // back before anything is checked, because a failing ASSERT leaves the test at once and would
    // otherwise leave profiles on.
    const std::vector<std::string> profiled = Tavo::StatusBox::StatusLines();
    Tavo::KickStarter::settingsManager()->useProfiles = false;
    ASSERT_GE(profiled.size(), 3u);
    EXPECT_EQ(profiled[2],
              "Current profile ID: " + std::to_string(Tavo::KickStarter::options()->GetActiveProfileID()));

    // The two empty handles are reported differently: a missing attached camera still gets a line,
    // reading "None", while a missing transition gets no line at all. That is why the second
    // search goes by prefix.
    views->from = {};
    views->attached = {};
    const std::vector<std::string> idle = Tavo::StatusBox::StatusLines();
    EXPECT_NE(std::find(idle.begin(), idle.end(), "Current camera: None"), idle.end());
    EXPECT_EQ(std::find_if(idle.begin(), idle.end(),
                           [](const std::string& line) { return line.starts_with("Transitioning"); }),
              idle.end());
    Tavo::KickStarter::SetMainCamera(nullptr);
}

TEST_F(DisplayComponentsTest, TheStatusWindowFollowsADragThatStartsInsideItAndStaysOnScreen) {
    Tavo::SettingsManager* settings = Tavo::KickStarter::settingsManager();
    ASSERT_NE(settings, nullptr);
    const auto previous = settings->showActiveActionLists;
    settings->showActiveActionLists = Tavo::DebugWindowDisplays::EditorAndBuild;
    auto* box = Engine::World::Instance().CreateObject("Status")->AddComponent<Tavo::StatusBox>();
    Engine::Input input;
    // Makes the local input the current one until the end of the scope, so the window reads the
    // events polled here rather than real devices.
    Engine::ScopedCurrentInput current(input);
    // One event per poll, each followed by a draw, so the window meets the press, the move and the
    // release in separate steps, as it would over real frames.
    const auto poll = [&input, box](Engine::InputEvent event) {
        const Engine::InputEvent events[] = {event};
        input.Poll(1.0f / 60.0f, events);
        box->DrawDebugWindow();
    };
    namespace Ev = Engine::InputEvents;
    // The first draw gives the window its rect; reading it before that would make every offset
    // below meaningless. Here y grows upwards, so y + height is the top edge and a drag downwards
    // lowers it.
    poll(Ev::PointerMove{{1, 1}});
    const Engine::Rect start = box->debugWindowRect;
    const float top = start.y + start.height;

    // A press outside the window moves nothing.
    poll(Ev::PointerDown{0, {start.x + 400, top - 5}});
    poll(Ev::PointerMove{{start.x + 450, top - 50}});
    poll(Ev::PointerUp{0, {start.x + 450, top - 50}});
    EXPECT_FLOAT_EQ(box->debugWindowRect.x, start.x);

    // Dragged 100 right and 40 down, the window goes with the pointer; letting go ends the drag.
    poll(Ev::PointerDown{0, {start.x + 10, top - 5}});
    poll(Ev::PointerMove{{start.x + 110, top - 45}});
    poll(Ev::PointerUp{0, {start.x + 110, top - 45}});
    poll(Ev::PointerMove{{start.x + 300, top - 200}});
    EXPECT_FLOAT_EQ(box->debugWindowRect.x, start.x + 100);
    EXPECT_FLOAT_EQ(box->debugWindowRect.y + box->debugWindowRect.height, top - 40);

    // Dragged far past the top-left corner, it stops at the screen's edge.
    const Engine::Rect moved = box->debugWindowRect;
    // Pressed near the bottom-left corner this time, still inside the window. The move asks for
    // 5000 to the left and 5000 up, so both limits apply at once: x stops at 0 and the top edge at
    // the screen's height.
    poll(Ev::PointerDown{0, {moved.x + 10, moved.y + 5}});
    poll(Ev::PointerMove{{moved.x - 5000, moved.y + 5000}});
    poll(Ev::PointerUp{0, {moved.x - 5000, moved.y + 5000}});
    EXPECT_FLOAT_EQ(box->debugWindowRect.x, 0.0f);
    EXPECT_FLOAT_EQ(box->debugWindowRect.y + box->debugWindowRect.height,
                    static_cast<float>(Engine::Screen::Height()));
    settings->showActiveActionLists = previous;
}

}  // namespace
}  // namespace TavoTest
