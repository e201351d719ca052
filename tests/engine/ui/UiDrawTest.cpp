// Canvases drawn into the frame's draw list: quads in canvas and hierarchy order with their
// colours, group opacity, glyph quads for texts, clipping by masks and camera viewports; and the
// pixels the software renderer makes of them.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

namespace Engine::Testing {
namespace {

// Each test builds canvases in code, lets DrawUi turn them into draw items and reads those back as
// quads with their bounds, colour, texture or clip. Draw resets the list first, so a test can
// change a component, draw again and compare the counts. The pointers it returns lead into the
// fixture's list and are to be read before the next Draw. The last test goes one step further and
// has the renderer paint the same list into an image.
class UiDrawTest : public UiTest {
protected:
    std::vector<const DrawItem*> Draw() {
        list.Reset(Screen::Width(), Screen::Height());
        DrawUi(list);
        return list.OverlayInDrawOrder();
    }

    // std::get throws if the item holds another shape, so a wrong kind of item fails the test.
    static const DrawQuad& Quad(const DrawItem* item) { return std::get<DrawQuad>(item->shape); }
    // Corner 0 is the lower left and corner 2 the upper right, which describes the whole quad only
    // while it is not rotated.
    static Rect Bounds(const DrawQuad& quad) {
        return Rect::MinMaxRect(quad.corners[0].x, quad.corners[0].y, quad.corners[2].x, quad.corners[2].y);
    }

    DrawList list;
};

TEST_F(UiDrawTest, ImagesDrawInCanvasThenHierarchyOrderWithTheirColours) {
    // Front is made first but has the higher order, so Back's image comes out as item 0.
    Canvas* front = MakeCanvas("Front", 2);
    Canvas* back = MakeCanvas("Back", 1);
    UiImage* top = MakeImage("Top", *front, {10, 20, 30, 40});
    top->color = Color::Red();
    // Measured from Top's lower left corner, so it lands at (10, 20) on the screen, and it is
    // drawn after its parent.
    UiImage* child = MakeImage("Child", *top, {0, 0, 5, 5});
    UiImage* bottom = MakeImage("Bottom", *back, {0, 0, 800, 600});
    bottom->color = Color(0, 0, 1, 0.5f);

    const auto items = Draw();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(RectNear(Bounds(Quad(items[0])), {0, 0, 800, 600}));
    EXPECT_EQ(Quad(items[0]).color, Color(0, 0, 1, 0.5f));
    EXPECT_TRUE(RectNear(Bounds(Quad(items[1])), {10, 20, 30, 40}));
    EXPECT_EQ(Quad(items[1]).color, Color::Red());
    EXPECT_EQ(Quad(items[1]).texture, nullptr) << "no sprite: the colour alone";
    EXPECT_TRUE(RectNear(Bounds(Quad(items[2])), {10, 20, 5, 5}));

    child->SetEnabled(false);
    // Switching off the canvas object takes everything below it along, which leaves Bottom.
    front->GetSceneObject().SetActive(false);
    EXPECT_EQ(Draw().size(), 1u);
}

TEST_F(UiDrawTest, GroupOpacityMultipliesAndZeroDrawsNothing) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* panel = MakeRect("Panel", *canvas, {0, 0, 100, 100});
    auto* group = panel->GetSceneObject().AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    UiImage* image = MakeImage("Image", *panel, {0, 0, 10, 10});
    image->color = Color(1, 1, 1, 0.5f);
    auto items = Draw();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_FLOAT_EQ(Quad(items[0]).color.a, 0.25f);
    group->alpha = 0;
    EXPECT_TRUE(Draw().empty());
}

TEST_F(UiDrawTest, TextsBecomeGlyphQuadsInTheirRectangle) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* text = MakeRect("Label", *canvas, {100, 100, 200, 50})->GetSceneObject().AddComponent<Text>();
    text->text = "ab 日本";
    text->fontSize = 20;
    text->color = Color::Green();
    const auto items = Draw();
    ASSERT_EQ(items.size(), 4u) << "one quad per glyph that draws; the space draws nothing";
    for (const DrawItem* item : items) {
        const Rect bounds = Bounds(Quad(item));
        EXPECT_GE(bounds.XMin(), 100);
        EXPECT_LE(bounds.YMax(), 150) << "set from the top of the rectangle";
        // The rectangle's top is at 150, so a 20-unit line reaches down to 130; the bound leaves
        // 10 units to spare.
        EXPECT_GE(bounds.YMin(), 120);
        EXPECT_EQ(Quad(item).color, Color::Green());
        EXPECT_NE(Quad(item).texture, nullptr);
    }

