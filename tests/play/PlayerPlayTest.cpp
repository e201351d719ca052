// Plays the sample's room headless as a player would: a tap on the floor walks the detective there
// round the desk, a tap on the lamp walks the detective to the lamp's spot and only then switches
// the lamp off, and a tap on the floor on the way cancels the lamp.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "backends/headless/HeadlessServices.h"
#include "backends/sdl/SdlServices.h"
#include "engine/core/World.h"
#include "engine/input/InputEvents.h"
#include "engine/log/Log.h"
#include "engine/log/ScopedLogCapture.h"
#include "engine/platform/PlatformHooks.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "tavo/actions/ListKinds.h"
#include "tavo/actions/library/engine/ActionPause.h"
#include "tavo/characters/Player.h"
#include "tavo/characters/PlayerRecordShare.h"
#include "tavo/interaction/CursorManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/save/PlayerData.h"
#include "tavo/save/SaveData.h"
#include "tavo/save/SaveSystem.h"
#include "tests/app/CommandRunner.h"
#include "tests/app/ScreenshotCompare.h"
#include "tests/tavo/support/FrameworkFixture.h"

namespace {

// Screen points (pixels from the bottom-left of a 1280 x 720 screen; 100 pixels a world unit,
// the world's origin at the screen's centre).
constexpr Engine::Vector2 kPlayerPlayFloorRightOfDesk{1090, 160};  // world (4.5, -2.0)
constexpr Engine::Vector2 kPlayerPlayFloorFarLeft{200, 150};       // world (-4.4, -2.1)
constexpr Engine::Vector2 kPlayerPlayLamp{930, 280};
constexpr Engine::Vector2 kPlayerPlayAboveFloor{300, 300};  // world (-3.4, -0.6): the wall
const Engine::Vector3 kPlayerPlayLampSpot{3.6f, -1.9f, 0.0f};
constexpr const char* kPlayerPlayLampLine = "The lamp clicks off.";

class PlayerPlayTest : public TavoTest::FrameworkFixture {
protected:
    void SetUp() override {
        GetRuntime().InstallPlatform(headless_);
        previousLevel_ = Engine::Log::MinimumLevel();
        Engine::Log::SetMinimumLevel(Engine::LogLevel::Info);
        ASSERT_TRUE(OpenContent("../../content/sample"));
        ASSERT_TRUE(OpenScene("Room"));
        // The room's case-notes list saves and loads a game as the room opens; a load starts the
        // scene afresh, so the taps come after it.
        for (int frame = 0; frame < 600 && !log.Contains("Loaded slot 1."); ++frame)
            RunFrames(1);
        ASSERT_TRUE(log.Contains("Loaded slot 1."));
        RunFrames(5);
        log.Clear();
        detective = Tavo::KickStarter::player<Tavo::Player>();
        ASSERT_NE(detective, nullptr);
    }
    void TearDown() override {
        GetRuntime().UninstallPlatform(headless_);
        Engine::Screen::Reset();
        Engine::Log::SetMinimumLevel(previousLevel_);
    }

    void Tap(Engine::Vector2 point) {
        const std::vector<Engine::InputEvent> down{Engine::InputEvents::TouchDown{0, point}};
        GetRuntime().QueueInput(down);
        RunFrames(1);
        const std::vector<Engine::InputEvent> up{Engine::InputEvents::TouchUp{0, point}};
        GetRuntime().QueueInput(up);
        RunFrames(1);
    }
    // Runs frames until the detective stands still (at most 20 s), noting whether it ever stood
    // inside the desk's footprint (the walk may cut the footprint's corners by the arrival radius).
    void WalkUntilStill() {
        for (int frame = 0; frame < 60 * 20 && detective->IsMovingAlongPath(); ++frame) {
            RunFrames(1);
            const Engine::Vector3 at = Position();
            if (at.x > 1.9f && at.x < 3.1f && at.y > -2.0f && at.y < -1.7f)
                walkedThroughDesk = true;
        }
        RunFrames(10);
    }
    // Starts a list that blocks gameplay for `seconds`.
    void StartCutscene(float seconds) {
        Engine::SceneObject* object = Engine::World::Instance().CreateObject("PlayerPlayCutscene");
        auto* list = object->AddComponent<Tavo::Cutscene>();
        auto pause = std::make_shared<Tavo::ActionPause>();
        pause->timeToPause = seconds;
        list->actions.push_back(pause);
        list->Interact();
        RunFrames(2);
    }
    Engine::Vector3 Position() const { return detective->GetTransform().GetPosition(); }
    static float FlatDistance(Engine::Vector3 a, Engine::Vector3 b) {
        return Engine::Vector2{a.x - b.x, a.y - b.y}.Magnitude();
    }

