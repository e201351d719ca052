// The immediate drawing pass: what it records, that running it again records the same, and that
// it is drawn over the user interface by depth.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/ImmediateDraw.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace Engine::Testing {
namespace {

// Draws a fade, a line and a label each pass, reading (not advancing) its state.
class Overlay final : public Component {
public:
    // Signs the component up for the immediate pass, through which RunImmediatePass reaches the
    // method below.
    Overlay() { UsePasses(FramePass::ImmediateDraw); }
    void OnImmediateDraw() override {
        // With no texture the quad is filled with the plain colour, here black at the chosen
        // opacity.
        ImmediateDraw::DrawFullScreen(nullptr, Color(0, 0, 0, alpha), depth);
        ImmediateDraw::DrawLine({10, 10}, {50, 10}, 2, Color::Yellow(), 5);
        ImmediateDraw::DrawLabel({0, 0, 100, 20}, "調べる", Color::White(), 18, 5);
    }
    float alpha = 0.5f;
    // Lower depths are drawn later and so on top; 0 puts the fade above the line and label at 5.
    float depth = 0;
};

class ImmediateDrawTest : public RenderTest {
protected:
    // Colours of the overlay quads, in draw order.
    std::vector<Color> OverlayColors() const {
        std::vector<Color> colors;
        for (const DrawItem* item : system->GetDrawList().OverlayInDrawOrder()) {
            // Items of other shapes, such as the label's text, are skipped, so the result can be
            // shorter than the overlay.
            if (const auto* quad = std::get_if<DrawQuad>(&item->shape))
                colors.push_back(quad->color);
        }
        return colors;
    }
};

TEST_F(ImmediateDrawTest, RunningThePassTwiceRecordsTheSame) {
    world.CreateObject("Overlay")->AddComponent<Overlay>();
    system->RecordFrame();
    // RecordFrame comes first because it empties the immediate items; the pass then adds the fade,
    // the line and the label.
    system->RunImmediatePass(world);
    const std::size_t once = system->GetDrawList().ImmediateItemCount();
    const std::vector<Color> first = OverlayColors();
    // A second pass replaces the items of the first. If it appended, the count would be 6 instead
    // of 3.
    system->RunImmediatePass(world);
    EXPECT_EQ(once, 3u);
    EXPECT_EQ(system->GetDrawList().ImmediateItemCount(), once);
    EXPECT_EQ(OverlayColors(), first);

    const auto overlay = system->GetDrawList().OverlayInDrawOrder();
    // The order is line, label, fade, which puts the label at index 1.
    const auto* label = std::get_if<DrawText>(&overlay[1]->shape);
    ASSERT_NE(label, nullptr) << "depth 5 items come before the depth 0 fade, in call order";
    EXPECT_EQ(label->runs.at(0).text, "調べる");
    EXPECT_FLOAT_EQ(label->runs.at(0).size, 18);
}

TEST_F(ImmediateDrawTest, LowerDepthIsOnTopAndTiesKeepCallOrder) {
    system->RecordFrame();
    const Rect r{0, 0, 10, 10};
    ImmediateDraw::DrawTexture(r, nullptr, Color::Red(), 5);
    ImmediateDraw::DrawTexture(r, nullptr, Color::Green(), 0);
    ImmediateDraw::DrawTexture(r, nullptr, Color::Blue(), 10);
    ImmediateDraw::DrawTexture(r, nullptr, Color::Yellow(), 0);
    system->GetDrawList().AddCanvasItem(100, DrawItem{DrawQuad{}, std::nullopt});  // white
    system->GetDrawList().AddCanvasItem(-1, DrawItem{DrawQuad{nullptr, {}, {}, Color::Cyan()}, std::nullopt});
    // Canvas items come first, by rising order: cyan at -1, white at 100. Immediate items follow
    // by falling depth: blue at 10, red at 5, then green and yellow, which tie at 0 and keep call
    // order.
    EXPECT_EQ(OverlayColors(), (std::vector<Color>{Color::Cyan(), Color::White(), Color::Blue(), Color::Red(),
                                                   Color::Green(), Color::Yellow()}));
}

TEST_F(ImmediateDrawTest, FullScreenFadeCoversTheUserInterface) {
    Screen::SetSize(40, 30);
    // Full opacity lets nothing beneath show through, so the pixels can be compared with pure
    // black.
    world.CreateObject("Overlay")->AddComponent<Overlay>()->alpha = 1;
    system->RecordFrame();
    DrawQuad button;
    const Vector2 corners[4] = {{0, 0}, {40, 0}, {40, 30}, {0, 30}};
    std::copy(corners, corners + 4, button.corners);
    button.color = Color::Red();
    // Must follow RecordFrame, which would otherwise clear the button away.
    system->GetDrawList().AddCanvasItem(0, DrawItem{button, std::nullopt});
    system->RunImmediatePass(world);
    SoftwareRenderer().Render(system->GetDrawList(), frame);
    EXPECT_TRUE(ColorNear(Pixel(20, 20), {0, 0, 0, 255}));
    EXPECT_TRUE(ColorNear(Pixel(39, 29), {0, 0, 0, 255}));
    // The line runs along y = 10 from x = 10 past the right edge, so it crosses this pixel and
    // would leave it yellow if it were drawn last.
    EXPECT_TRUE(ColorNear(Pixel(30, 10), {0, 0, 0, 255}))
        << "the line at depth 5 lies under the depth 0 fade";
}

TEST_F(ImmediateDrawTest, RecordingStartsAfreshEachFrame) {
    system->RecordFrame();
    ImmediateDraw::DrawTexture({0, 0, 1, 1}, nullptr);
    system->GetDrawList().AddCanvasItem(0, DrawItem{DrawQuad{}, std::nullopt});
    // The second recording must drop both the immediate and the canvas item added since the first.
    system->RecordFrame();
    EXPECT_EQ(system->GetDrawList().ImmediateItemCount(), 0u);
    EXPECT_EQ(system->GetDrawList().CanvasItemCount(), 0u);
}

}  // namespace
}  // namespace Engine::Testing