    text->alignment = TextAlignment::UpperRight;
    const auto right = Draw();
    ASSERT_EQ(right.size(), 4u);
    EXPECT_NEAR(Bounds(Quad(right.back())).XMax(), 300, 2) << "the last glyph ends at the right edge";
}

TEST_F(UiDrawTest, TruncatedTextsDropLinesThatDoNotFit) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* text = MakeRect("Label", *canvas, {0, 0, 40, 30})->GetSceneObject().AddComponent<Text>();
    text->fontSize = 20;
    text->text = "ab\ncd\nef";
    EXPECT_EQ(Draw().size(), 6u) << "overflowing lines are drawn by default";
    text->verticalOverflow = VerticalWrapMode::Truncate;
    // The second line would end 40 units down, past the height of 30, and is left out whole.
    EXPECT_EQ(Draw().size(), 2u) << "only the first 20-unit line fits in 30";
}

TEST_F(UiDrawTest, PreservedAspectKeepsTheSpriteProportionsAboutThePivot) {
    Canvas* canvas = MakeCanvas("Canvas");
    Texture texture(200, 100, Color::White());
    const std::unique_ptr<Sprite> sprite = Sprite::Whole(&texture);
    UiImage* image = MakeImage("Picture", *canvas, {100, 100, 100, 100});
    image->sprite = sprite.get();
    auto items = Draw();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_TRUE(RectNear(Bounds(Quad(items[0])), {100, 100, 100, 100})) << "stretched by default";
    EXPECT_EQ(Quad(items[0]).texture, &texture);

    image->preserveAspect = true;
    // Moving the pivot to the centre alone would shift the rectangle by half its size, so the
    // position goes from 100 to 150 with it and the rectangle stays where it was.
    image->GetRectTransform()->pivot = {0.5f, 0.5f};
    image->GetRectTransform()->anchoredPosition = {150, 150};
    items = Draw();
    ASSERT_EQ(items.size(), 1u);
    // 200 x 100 scaled to a width of 100 is 50 high; the 50 units left over are split about the
    // centre pivot, which puts the bottom at 100 + 25.
    EXPECT_TRUE(RectNear(Bounds(Quad(items[0])), {100, 125, 100, 50}));
}

TEST_F(UiDrawTest, MasksAndCameraViewportsClip) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* viewport = MakeRect("Viewport", *canvas, {100, 100, 50, 50});
    viewport->GetSceneObject().AddComponent<RectMask2D>();
    // Reaches from 0 to 300 up the screen, beyond the mask above and below; the item carries the
    // mask's rectangle as its clip.
    MakeImage("Content", *viewport, {0, -100, 50, 300});
    auto items = Draw();
    ASSERT_EQ(items.size(), 1u);
    ASSERT_TRUE(items[0]->clip.has_value());
    EXPECT_TRUE(RectNear(*items[0]->clip, {100, 100, 50, 50}));

    SceneObject* cameraObject = world.CreateObject("Camera", scene);
    cameraObject->GetTransform().SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    // The left half of the 800-pixel screen, so the viewport and its clip are 400 x 600.
    camera->rect = {0, 0, 0.5f, 1};
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    MakeImage("Full", *canvas, {0, 0, 400, 600});
    items = Draw();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_TRUE(RectNear(*items[1]->clip, {0, 0, 400, 600}));
    EXPECT_TRUE(RectNear(Bounds(Quad(items[1])), {0, 0, 400, 600}, 0.01f));
}

TEST_F(UiDrawTest, SoftwareRendererShowsTheCanvasOverTheFrame) {
    Canvas* canvas = MakeCanvas("Canvas");
    UiImage* image = MakeImage("Red", *canvas, {10, 10, 20, 20});
    image->color = Color::Red();
    Draw();
    Engine::Image frame;
    SoftwareRenderer().Render(list, frame);
    // The square covers 10 to 30 on both axes from the lower left, so (20, 20) is inside it only
    // because the image counts its rows from the bottom too.
    EXPECT_EQ(frame.At(20, 20), (ColorBytes{255, 0, 0, 255}));
    EXPECT_NE(frame.At(40, 40), (ColorBytes{255, 0, 0, 255}));
}

}  // namespace
}  // namespace Engine::Testing
