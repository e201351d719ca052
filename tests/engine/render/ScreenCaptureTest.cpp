// Screen captures are answered at the end of the frame with what was drawn, and go on safely
// when the frame cannot be read or a receiver fails.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/log/ScopedLogCapture.h"
#include "engine/loop/FrameDriver.h"
#include "engine/render/ImmediateDraw.h"
#include "engine/render/Screen.h"
#include "engine/time/Clock.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace Engine::Testing {
namespace {

class ScreenCaptureTest : public RenderTest {
protected:
    // The base set-up must run first: it resets the screen, which would undo SetSize, and creates
    // the system that the steps below call.
    void SetUp() override {
        RenderTest::SetUp();
        Screen::SetSize(64, 48);
        MakeCamera("Camera")->backgroundColor = Color::Blue();
        // 10 units square: the full screen height, x from 8 to 56.
        MakeSpriteObject("Red", WholeSprite(SolidTexture(16, 16, Color::Red()), 1.6f));
        // The phases as the runtime wires them.
        driver.AddStep(FramePhase::Render, "render", [this] { system->RecordFrame(); });
        driver.AddStep(FramePhase::ImmediateDraw, "immediate", [this] { system->RunImmediatePass(world); });
        driver.AddStep(FramePhase::EndOfFrame, "captures", [this] { system->EndOfFrame(); });
    }

    // Declared before the driver, which is constructed from it; members are initialised in this
    // order.
    Clock clock;
    FrameDriver driver{clock};
};

// Asks for a capture in Update and fades the screen in the immediate pass.
class CaptureAsker final : public Component {
public:
    CaptureAsker() { UsePasses(FramePass::Update | FramePass::ImmediateDraw); }
    void Update() override {
        if (!ask)
            return;
        // Cleared before the request, so later updates do not ask again.
        ask = false;
        // The callback holds `this`, so the component has to stay alive until the end of the
        // frame, when it is called.
        RenderSystem::Current()->GetScreenCapture().RequestCapture(
            [this](std::unique_ptr<Texture> texture) { captured = std::move(texture); }, "OverlayTexture");
    }
    // With no texture the rectangle is filled with the plain colour. It covers x from 0 to 8, just
    // left of the red square.
    void OnImmediateDraw() override { ImmediateDraw::DrawTexture({0, 0, 8, 8}, nullptr, Color::Green()); }

    bool ask = true;
    std::unique_ptr<Texture> captured;
};

TEST_F(ScreenCaptureTest, CaptureArrivesAtTheEndOfTheFrameWithEverythingDrawn) {
    driver.AddStep(FramePhase::Update, "update", [this] { world.RunUpdate(); });
    auto* asker = world.CreateObject("Asker")->AddComponent<CaptureAsker>();
    bool seenBeforeEnd = false;
    // Added after the "immediate" step and in a phase before EndOfFrame, so it sees the component
    // when drawing is over but captures are still unanswered.
    driver.AddStep(FramePhase::ImmediateDraw, "check", [&] { seenBeforeEnd = asker->captured != nullptr; });
    driver.RunFrame(1.0 / 60);
    EXPECT_FALSE(seenBeforeEnd);
    ASSERT_NE(asker->captured, nullptr);
    const Texture& shot = *asker->captured;
    EXPECT_EQ(shot.GetName(), "OverlayTexture");
    EXPECT_EQ(shot.Width(), 64);
    EXPECT_EQ(shot.Height(), 48);
    // The probes follow the layout: x = 32 is the middle of the red square, x = 60 lies past its
    // right edge at 56, and (2, 2) is inside the green overlay.
    EXPECT_EQ(shot.GetPixel(32, 24), Color::Red());
    EXPECT_EQ(shot.GetPixel(60, 40), Color::Blue());
    EXPECT_EQ(shot.GetPixel(2, 2), Color::Green()) << "the immediate pass is in the capture";
    EXPECT_EQ(system->GetScreenCapture().PendingCount(), 0u);
}

TEST_F(ScreenCaptureTest, AreaCapturesAreCroppedAndRequestsFromCallbacksWaitForTheNextFrame) {
    ScreenCapture& capture = system->GetScreenCapture();
    std::vector<std::unique_ptr<Texture>> shots;
    // The area runs from x = 24 to 124, but the screen ends at 64, which leaves 40 pixels; its
    // rows 16 to 32 fit whole. The callback asks again while requests are being answered, and that
    // second request must stay pending instead of being served in the same frame.
    capture.RequestCapture(
        [&](std::unique_ptr<Texture> t) {
            shots.push_back(std::move(t));
            capture.RequestCapture(
                [&](std::unique_ptr<Texture> again) { shots.push_back(std::move(again)); });
        },
        "Area", Rect(24, 16, 100, 16));
    driver.RunFrame(1.0 / 60);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]->Width(), 40) << "clipped to the screen";
    EXPECT_EQ(shots[0]->Height(), 16);
    EXPECT_EQ(shots[0]->GetPixel(0, 0), Color::Red());
    EXPECT_EQ(capture.PendingCount(), 1u);
    driver.RunFrame(1.0 / 60);
    ASSERT_EQ(shots.size(), 2u);
    // The second request named no area, so it gets the full screen width.
    EXPECT_EQ(shots[1]->Width(), 64);
}

TEST_F(ScreenCaptureTest, FailingReaderGivesNullAndFailingReceiverDoesNotStopOthers) {
    ScreenCapture& capture = system->GetScreenCapture();
    capture.SetFrameReader([](const DrawList&, Image&) { return false; });
    bool answered = false;
    // Starts as a real texture, so finding null later proves that the callback assigned it.
    std::unique_ptr<Texture> got = std::make_unique<Texture>();
    // The throwing receiver is queued first, so the answer to the second one shows that the
    // exception did not end the delivery.
    capture.RequestCapture([](std::unique_ptr<Texture>) { throw std::runtime_error("receiver broke"); });
    capture.RequestCapture([&](std::unique_ptr<Texture> t) {
        answered = true;
        got = std::move(t);
    });
    ScopedLogCapture log;
    driver.RunFrame(1.0 / 60);
    EXPECT_TRUE(answered);
    EXPECT_EQ(got, nullptr);
    // Two requests were waiting, yet the failed read is logged once for the frame.
    EXPECT_EQ(log.Count(LogLevel::Error, "could not be read"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "receiver broke"), 1);

    // A backend's reader hands over its own frame.
    capture.SetFrameReader([](const DrawList&, Image& out) {
        // The 2 x 2 size and odd colour cannot come from the scene, so a match shows that the
        // capture used this reader's image.
        out = Image(2, 2, {1, 2, 3, 255});
        return true;
    });
    capture.RequestCapture([&](std::unique_ptr<Texture> t) { got = std::move(t); });
    driver.RunFrame(1.0 / 60);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->GetPixel(1, 1), Color::FromBytes(1, 2, 3));
}

}  // namespace
}  // namespace Engine::Testing
