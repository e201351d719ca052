// Plays the sample's room headless: the assistant walks her authored round about the desk (facing
// the way she walks, smaller and drawn behind the desk at the back), and, sent behind the desk,
// walks round its corner rather than through it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "backends/headless/HeadlessServices.h"
#include "engine/core/World.h"
#include "engine/platform/PlatformHooks.h"
#include "engine/render/Image.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/TextFile.h"
#include "tavo/characters/NPC.h"
#include "tavo/kernel/EventManager.h"
#include "tests/app/CommandRunner.h"
#include "tests/app/ScreenshotCompare.h"
#include "tests/play/SamplePlayFixture.h"

namespace {

struct NavPlayReach {
    int node;
    Engine::Vector3 at;
    std::string suffix;
    float scale;
    int order;
};

class NavigationPlayTest : public TavoTest::SamplePlayFixture {
protected:
    void SetUp() override {
        SamplePlayFixture::SetUp();
        ASSERT_TRUE(OpenSampleScene("Room"));
        Engine::SceneObject* object = Engine::World::Instance().FindByPath("Assistant");
        ASSERT_NE(object, nullptr);
        assistant = object->GetComponent<Tavo::NPC>();
        sprite = Engine::World::Instance().FindByPath("Assistant/Sprite");
        ASSERT_TRUE(assistant && sprite);
        Tavo::EventManager::OnCharacterReachNode.Subscribe(
            Tavo::SubscriberKey(this), [this](Tavo::Char* character, Tavo::Paths*, int node) {
                if (character != assistant)
                    return;
                reached.push_back({node, assistant->GetTransform().GetPosition(), assistant->spriteDirection,
                                   sprite->GetTransform().GetLocalScale().y,
                                   sprite->GetComponent<Engine::SpriteRenderer>()->GetSortingOrder()});
            });
    }
    void TearDown() override {
        Tavo::EventManager::OnCharacterReachNode.Unsubscribe(Tavo::SubscriberKey(this));
        SamplePlayFixture::TearDown();
    }

    Tavo::NPC* assistant = nullptr;
    Engine::SceneObject* sprite = nullptr;
    std::vector<NavPlayReach> reached;
};

TEST_F(NavigationPlayTest, TheAssistantWalksHerRoundFacingHerWayAndSmallerBehindTheDesk) {
    RunFrames(1);
    const float frontScale = sprite->GetTransform().GetLocalScale().y;
    for (int frame = 0; frame < 60 * 20 && reached.size() < 4; ++frame)
        RunFrames(1);
    ASSERT_EQ(reached.size(), 4u);
    const int expectedNodes[] = {1, 2, 3, 0};
    // Each corner is met walking the leg that leads to it: right along the front, up the side,
    // left behind the desk, down the other side.
    const char* expectedSuffixes[] = {"R", "U", "L", "D"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(reached[i].node, expectedNodes[i]);
        EXPECT_EQ(reached[i].suffix, expectedSuffixes[i]) << i;
    }
    // At the back she is smaller than at the front and drawn behind the desk (order 0).
    EXPECT_LT(reached[1].scale, frontScale - 0.05f);
    EXPECT_LT(reached[2].scale, frontScale * 0.85f);
    EXPECT_LT(reached[1].order, 0);
    EXPECT_GT(reached[0].order, 0);
    EXPECT_TRUE(assistant->IsMovingAlongPath());  // a round never ends
}

TEST_F(NavigationPlayTest, SentBehindTheDeskSheWalksRoundItsCorner) {
    RunFrames(1);
    assistant->Halt();
    assistant->Teleport({1.0f, -2.5f, 0.0f});
    RunFrames(1);
    reached.clear();
    assistant->MoveToPoint({2.5f, -1.4f, 0.0f}, false, true);
    const Tavo::Paths* own = assistant->GetOwnPath();
    ASSERT_NE(own, nullptr);
    ASSERT_EQ(own->nodes.size(), 3u);
    EXPECT_NEAR(own->nodes[1].x, 1.75f, 1e-4);  // the desk's front-left corner seen from the back
    EXPECT_NEAR(own->nodes[1].y, -1.6f, 1e-4);
    EXPECT_NEAR(own->nodes[2].x, 2.5f, 1e-4);
    EXPECT_NEAR(own->nodes[2].y, -1.4f, 1e-4);
    for (int frame = 0; frame < 60 * 10 && assistant->charState != Tavo::CharState::Idle; ++frame)
        RunFrames(1);
    ASSERT_EQ(reached.size(), 2u);
    EXPECT_EQ(reached[0].node, 1);
    EXPECT_EQ(reached[1].node, 2);
    const Engine::Vector3 end = assistant->GetTransform().GetPosition();
    EXPECT_NEAR(end.x, 2.5f, 0.01f);
    EXPECT_NEAR(end.y, -1.4f, 0.01f);
    EXPECT_FALSE(assistant->IsMovingAlongPath());
}

// The assistant's coat on a headless screenshot after `frames` frames: its pixels' bounding box
// (screen pixels, origin bottom-left) and how many there are.
struct NavPlayCoat {
    int count = 0;
    int left = 100000, right = -1, low = 100000, high = -1;
};

NavPlayCoat NavPlayCoatAfter(int frames) {
    const auto shot = std::filesystem::temp_directory_path() / ("room-assistant-" + std::to_string(frames) +
                                                                "-" + std::to_string(::getpid()) + ".png");
    const App::Testing::CommandResult run =
        App::Testing::RunCommand(std::string(TAVO_PLAY_BINARY) + " --headless --scene Room --frames " +
                                 std::to_string(frames) + " --screenshot " + shot.string());
    NavPlayCoat coat;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const Engine::Image image = App::Testing::ReadScreenshot(shot);
    if (image.width == 0)
        return coat;
    std::filesystem::remove(shot);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const auto& p = image.At(x, y);
            if (std::abs(p.r - 40) <= 6 && std::abs(p.g - 120) <= 6 && std::abs(p.b - 120) <= 6) {
                ++coat.count;
                coat.left = std::min(coat.left, x);
                coat.right = std::max(coat.right, x);
                coat.low = std::min(coat.low, y);
                coat.high = std::max(coat.high, y);
            }
        }
    }
    return coat;
}

TEST(NavigationPlayScreens, SheWalksInFrontOfTheDeskThenBehindItSmaller) {
    // Screenshots are read back with the headless backend's picture codec.
    Engine::HeadlessServices headless(nullptr, {});
    Engine::ScopedPlatformHooks hooks(headless);
    // Two seconds in she walks the front of her round, six seconds in its back.
    const NavPlayCoat front = NavPlayCoatAfter(120);
    const NavPlayCoat back = NavPlayCoatAfter(360);
    ASSERT_GT(front.count, 200);
    ASSERT_GT(back.count, 100);
    // The desk's top edge is 232 pixels up the screen: in front she stands below it, behind it
    // above it, drawn smaller.
    const int deskTop = 232;
    EXPECT_LT(front.low, deskTop - 60);
    EXPECT_GT(back.low, deskTop - 20);
    EXPECT_LT(back.high - back.low, (front.high - front.low) * 0.9);
    EXPECT_LT(back.count, front.count);
}

}  // namespace
