// Plays the sample's room headless as a player would: taps on the lamp, the desk and the door run
// their interactions (the lines they log), an item used on them runs the matching or the fallback
// interaction, and a finger held on the lamp brightens it and shows its label (a screenshot).

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "backends/headless/HeadlessServices.h"
#include "backends/sdl/SdlServices.h"
#include "engine/core/World.h"
#include "engine/input/InputEvents.h"
#include "engine/log/Log.h"
#include "engine/log/ScopedLogCapture.h"
#include "engine/platform/PlatformHooks.h"
#include "engine/render/Image.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Screen.h"
#include "engine/storage/TextFile.h"
#include "tavo/interaction/PlayerInteraction.h"
#include "tavo/inventory/RuntimeInventory.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/menus/Menu.h"
#include "tavo/menus/PlayerMenus.h"
#include "tests/app/CommandRunner.h"
#include "tests/app/ScreenshotCompare.h"
#include "tests/tavo/support/FrameworkFixture.h"

namespace {

// Screen points (pixels from the bottom-left of a 1280 x 720 screen) over the room's hotspots.
constexpr Engine::Vector2 kLampPoint{930, 280};
constexpr Engine::Vector2 kDeskPoint{860, 200};
constexpr Engine::Vector2 kDoorPoint{1040, 360};
constexpr Engine::Vector2 kEmptyFloorPoint{200, 600};

class HotspotPlayTest : public TavoTest::FrameworkFixture {
protected:
    void SetUp() override {
        // The headless services of tavo-play --headless: a 1280 x 720 screen.
        GetRuntime().InstallPlatform(headless_);
        // The interactions' lines are logged at Info.
        previousLevel_ = Engine::Log::MinimumLevel();
        Engine::Log::SetMinimumLevel(Engine::LogLevel::Info);
        ASSERT_TRUE(OpenContent("../../content/sample"));
        ASSERT_TRUE(OpenScene("Room"));
        // The room's case-notes list saves and loads a game as the room opens, which starts the
        // scene afresh (and stops a walk to a hotspot): the taps come after it.
        for (int frame = 0; frame < 600 && !log.Contains("Loaded slot 1."); ++frame)
            RunFrames(1);
        RunFrames(5);
    }
    void TearDown() override {
        GetRuntime().UninstallPlatform(headless_);
        Engine::Screen::Reset();
        Engine::Log::SetMinimumLevel(previousLevel_);
    }

    Engine::LogLevel previousLevel_ = Engine::LogLevel::Warning;

    Engine::HeadlessServices headless_{nullptr, {}};

    void Tap(Engine::Vector2 point) {
        const std::vector<Engine::InputEvent> down{Engine::InputEvents::TouchDown{0, point}};
        GetRuntime().QueueInput(down);
        RunFrames(1);
        const std::vector<Engine::InputEvent> up{Engine::InputEvents::TouchUp{0, point}};
        GetRuntime().QueueInput(up);
        RunFrames(6);  // past the click lock-out (clickDelay 0.3 at four times real time)
    }

    // The desk's interaction menu sits on the desk and offers only the icons it has
    // interactions for; a tap on "Look" examines it.
    void TapTheDesksLookIcon() {
        Tavo::Menu* choices = Tavo::KickStarter::playerMenus()->FindMenu("Interaction");
        ASSERT_TRUE(choices && choices->IsOn());
        EXPECT_FALSE(choices->GetElementWithName("Use")->IsVisible());
        ASSERT_TRUE(choices->GetElementWithName("Look")->IsVisible());
        EXPECT_EQ(choices->GetElementWithName("Look")->GetLabel(0, 0), "調べる");
        const Engine::Rect menu = choices->GetRect();
        EXPECT_LT(std::abs(menu.x + menu.width / 2.0f - kDeskPoint.x), 200.0f);  // near the desk
        EXPECT_FALSE(log.Contains("The desk's drawer is locked"));               // not before the icon's tap
        const Engine::Rect look = choices->GetElementWithName("Look")->GetNativeRect();
        Tap({look.x + look.width / 2.0f, look.y + look.height / 2.0f});
        EXPECT_FALSE(choices->IsEnabled());
    }

