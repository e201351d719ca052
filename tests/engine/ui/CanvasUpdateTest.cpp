// A canvas update lays a canvas out again only when something layout reads changed since its last
// layout, including fields written directly between the events and drawing or between frames.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutRebuilder.h"
#include "tests/engine/ui/UiTestScene.h"

namespace Engine::Testing {
namespace {

// A layout element that counts how often layout asks it for its sizes.
class CountingLayoutProbe final : public Component, public ILayoutElement {
public:
    void CalculateLayoutInputHorizontal() override { ++calculations; }
    void CalculateLayoutInputVertical() override {}
    float GetMinWidth() const override { return -1; }
    float GetPreferredWidth() const override { return -1; }
    float GetFlexibleWidth() const override { return -1; }
    float GetMinHeight() const override { return -1; }
    float GetPreferredHeight() const override { return -1; }
    float GetFlexibleHeight() const override { return -1; }
    void AppendLayoutInputs(LayoutSignature&) const override {}

    int calculations = 0;
};

class CanvasUpdateTest : public UiTest {
public:
    // A column of three images preferring heights 40, 60 and 30, stacked from its top.
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas("Canvas");
        column = MakeRect("Column", *canvas, {100, 100, 200, 300});
        group = column->GetSceneObject().AddComponent<VerticalLayoutGroup>();
        group->spacing = 5;
        group->childForceExpandHeight = false;
        probe = column->GetSceneObject().AddComponent<CountingLayoutProbe>();
        for (float height : {40.0f, 60.0f, 30.0f}) {
            UiImage* image = MakeImage("Row", *column, {0, 0, 10, 10});
            auto* element = image->GetSceneObject().AddComponent<LayoutElement>();
            element->preferredHeight = height;
            rows.push_back(image);
            elements.push_back(element);
        }
    }

    void EventsFrame() { Frame(); }

    // What a layout from scratch gives, drawn.
    std::vector<Rect> FreshlyLaidOutRects() {
        RectTransform& root = *RectTransform::Of(canvas->GetSceneObject());
        LayoutRebuilder::ForceRebuildLayoutImmediate(root);
        root.PlaceSubtree();
        return DrawnRects();
    }

    // The drawn rectangles, bottom first.
    std::vector<Rect> DrawnRects() {
        list.Reset(Screen::Width(), Screen::Height());
        DrawUi(list);
        std::vector<Rect> rects;
        for (const DrawItem* item : list.OverlayInDrawOrder()) {
            const DrawQuad& quad = std::get<DrawQuad>(item->shape);
            rects.push_back(
                Rect::MinMaxRect(quad.corners[0].x, quad.corners[0].y, quad.corners[2].x, quad.corners[2].y));
        }
        return rects;
    }

    static bool SameRects(const std::vector<Rect>& a, const std::vector<Rect>& b) {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!RectNear(a[i], b[i]))
                return false;
        }
        return true;
    }
    static void ExpectSameRects(const std::vector<Rect>& actual, const std::vector<Rect>& expected) {
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i)
            EXPECT_TRUE(RectNear(actual[i], expected[i])) << "rect " << i;
    }

    Canvas* canvas = nullptr;
    RectTransform* column = nullptr;
    VerticalLayoutGroup* group = nullptr;
    CountingLayoutProbe* probe = nullptr;
    std::vector<UiImage*> rows;
    std::vector<LayoutElement*> elements;
    DrawList list;
};

TEST_F(CanvasUpdateTest, UnchangedCanvasIsLaidOutOnce) {
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
        DrawnRects();
    }
    EXPECT_EQ(probe->calculations, 1);
}

// Each change is made after the events' update (as authored code in Update would) or after drawing
// (as code at the end of a frame would), and must show in the frame drawn next, exactly as a layout
// from scratch lays it out, after one layout.
TEST_F(CanvasUpdateTest, FieldsWrittenBetweenTheUpdatesShowInTheDrawnFrame) {
    struct Case {
        const char* name;
        std::function<void(CanvasUpdateTest&)> change;
    };
    const std::vector<Case> cases = {
        {"a layout element's preferred height",
         [](CanvasUpdateTest& t) { t.elements[0]->preferredHeight = 90; }},
        {"a layout element disabled", [](CanvasUpdateTest& t) { t.elements[0]->SetEnabled(false); }},
        {"a row hidden", [](CanvasUpdateTest& t) { t.rows[0]->GetSceneObject().SetActive(false); }},
        {"the rows reordered", [](CanvasUpdateTest& t) { t.rows[2]->GetSceneObject().SetSiblingIndex(0); }},
        {"the group's spacing", [](CanvasUpdateTest& t) { t.group->spacing = 25; }},
        {"the column's height", [](CanvasUpdateTest& t) { t.column->sizeDelta.y = 150; }},
        {"the column's anchors",
         [](CanvasUpdateTest& t) {
             t.column->anchorMin = t.column->anchorMax = {0, 1};
         }},
        {"the screen's size",
         [](CanvasUpdateTest& t) {
             t.column->anchorMin = t.column->anchorMax = {0, 1};
             t.EventsFrame();
             t.DrawnRects();
             Screen::SetSize(800, 500);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool betweenFrames : {false, true}) {
            SCOPED_TRACE(betweenFrames ? "between frames" : "between the events and drawing");
            TearDown();
            rows.clear();
            elements.clear();
            SetUp();
            Frame();
            const std::vector<Rect> before = DrawnRects();
            int calculations = 0;
            if (betweenFrames) {
                c.change(*this);
                calculations = probe->calculations;
                Frame();
            } else {
                Frame();
                c.change(*this);
                calculations = probe->calculations;
            }
            const std::vector<Rect> drawn = DrawnRects();
            EXPECT_EQ(probe->calculations, calculations + 1) << "laid out once more before drawing";

            ExpectSameRects(drawn, FreshlyLaidOutRects());
            EXPECT_FALSE(SameRects(drawn, before)) << "the change moves what is drawn";
        }
    }
}

}  // namespace
}  // namespace Engine::Testing
