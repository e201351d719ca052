// Rectangles from anchors, pivots and sizes; parents and screens that change size; canvas scale;
// the Transform following the rectangle and the other way round; screen points to rectangles.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/engine/ui/UiTestScene.h"

namespace Engine::Testing {
namespace {

// Fixture for placement on the 800 x 600 test screen. Expected rectangles are x, y, width and
// height with y pointing up.
class RectTransformTest : public UiTest {
protected:
    // Creates an element and then overwrites all five layout values, so the empty rectangle given
    // to MakeRect has no influence on the result.
    RectTransform* Element(Component& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                           Vector2 anchoredPosition, Vector2 sizeDelta) {
        auto* rect = MakeRect("Element", parent, {});
        rect->anchorMin = anchorMin;
        rect->anchorMax = anchorMax;
        rect->pivot = pivot;
        rect->anchoredPosition = anchoredPosition;
        rect->sizeDelta = sizeDelta;
        return rect;
    }
};

struct AnchorCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    // The expected result in screen units. Without a scaler these equal canvas units, which is why
    // GetSize can be compared with it too.
    Rect screen;
};

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveTheScreenRectangle) {
    // With point anchors, sizeDelta is the size itself. For "centred, offset" the pivot lands at
    // (400 + 30, 300 - 20), and half the size back from there gives (380, 255). With stretched
    // anchors, sizeDelta is added to the span between them: 800 - 20 = 780 wide and 600 - 40 = 560
    // high, leaving margins of 10 and 20.
    const AnchorCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {350, 275, 100, 50}},
        {"centred, offset",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {30, -20},
         {100, 50},
         {380, 255, 100, 50}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {690, 540, 100, 50}},
        {"bottom-left, pivot centre", {0, 0}, {0, 0}, {0.5f, 0.5f}, {20, 30}, {10, 10}, {15, 25, 10, 10}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 780, 560}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 50}, {0, 550, 800, 50}},
        {"left half", {0, 0}, {0.5f, 1}, {0, 0}, {5, 0}, {0, 0}, {5, 0, 400, 600}},
    };
    Canvas* canvas = MakeCanvas("Canvas");
    for (const AnchorCase& c : cases) {
        // Names the case in the failure message, since all of them share the same two checks.
        SCOPED_TRACE(c.name);
        RectTransform* rect =
            Element(*canvas, c.anchorMin, c.anchorMax, c.pivot, c.anchoredPosition, c.sizeDelta);
        EXPECT_TRUE(RectNear(rect->GetScreenRect(), c.screen));
        EXPECT_EQ(rect->GetSize(), c.screen.Size());
    }
}

TEST_F(RectTransformTest, StretchedChildrenFollowTheirParentAndTheScreen) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* panel = Element(*canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Centred on the screen, the box covers x 300 to 500 and y 250 to 350. The next two elements
    // are measured from that.
    RectTransform* box = Element(*panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
    // Ten units smaller than its parent in both directions, which leaves a margin of 5 on each
    // side whatever the parent's size.
    RectTransform* inset = Element(*box, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-10, -10});
    RectTransform* corner = Element(*box, {1, 0}, {1, 0}, {1, 0}, {0, 0}, {20, 20});
    EXPECT_TRUE(RectNear(inset->GetScreenRect(), {305, 255, 190, 90}));
    EXPECT_TRUE(RectNear(corner->GetScreenRect(), {480, 250, 20, 20}));

    // The box now starts at (200, 150). The inset grows with it, while the corner only moves along
    // with the bottom-right edge, to x = 600 - 20 = 580.
    box->sizeDelta = {400, 300};
    EXPECT_TRUE(RectNear(inset->GetScreenRect(), {205, 155, 390, 290}));
    EXPECT_TRUE(RectNear(corner->GetScreenRect(), {580, 150, 20, 20}))
        << "a point-anchored child keeps its size";

    // The resized box, 400 x 300, is centred at (500, 200) and starts at (300, 50), so the inset
    // begins at (305, 55). The sizes below the stretched panel do not change.
    Screen::SetSize(1000, 400);
    EXPECT_TRUE(RectNear(panel->GetScreenRect(), {0, 0, 1000, 400}));
    EXPECT_TRUE(RectNear(inset->GetScreenRect(), {305, 55, 390, 290}))
        << "the box stays centred on the new screen";
}

TEST_F(RectTransformTest, CanvasScalerSetsCanvasUnits) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* scaler = canvas->GetSceneObject().AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {400, 300};
    // The 800 x 600 screen is twice the reference in both directions, so one canvas unit covers
    // two screen units and the canvas measures 400 x 300.
    EXPECT_FLOAT_EQ(canvas->GetScaleFactor(), 2);
    EXPECT_EQ(canvas->GetCanvasSize(), Vector2(400, 300));
    RectTransform* rect = Element(*canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 0}, {100, 50});
    // The offset and the size are both doubled: the centre is at 400 + 2 * 50 = 500, and half of
    // the 200 width back from there is 400.
    EXPECT_TRUE(RectNear(rect->GetScreenRect(), {400, 250, 200, 100}));
    // The canvas rectangle stays unscaled and is measured from the canvas centre, hence x = 50 -
    // 50 = 0 and y = -25.
    EXPECT_TRUE(RectNear(rect->GetCanvasRect(), {0, -25, 100, 50}));
}

struct ScalerCase {
    const char* name;
    ScaleMode mode;
    ScreenMatchMode match;
    float matchWidthOrHeight;
    Vector2 reference;
    Vector2 screen;
    float factor;
};

