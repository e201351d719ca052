// Hit testing: canvases by sort order then hierarchy, graphics topmost first, and the per-element
// filters (raycast target flag, canvas groups, custom shapes, rect masks, activity).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiTestScene.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Takes hits only at or below a screen height, like a button that only answers near the bottom.
class BelowHeightFilter final : public Component, public ICanvasRaycastFilter {
public:
    // Inclusive limit in screen units. At the default of 0 only points on or below the bottom edge
    // pass, so a test has to set it.
    float maxY = 0;
    bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const override {
        (void)eventCamera;
        return screenPoint.y <= maxY;
    }
};

// Fixture with an event system but no canvas; the tests build their own hierarchies and ask for
// hits directly, without sending input.
class RaycastTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        events = MakeEventSystem();
    }

    // Reduces the hits to object names and keeps their order, front to back, so that one
    // ElementsAre checks both who was hit and in which order.
    std::vector<std::string> HitsAt(Vector2 point) {
        std::vector<RaycastResult> hits;
        events->RaycastAll(point, hits);
        std::vector<std::string> names;
        for (const RaycastResult& hit : hits)
            names.push_back(hit.gameObject->GetName());
        return names;
    }

    EventSystem* events = nullptr;
};

// All five images cover (105, 105), so the list shows the full ordering. Front is created first
// but sorts highest by its order of 5; Back and LaterBack tie at 0, and the later one lies on top.
TEST_F(RaycastTest, CanvasesBySortOrderThenHierarchyAndGraphicsTopmostFirst) {
    Canvas* front = MakeCanvas("Front", 5);
    Canvas* back = MakeCanvas("Back", 0);
    Canvas* laterBack = MakeCanvas("LaterBack", 0);
    MakeImage("Backdrop", *back, {0, 0, 800, 600});
    UiImage* panel = MakeImage("Panel", *front, {100, 100, 200, 200});
    // Placed relative to Panel, so it spans 100 to 150 on screen. A child is drawn over its
    // parent, and a later sibling over both.
    MakeImage("PanelChild", *panel, {0, 0, 50, 50});
    MakeImage("LaterSibling", *front, {100, 100, 20, 20});
    MakeImage("Overlay", *laterBack, {90, 90, 20, 20});

    EXPECT_THAT(HitsAt({105, 105}),
                ElementsAre("LaterSibling", "PanelChild", "Panel", "Overlay", "Backdrop"));
    EXPECT_THAT(HitsAt({500, 500}), ElementsAre("Backdrop"));
    EXPECT_THAT(HitsAt({900, 100}), IsEmpty()) << "off the screen";

    std::vector<RaycastResult> hits;
    events->RaycastAll({105, 105}, hits);
    // Guards the indexing below, which would read past the end if there were fewer hits.
    ASSERT_EQ(hits.size(), 5u);
    EXPECT_EQ(hits[0].sortingOrder, 5);
    // Within one canvas a higher draw index means drawn later and so nearer the viewer.
    EXPECT_GT(hits[0].drawIndex, hits[1].drawIndex);
    EXPECT_EQ(hits[0].canvas.Get(), front);
    EXPECT_EQ(hits[0].worldPosition, Vector3(105, 105, 0));

    // The new order counts from the next cast on. Front's three hits move behind the others as a
    // block and keep their order among themselves.
    front->sortingOrder = -1;
    EXPECT_THAT(HitsAt({105, 105}),
                ElementsAre("Overlay", "Backdrop", "LaterSibling", "PanelChild", "Panel"));
}

TEST_F(RaycastTest, FiltersDecideWhichGraphicsTakeHits) {
    Canvas* canvas = MakeCanvas("Canvas");
    MakeImage("Backdrop", *canvas, {0, 0, 800, 600});
    // A bare rectangle without a graphic. It never appears among the hits and only carries the
    // group that its two images inherit.
    RectTransform* group = MakeRect("Group", *canvas, {0, 0, 400, 400});
    UiImage* inGroup = MakeImage("InGroup", *group, {0, 0, 400, 400});
    UiImage* ignoring = MakeImage("IgnoresParents", *group, {0, 0, 100, 100});
    auto* canvasGroup = group->GetSceneObject().AddComponent<CanvasGroup>();
    auto* ownGroup = ignoring->GetSceneObject().AddComponent<CanvasGroup>();
    ownGroup->ignoreParentGroups = true;
    EXPECT_THAT(HitsAt({50, 50}), ElementsAre("IgnoresParents", "InGroup", "Backdrop"));

    canvasGroup->blocksRaycasts = false;
    EXPECT_THAT(HitsAt({50, 50}), ElementsAre("IgnoresParents", "Backdrop"))
        << "a group that does not block lets hits through, except below a group that ignores it";
    // The inner group still blocks by itself, but now the parent's setting applies as well, and
    // one non-blocking group is enough to let the hit through.
    ownGroup->ignoreParentGroups = false;
    EXPECT_THAT(HitsAt({50, 50}), ElementsAre("Backdrop"));
    // Its blocksRaycasts is still false, yet without the component enabled the flag has no effect.
    canvasGroup->SetEnabled(false);
    EXPECT_THAT(HitsAt({50, 50}), ElementsAre("IgnoresParents", "InGroup", "Backdrop"))
        << "a disabled group is absent";

    // No group filters hits any more at this point, so the misses below come from the graphics'
    // own state: the target flag, the disabled component and then the inactive object.
    inGroup->raycastTarget = false;
    ignoring->SetEnabled(false);
    EXPECT_THAT(HitsAt({50, 50}), ElementsAre("Backdrop"));
    // Enabled again so that the inactive object alone has to explain the next miss.
    ignoring->SetEnabled(true);
    ignoring->GetSceneObject().SetActive(false);
    EXPECT_THAT(HitsAt({50, 50}), ElementsAre("Backdrop"));
}

TEST_F(RaycastTest, CustomShapesAndMasksCutHitAreas) {
    Canvas* canvas = MakeCanvas("Canvas");
    UiImage* button = MakeImage("LowerOnly", *canvas, {0, 0, 200, 300});
    // The image is 300 high but answers only up to 150. Of the two points, 100 passes, while 200
    // is inside the rectangle and is refused by the filter.
    button->GetSceneObject().AddComponent<BelowHeightFilter>()->maxY = 150;
    EXPECT_THAT(HitsAt({50, 100}), ElementsAre("LowerOnly"));
    EXPECT_THAT(HitsAt({50, 200}), IsEmpty());

    RectTransform* viewport = MakeRect("Viewport", *canvas, {400, 0, 100, 100});
    viewport->GetSceneObject().AddComponent<RectMask2D>();
    // Three times as tall as the viewport that masks it. The point (450, 200) lies inside the
    // content but above the mask's top edge at 100.
    MakeImage("Content", *viewport, {0, 0, 100, 300});
    EXPECT_THAT(HitsAt({450, 50}), ElementsAre("Content"));
    EXPECT_THAT(HitsAt({450, 200}), IsEmpty()) << "content outside its mask takes no hit";
}

}  // namespace
}  // namespace Engine::Testing