    Engine::ScopedLogCapture log;
};

TEST_F(HotspotPlayTest, EachTapRunsThatHotspotsInteraction) {
    struct TapCase {
        Engine::Vector2 point;
        const char* line;
    };
    const TapCase taps[] = {
        // The detective walks to the lamp first.
        {kLampPoint, "The lamp clicks off."},
        // The desk opens its interaction menu (below); its use interaction is disabled, so the
        // menu offers "Look" alone.
        {kDeskPoint, "The desk's drawer is locked; scratches surround the keyhole."},
        // The door leads to the hall.
        {kDoorPoint, "The detective opens the door to the hall."},
    };
    for (const TapCase& tap : taps) {
        log.Clear();
        Tap(tap.point);
        if (tap.point.x == kDeskPoint.x && tap.point.y == kDeskPoint.y)
            TapTheDesksLookIcon();
        for (int frame = 0; frame < 60 * 10 && !log.Contains(tap.line); ++frame)
            RunFrames(1);
        EXPECT_TRUE(log.Contains(tap.line)) << tap.line;
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
    }
    log.Clear();
    Tap(kEmptyFloorPoint);
    EXPECT_FALSE(log.Contains("lamp"));
    EXPECT_FALSE(log.Contains("door"));
}

TEST_F(HotspotPlayTest, AnItemUsedOnTheLampRunsItsInteractionAndOnTheDoorTheFallback) {
    auto* inventory = Tavo::KickStarter::runtimeInventory<Tavo::RuntimeInventory>();
    ASSERT_NE(inventory, nullptr);
    ASSERT_TRUE(inventory->IsCarryingItem(1));  // the torn pages from the room's evidence list
    inventory->SelectItemByID(1);
    Tap(kLampPoint);
    EXPECT_TRUE(log.Contains("Under the lamp the torn page shows a faint pencil mark."));
    EXPECT_EQ(inventory->SelectedItem(), nullptr);  // a tap with an item lets go of it

    inventory->SelectItemByID(1);
    Tap(kDoorPoint);
    EXPECT_TRUE(log.Contains("That won't open the door."));
    EXPECT_FALSE(log.Contains("The detective opens the door to the hall."));
}

TEST_F(HotspotPlayTest, AHeldFingerSelectsTheLampAndTheStateIsNormalAgainAfterATap) {
    auto* interaction = Tavo::KickStarter::playerInteraction<Tavo::PlayerInteraction>();
    ASSERT_NE(interaction, nullptr);
    const std::vector<Engine::InputEvent> down{Engine::InputEvents::TouchDown{0, kLampPoint}};
    GetRuntime().QueueInput(down);
    RunFrames(1);  // the touch begins: a tap, which sends the detective to the lamp
    EXPECT_NE(interaction->GetHotspotMovingTo(), nullptr);
    RunFrames(20);  // still held: the lamp is selected again and labelled
    ASSERT_NE(interaction->GetActiveHotspot(), nullptr);
    EXPECT_EQ(interaction->GetActiveHotspot()->GetName(0), "ランプ");
    EXPECT_EQ(interaction->InteractionLabel(), "ランプ");
    const std::vector<Engine::InputEvent> up{Engine::InputEvents::TouchUp{0, kLampPoint}};
    GetRuntime().QueueInput(up);
    RunFrames(3);
    EXPECT_EQ(interaction->GetActiveHotspot(), nullptr);
    EXPECT_EQ(Tavo::KickStarter::stateHandler()->gameState(), Tavo::GameState::Normal);
}

// --- The headless screenshot -------------------------------------------------------------------

// The mean brightness of a box (pixels from the bottom-left of the picture, as Image counts).
double HotspotPlayBrightness(const Engine::Image& image, int left, int top, int width, int height) {
    double sum = 0;
    int count = 0;
    for (int y = top; y < top + height && y < image.height; ++y) {
        for (int x = left; x < left + width && x < image.width; ++x) {
            const auto& p = image.At(x, y);
            sum += p.r + p.g + p.b;
            ++count;
        }
    }
    return count ? sum / count : 0.0;
}

// Pixels of the label's pale yellow text colour (#FFE9A0) in a box.
int HotspotPlayLabelPixels(const Engine::Image& image, int left, int top, int width, int height) {
    int count = 0;
    for (int y = top; y < top + height && y < image.height; ++y) {
        for (int x = left; x < left + width && x < image.width; ++x) {
            const auto& p = image.At(x, y);
            if (p.r > 235 && p.g > 210 && p.g < 250 && p.b > 135 && p.b < 185)
                ++count;
        }
    }
    return count;
}

TEST(HotspotScreenshot, AFingerHeldOnTheLampBrightensItAndShowsItsLabel) {
    Engine::SdlServices desktop;
    Engine::ScopedPlatformHooks hooks{desktop};
    const auto dir = std::filesystem::temp_directory_path();
    const auto plain = dir / ("hotspot-plain-" + std::to_string(::getpid()) + ".png");
    const auto held = dir / ("hotspot-held-" + std::to_string(::getpid()) + ".png");
    const std::string play =
        std::string(TAVO_PLAY_BINARY) + " --headless --scene Room --frames 40 --screenshot ";
    const App::Testing::CommandResult first = App::Testing::RunCommand(play + plain.string());
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const App::Testing::CommandResult second = App::Testing::RunCommand(
        play + held.string() + " --replay tests/fixtures/replays/room_hold_lamp.replay");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    const Engine::Image before = App::Testing::ReadScreenshot(plain);
    const Engine::Image after = App::Testing::ReadScreenshot(held);
    ASSERT_EQ(before.width, after.width);
    ASSERT_GT(before.width, 0);
    // Boxes in pixels from the bottom-left of a 1280 x 720 picture, scaled to the picture taken.
    const double sx = before.width / 1280.0;
    const double sy = before.height / 720.0;
    auto box = [&](const Engine::Image& image, int left, int top, int width, int height, auto measure) {
        return measure(image, static_cast<int>(left * sx), static_cast<int>(top * sy),
                       static_cast<int>(width * sx), static_cast<int>(height * sy));
    };
    // The lamp's stand brightens.
    EXPECT_GT(box(after, 926, 240, 8, 40, HotspotPlayBrightness),
              box(before, 926, 240, 8, 40, HotspotPlayBrightness) * 1.2);
    // The label, in its pale yellow, above the finger.
    EXPECT_GT(box(after, 850, 340, 160, 60, HotspotPlayLabelPixels), 100);
    EXPECT_EQ(box(before, 850, 340, 160, 60, HotspotPlayLabelPixels), 0);
    std::filesystem::remove(plain);
    std::filesystem::remove(held);
}

}  // namespace