// A plain TEST without a scene, because ComputeScaleFactor takes the screen size as an argument
// and the scaler can stand on its own.
TEST(CanvasScalerTest, ScaleFactorByModeAndMatch) {
    // Against the 800 x 600 reference, the 1600 x 300 screen gives 2 by width and 0.5 by height.
    // Matching halfway averages the logarithms, so doubling and halving cancel to 1, where a plain
    // average would give 1.25. Expand takes the smaller ratio and Shrink the larger. A reference
    // width of zero gives 1 and not a division by zero.
    const ScalerCase cases[] = {
        {"constant",
         ScaleMode::ConstantPixelSize,
         ScreenMatchMode::MatchWidthOrHeight,
         0,
         {800, 600},
         {1600, 300},
         1.5f},
        {"width",
         ScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::MatchWidthOrHeight,
         0,
         {800, 600},
         {1600, 300},
         2},
        {"height",
         ScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::MatchWidthOrHeight,
         1,
         {800, 600},
         {1600, 300},
         0.5f},
        {"halfway on a log scale",
         ScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::MatchWidthOrHeight,
         0.5f,
         {800, 600},
         {1600, 300},
         1},
        {"expand", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::Expand, 0, {800, 600}, {1600, 300}, 0.5f},
        {"shrink", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::Shrink, 0, {800, 600}, {1600, 300}, 2},
        {"zero reference",
         ScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::MatchWidthOrHeight,
         0,
         {0, 600},
         {1600, 300},
         1},
    };
    for (const ScalerCase& c : cases) {
        SCOPED_TRACE(c.name);
        CanvasScaler scaler;
        scaler.uiScaleMode = c.mode;
        // Set in all cases, though only the constant mode returns it. In the others a result of
        // 1.5 would show that the mode was ignored.
        scaler.scaleFactor = 1.5f;
        scaler.screenMatchMode = c.match;
        scaler.matchWidthOrHeight = c.matchWidthOrHeight;
        scaler.referenceResolution = c.reference;
        EXPECT_NEAR(scaler.ComputeScaleFactor(c.screen), c.factor, 1e-5f);
    }
}

TEST_F(RectTransformTest, TransformScaleAndMovesCarryTheRectangle) {
    Canvas* canvas = MakeCanvas("Canvas");
    // The pivot is the bottom-left corner and sits at the screen centre, (400, 300), so scaling
    // stretches the element up and to the right only.
    RectTransform* rect = Element(*canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50});
    rect->GetTransform().SetLocalScale({2, 2, 1});
    EXPECT_TRUE(RectNear(rect->GetScreenRect(), {400, 300, 200, 100})) << "scaled about the pivot";
    const auto corners = rect->GetWorldCorners();
    // Index 1 is the top-left corner: the pivot's x of 400, and 300 plus the doubled height of
    // 100.
    EXPECT_EQ(corners[1], Vector3(400, 400, 0))
        << "corners go bottom-left, top-left, top-right, bottom-right";

    rect->GetTransform().SetPosition({100, 120, 0});
    // Carries the Transform's new position back into the layout values: 100 - 400 = -300 and 120 -
    // 300 = -180 from the anchor at the screen centre. The scale of 2 is kept.
    rect->Place();
    EXPECT_EQ(rect->anchoredPosition, Vector2(-300, -180)) << "moving the Transform moves the element";
    EXPECT_TRUE(RectNear(rect->GetScreenRect(), {100, 120, 200, 100}));
}

TEST_F(RectTransformTest, SetFromScreenPointPutsThePivotUnderThePoint) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* scaler = canvas->GetSceneObject().AddComponent<CanvasScaler>();
    scaler->scaleFactor = 2;
    RectTransform* panel = Element(*canvas, {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 100});
    // The marker hangs from the panel's corner, not from the canvas, so the screen point has to be
    // converted through both the canvas scale and the parent's placement.
    RectTransform* marker = Element(*panel, {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    marker->SetFromScreenPoint({250, 175});
    // Ten canvas units become 20 on screen, centred on the point: 250 - 10 = 240 and 175 - 10 =
    // 165.
    EXPECT_TRUE(RectNear(marker->GetScreenRect(), {240, 165, 20, 20}));
    const std::optional<Vector2> local = marker->ScreenPointToLocal({250, 175});
    // The conversion returns an optional, so it is checked before being dereferenced. Local points
    // are measured from the pivot, which was just put under this same point.
    ASSERT_TRUE(local.has_value());
    EXPECT_EQ(*local, Vector2(0, 0));
}

TEST_F(RectTransformTest, CanvasThroughACameraCoversItsViewport) {
    SceneObject* cameraObject = world.CreateObject("Camera", scene);
    cameraObject->GetTransform().SetPosition({5, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 3;
    // The camera draws into the right half of the screen, so its viewport is 400 x 600 and starts
    // at x = 400.
    camera->rect = {0.5f, 0, 0.5f, 1};
    Canvas* canvas = MakeCanvas("Canvas");
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    // The camera stands at z = -10 and looks towards positive z, so the canvas plane ends up at
    // -10 + 5 = -5.
    canvas->planeDistance = 5;

    EXPECT_EQ(canvas->GetCanvasSize(), Vector2(400, 600));
    RectTransform* full = Element(*canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    EXPECT_TRUE(RectNear(full->GetScreenRect(), {400, 0, 400, 600}));
    EXPECT_NEAR(full->GetTransform().GetPosition().z, -5, 1e-4f)
        << "the canvas stands planeDistance in front";
    // Canvas coordinates start at the viewport's corner, so the box covers x 500 to 550 and y 100
    // to 150 on screen. The second point below, (120, 120), would be inside only if the viewport's
    // offset were left out.
    RectTransform* box = Element(*canvas, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {50, 50});
    EXPECT_TRUE(box->ContainsScreenPoint({520, 120}));
    EXPECT_FALSE(box->ContainsScreenPoint({120, 120}));
}

}  // namespace
}  // namespace Engine::Testing