    Engine::HeadlessServices headless_{nullptr, {}};
    Engine::LogLevel previousLevel_ = Engine::LogLevel::Warning;
    Engine::ScopedLogCapture log;
    Tavo::Player* detective = nullptr;
    bool walkedThroughDesk = false;
};

TEST_F(PlayerPlayTest, ATapOnTheFloorWalksTheDetectiveThereRoundTheDesk) {
    const Engine::Vector3 start = Position();
    EXPECT_LT(FlatDistance(start, {-2.5f, -2.0f, 0.0f}), 0.05f);  // the room's entry
    Tap(kPlayerPlayFloorRightOfDesk);
    EXPECT_TRUE(detective->IsMovingAlongPath());
    WalkUntilStill();
    EXPECT_LT(FlatDistance(Position(), {4.5f, -2.0f, 0.0f}), 0.35f) << Position().x << ", " << Position().y;
    EXPECT_FALSE(walkedThroughDesk);

    // A tap on the wall above the floor walks to the nearest floor below it.
    Tap(kPlayerPlayAboveFloor);
    WalkUntilStill();
    EXPECT_NEAR(Position().x, -3.4f, 0.35f);
    EXPECT_GT(Position().y, -1.75f);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
}

TEST_F(PlayerPlayTest, TapsOnAndAroundTheFloor) {
    struct TapToWalkCase {
        const char* what;
        std::vector<Engine::Vector2> taps;  // a second tap right after the first is a double tap
        bool cutscene;
        bool moves;
        Engine::Vector3 end;  // where the detective stops (when it moves)
        bool runs;
    };
    const TapToWalkCase cases[] = {
        {"on the floor", {{1090, 160}}, false, true, {4.5f, -2.0f, 0}, false},
        // The desk's hole around (1.8, -2.0): the first walkable probe lies just left of it.
        {"in the desk's hole", {{820, 160}}, false, true, {1.72f, -2.0f, 0}, false},
        // 70 pixels above the floor: within the click range (0.5 of the screen height).
        {"on the wall just above the floor", {{300, 300}}, false, true, {-3.4f, -1.3f, 0}, false},
        // 470 pixels above the floor: beyond it.
        {"high on the wall", {{640, 700}}, false, false, {}, false},
        {"twice on the far floor", {{1090, 160}, {1090, 160}}, false, true, {4.5f, -2.0f, 0}, true},
        {"on the floor during a cutscene", {{1090, 160}}, true, false, {}, false},
    };
    const Engine::Vector3 start = Position();
    for (const TapToWalkCase& tapCase : cases) {
        SCOPED_TRACE(tapCase.what);
        detective->EndPathAndHalt();
        detective->Teleport(start);
        RunFrames(20);  // past the double-tap window of the previous case
        if (tapCase.cutscene)
            StartCutscene(1.0f);
        for (Engine::Vector2 tap : tapCase.taps) {
            Tap(tap);
            RunFrames(3);
        }
        EXPECT_EQ(detective->IsMovingAlongPath(), tapCase.moves);
        EXPECT_EQ(detective->IsRunning(), tapCase.runs);
        WalkUntilStill();
        RunFrames(60);
        if (tapCase.moves)
            EXPECT_LT(FlatDistance(Position(), tapCase.end), 0.35f) << Position().x << ", " << Position().y;
        else
            EXPECT_LT(FlatDistance(Position(), start), 0.01f) << Position().x << ", " << Position().y;
        EXPECT_FALSE(walkedThroughDesk);
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
}

TEST_F(PlayerPlayTest, OtherMovementMethodsMoveTheDetectiveByKeysAndHeldFingers) {
    Tavo::SettingsManager* settings = Tavo::KickStarter::settingsManager();
    ASSERT_NE(settings, nullptr);
    const Tavo::MovementMethod authored = settings->movementMethod;
    const Engine::Vector3 start = Position();
    auto hold = [this](const Engine::InputEvent& down, const Engine::InputEvent& up, int frames) {
        GetRuntime().QueueInput(std::vector<Engine::InputEvent>{down});
        RunFrames(frames);
        GetRuntime().QueueInput(std::vector<Engine::InputEvent>{up});
        RunFrames(30);  // slows to a stop
    };
    const Engine::InputEvent rightDown = Engine::InputEvents::KeyDown{Engine::Key::Right};
    const Engine::InputEvent rightUp = Engine::InputEvents::KeyUp{Engine::Key::Right};

    // Direct: the right key walks right while held, and the player stops after.
    settings->movementMethod = Tavo::MovementMethod::Direct;
    settings->inputMethod = Tavo::InputMethod::MouseAndKeyboard;
    hold(rightDown, rightUp, 40);
    const Engine::Vector3 afterRight = Position();
    EXPECT_GT(afterRight.x, start.x + 0.5f);
    EXPECT_NEAR(afterRight.y, start.y, 0.05f);
    EXPECT_FALSE(detective->IsMovingAlongPath());
    // The right lock blocks moving right.
    detective->rightMovementLocked = true;
    hold(rightDown, rightUp, 40);
    EXPECT_NEAR(Position().x, afterRight.x, 0.01f);
    detective->rightMovementLocked = false;

    // Straight to cursor: a finger held on the floor walks the detective towards it.
    settings->movementMethod = Tavo::MovementMethod::StraightToCursor;
    settings->inputMethod = Tavo::InputMethod::TouchScreen;
    const Engine::Vector3 before = Position();
    hold(Engine::InputEvents::TouchDown{0, {200, 150}}, Engine::InputEvents::TouchUp{0, {200, 150}}, 90);
    EXPECT_LT(Position().x, before.x - 0.5f);
    EXPECT_FALSE(detective->IsMovingAlongPath());  // let go, it stops where it is
    settings->movementMethod = authored;
}

TEST_F(PlayerPlayTest, DraggingTheDetectiveWalksItTheDragsWayAlongItsDragLine) {
    Tavo::SettingsManager* settings = Tavo::KickStarter::settingsManager();
    ASSERT_NE(settings, nullptr);
    const Tavo::MovementMethod authored = settings->movementMethod;
    settings->movementMethod = Tavo::MovementMethod::Drag;
    settings->drawDragLine = true;
    const Engine::Vector3 start = Position();
    const Engine::Vector2 startPoint{400, 150};
    GetRuntime().QueueInput(std::vector<Engine::InputEvent>{Engine::InputEvents::TouchDown{0, startPoint}});
    RunFrames(2);
    auto lines = [this] {
        int count = 0;
        for (const Engine::DrawItem* item : GetRuntime().Render().GetDrawList().OverlayInDrawOrder())
            count += std::holds_alternative<Engine::DrawLine>(item->shape) ? 1 : 0;
        return count;
    };
    for (int step = 1; step <= 40; ++step) {
        GetRuntime().QueueInput(std::vector<Engine::InputEvent>{Engine::InputEvents::TouchMove{
            0, {startPoint.x + 8.0f * static_cast<float>(step), startPoint.y}}});
        RunFrames(1);
    }
    EXPECT_GT(Position().x, start.x + 0.3f);  // dragged right: walks right
    EXPECT_EQ(lines(), 1);
    GetRuntime().QueueInput(std::vector<Engine::InputEvent>{Engine::InputEvents::TouchUp{0, {720, 150}}});
    RunFrames(30);
    EXPECT_FALSE(detective->IsMovingAlongPath());
    EXPECT_EQ(lines(), 0);
    settings->movementMethod = authored;
    settings->drawDragLine = false;
}

TEST_F(PlayerPlayTest, WithAMouseTheCursorsPictureFollowsThePointerAndOnTouchThereIsNone) {
    Tavo::SettingsManager* settings = Tavo::KickStarter::settingsManager();
    auto* cursors = Tavo::KickStarter::cursorManager<Tavo::CursorManager>();
    Engine::SceneObject* lamp = Engine::World::Instance().FindByPath("Lamp");
    ASSERT_TRUE(settings && cursors && lamp);
    Engine::Texture* picture = lamp->GetComponent<Engine::SpriteRenderer>()->GetSprite()->texture.Get();
    ASSERT_NE(picture, nullptr);
    cursors->pointerIcon.Set(picture);
    auto pictureCentre = [this, picture]() -> std::optional<Engine::Vector2> {
        for (const Engine::DrawItem* item : GetRuntime().Render().GetDrawList().OverlayInDrawOrder()) {
            const auto* quad = std::get_if<Engine::DrawQuad>(&item->shape);
            if (quad && quad->texture == picture)
                return (quad->corners[0] + quad->corners[2]) / 2.0f;
        }
        return std::nullopt;
    };
    settings->inputMethod = Tavo::InputMethod::MouseAndKeyboard;
    GetRuntime().QueueInput(std::vector<Engine::InputEvent>{Engine::InputEvents::PointerMove{{640, 400}}});
    RunFrames(2);
    const std::optional<Engine::Vector2> centre = pictureCentre();
    ASSERT_TRUE(centre.has_value());
    EXPECT_NEAR(centre->x, 640.0f, 0.5f);
    EXPECT_NEAR(centre->y, 400.0f, 0.5f);
    settings->inputMethod = Tavo::InputMethod::TouchScreen;
    RunFrames(1);
    EXPECT_FALSE(pictureCentre().has_value());
    cursors->pointerIcon.Set(nullptr);
}

TEST_F(PlayerPlayTest, TheEndCutsceneKeySkipsACutscene) {
    StartCutscene(30.0f);
    ASSERT_EQ(Tavo::KickStarter::stateHandler()->gameState(), Tavo::GameState::Cutscene);
    const std::vector<Engine::InputEvent> down{Engine::InputEvents::KeyDown{Engine::Key::Backspace}};
    GetRuntime().QueueInput(down);
    RunFrames(1);
    const std::vector<Engine::InputEvent> up{Engine::InputEvents::KeyUp{Engine::Key::Backspace}};
    GetRuntime().QueueInput(up);
    RunFrames(3);
    EXPECT_EQ(Tavo::KickStarter::stateHandler()->gameState(), Tavo::GameState::Normal);
    // Then taps walk again.
    Tap(kPlayerPlayFloorRightOfDesk);
    EXPECT_TRUE(detective->IsMovingAlongPath());
}

TEST_F(PlayerPlayTest, TheDetectivesRecordComesBackThroughTheSaveShare) {
    auto* saveSystem = Tavo::KickStarter::saveSystem<Tavo::SaveSystem>();
    ASSERT_NE(saveSystem, nullptr);
    Tap(kPlayerPlayFloorRightOfDesk);
    RunFrames(30);  // on the way
    detective->upMovementLocked = true;
    detective->runningLocked = Tavo::PlayerMoveLock::AlwaysRun;
    const Engine::Vector3 saved = Position();
    const std::string savedDirection = detective->spriteDirection;

    Tavo::SaveData data;
    Tavo::PlayerData record;
    Tavo::PlayerRecordShare share(*detective);
    share.Save(data, record);
    EXPECT_EQ(record.playerID, detective->GetID());
    EXPECT_FLOAT_EQ(record.playerLocX, saved.x);
    EXPECT_FALSE(record.playerPathData.empty());  // the walk under way

    detective->EndPathAndHalt();
    detective->Teleport({-5, -3, 0});
    detective->upMovementLocked = false;
    detective->runningLocked = Tavo::PlayerMoveLock::Free;
    share.Load(data, &record, Tavo::SelectiveLoad());
    EXPECT_LT(FlatDistance(Position(), saved), 0.001f);
    EXPECT_TRUE(detective->upMovementLocked);
    EXPECT_EQ(detective->runningLocked, Tavo::PlayerMoveLock::AlwaysRun);
    EXPECT_EQ(detective->spriteDirection, savedDirection);
    // The walk goes on from where it was saved.
    EXPECT_TRUE(detective->IsMovingAlongPath());
    WalkUntilStill();
    EXPECT_LT(FlatDistance(Position(), {4.5f, -2.0f, 0.0f}), 0.35f);

    // A save that skips the player leaves it where it is; no record, likewise.
    Tavo::SelectiveLoad withoutPlayer;
    withoutPlayer.loadPlayer = false;
    const Engine::Vector3 here = Position();
    share.Load(data, &record, withoutPlayer);
    share.Load(data, nullptr, Tavo::SelectiveLoad());
    EXPECT_LT(FlatDistance(Position(), here), 0.001f);

    // A corrupted position puts the detective at the origin, never at a place that is not a number.
    record.playerLocX = std::numeric_limits<float>::quiet_NaN();
    share.Load(data, &record, Tavo::SelectiveLoad());
    EXPECT_EQ(Position().x, 0.0f);
}

TEST_F(PlayerPlayTest, BackFromTheHallTheDetectiveStandsAtTheHallDoor) {
    Tap({1040, 360});  // the door
    auto activeScene = [] {
        const Engine::Scene* scene = Engine::World::Instance().GetActiveScene();
        return scene ? scene->GetName() : std::string();
    };
    for (int frame = 0; frame < 600 && activeScene() != "Hall"; ++frame)
        RunFrames(1);
    ASSERT_EQ(activeScene(), "Hall");
    EXPECT_EQ(Tavo::KickStarter::player<Tavo::Player>(), nullptr);
    RunFrames(10);
    Tap({160, 80});  // the hall's way back
    for (int frame = 0; frame < 600 && activeScene() != "Room"; ++frame)
        RunFrames(1);
    ASSERT_EQ(activeScene(), "Room");
    RunFrames(3);
    detective = Tavo::KickStarter::player<Tavo::Player>();
    ASSERT_NE(detective, nullptr);
    EXPECT_LT(FlatDistance(Position(), {3.5f, -1.5f, 0.0f}), 0.01f) << Position().x << ", " << Position().y;
}

TEST_F(PlayerPlayTest, ASaveMadeInTheRoomLoadsBackFromTheHallWithTheDetectiveWhereItStood) {
    auto activeScene = [] {
        const Engine::Scene* scene = Engine::World::Instance().GetActiveScene();
        return scene ? scene->GetName() : std::string();
    };
    Tap(kPlayerPlayFloorRightOfDesk);
    WalkUntilStill();
    const Engine::Vector3 saved = Position();
    auto* saveSystem = Tavo::KickStarter::saveSystem<Tavo::SaveSystem>();
    ASSERT_NE(saveSystem, nullptr);
    saveSystem->SaveGame(2);
    for (int frame = 0; frame < 120 && saveSystem->IsSaving(); ++frame)
        RunFrames(1);
    saveSystem->FinishPendingSave();
    ASSERT_TRUE(log.Contains("File written: "));

    Tap({1040, 360});  // the door
    for (int frame = 0; frame < 600 && activeScene() != "Hall"; ++frame)
        RunFrames(1);
    ASSERT_EQ(activeScene(), "Hall");
    RunFrames(10);  // the hall has started
    saveSystem = Tavo::KickStarter::saveSystem<Tavo::SaveSystem>();
    saveSystem->LoadGame(2);
    for (int frame = 0; frame < 600 && activeScene() != "Room"; ++frame)
        RunFrames(1);
    ASSERT_EQ(activeScene(), "Room");
    RunFrames(5);
    detective = Tavo::KickStarter::player<Tavo::Player>();
    ASSERT_NE(detective, nullptr);
    EXPECT_LT(FlatDistance(Position(), saved), 0.01f) << Position().x << ", " << Position().y;
}

TEST_F(PlayerPlayTest, ATapOnTheLampWalksToItsSpotAndThenSwitchesItOff) {
    Tap(kPlayerPlayLamp);
    RunFrames(10);
    EXPECT_FALSE(log.Contains(kPlayerPlayLampLine));  // still on the way
    EXPECT_TRUE(detective->IsMovingAlongPath());
    WalkUntilStill();
    EXPECT_TRUE(log.Contains(kPlayerPlayLampLine));
    EXPECT_LT(FlatDistance(Position(), kPlayerPlayLampSpot), 0.35f) << Position().x << ", " << Position().y;
    EXPECT_FALSE(walkedThroughDesk);
}

TEST_F(PlayerPlayTest, AnotherTapOnTheWayCancelsTheLamp) {
    const Engine::Vector3 start = Position();
    // Soon after the lamp's tap the floor's tap is the second of a double tap.
    for (const int framesBetween : {20, 3}) {
        SCOPED_TRACE(framesBetween);
        detective->EndPathAndHalt();
        detective->Teleport(start);
        RunFrames(20);
        Tap(kPlayerPlayLamp);
        RunFrames(framesBetween);
        Tap(kPlayerPlayFloorFarLeft);
        WalkUntilStill();
        RunFrames(60);
        EXPECT_FALSE(log.Contains(kPlayerPlayLampLine));
        EXPECT_LT(FlatDistance(Position(), {-4.4f, -2.1f, 0.0f}), 0.35f)
            << Position().x << ", " << Position().y;
    }
}

}  // namespace

namespace {

TEST(PlayerPlayReplay, TheFloorAndLampTapsReplayToTheSamePicture) {
    // Screenshots are read back with the desktop's picture codec.
    Engine::SdlServices desktop;
    Engine::ScopedPlatformHooks hooks{desktop};
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const std::string stem = "player-walk-" + std::to_string(::getpid());
    const std::filesystem::path first = folder / (stem + "-1.png");
    const std::filesystem::path second = folder / (stem + "-2.png");
    auto play = [](const std::filesystem::path& shot) {
        return App::Testing::RunCommand(std::string(TAVO_PLAY_BINARY) +
                                        " --headless --scene Room --frames 720 --replay "
                                        "tests/fixtures/replays/room_walk.replay --screenshot " +
                                        shot.string());
    };
    const App::Testing::CommandResult run = play(first);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("The lamp clicks off."), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[Warning]"), std::string::npos) << run.output;
    ASSERT_EQ(play(second).exitCode, 0);
    const Engine::Image a = App::Testing::ReadScreenshot(first);
    const Engine::Image b = App::Testing::ReadScreenshot(second);
    EXPECT_EQ(App::Testing::DifferingShare(a, b), 0.0);
    // The lamp is off in the picture: the untouched room differs where it stood.
    const Engine::Image untouched = App::Testing::ReadScreenshot("tests/fixtures/screenshots/room.png");
    EXPECT_GT(App::Testing::DifferingPixels(a, untouched, 900, 220, 960, 500), 500);
    std::filesystem::remove(first);
    std::filesystem::remove(second);
}

}  // namespace
