// Layout groups (padding, spacing, alignment, forced expansion, shrinking towards minimums),
// texts reporting their size, and a panel that fits its text rebuilt on request.
#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

namespace Engine::Testing {
namespace {

// Fixture with a vertical group whose numbers recur in the tests. Padding takes 25 units of the
// height, the two gaps take 10 and the preferred heights 130, so 165 of the 300 units are used and
// 135 are spare.
class LayoutTest : public UiTest {
protected:
    // A 200 x 300 column at (100, 100) with three children preferring heights 40, 60 and 30.
    void SetUp() override {
        UiTest::SetUp();
        Canvas* canvas = MakeCanvas("Canvas");
        column = MakeRect("Column", *canvas, {100, 100, 200, 300});
        group = column->GetSceneObject().AddComponent<VerticalLayoutGroup>();
        // The order is left, right, top, bottom, as the expected positions show: 10 in from the
        // sides, 20 below the top edge and 5 above the bottom one.
        group->padding = {10, 10, 20, 5};
        group->spacing = 5;
        // Switched off so that spare height stays unused; the expansion test turns it back on.
        group->childForceExpandHeight = false;
        for (float height : {40.0f, 60.0f, 30.0f}) {
            // The 10 x 10 rectangle is only a starting value. It stays visible where the group
            // leaves a child, or one of its dimensions, alone.
            RectTransform* child = MakeRect("Child", *column, {0, 0, 10, 10});
            auto* element = child->GetSceneObject().AddComponent<LayoutElement>();
            element->preferredHeight = height;
            children.push_back(child);
            elements.push_back(element);
        }
    }

    // Lays out the column at once, so a test can read the rectangles on the next line without
    // running a frame.
    void Rebuild() { LayoutRebuilder::ForceRebuildLayoutImmediate(*column); }

    RectTransform* column = nullptr;
    VerticalLayoutGroup* group = nullptr;
    // Parallel to elements: the same index means the same child, in stacking order from the top.
    std::vector<RectTransform*> children;
    std::vector<LayoutElement*> elements;
};

TEST_F(LayoutTest, ColumnStacksChildrenWithPaddingAndSpacing) {
    Rebuild();
    // The column's top edge is at y = 400; children start 20 below it, 5 apart, 10 in from the sides.
    EXPECT_TRUE(RectNear(children[0]->GetScreenRect(), {110, 340, 180, 40}));
    // Each child hangs below the one before: 340 - 5 - 60 = 275, then 275 - 5 - 30 = 240. The
    // width is 200 less the side padding, or 180.
    EXPECT_TRUE(RectNear(children[1]->GetScreenRect(), {110, 275, 180, 60}));
    EXPECT_TRUE(RectNear(children[2]->GetScreenRect(), {110, 240, 180, 30}));
    // Vertical padding, the three preferred heights and two gaps, 165 in total. The column's
    // actual height of 300 plays no part.
    EXPECT_FLOAT_EQ(group->GetPreferredHeight(), 25 + 130 + 10);
}

TEST_F(LayoutTest, ChildAlignmentPlacesTheBlockWhenNothingIsFlexible) {
    group->childAlignment = TextAlignment::LowerCenter;
    Rebuild();
    // 135 spare units put the whole block at the bottom.
    EXPECT_TRUE(RectNear(children[0]->GetScreenRect(), {110, 205, 180, 40}));
    // The lowest child rests on the bottom padding, 100 + 5 = 105, which is its top-aligned 240
    // moved down by 135.
    EXPECT_TRUE(RectNear(children[2]->GetScreenRect(), {110, 105, 180, 30}));
}

TEST_F(LayoutTest, ForcedExpansionSharesTheSpareRoomByFlexibility) {
    // Forcing expansion treats a child without flexibility as having 1, so the 135 spare units
    // split evenly into 45 each.
    group->childForceExpandHeight = true;
    Rebuild();
    EXPECT_FLOAT_EQ(children[0]->GetSize().y, 40 + 45);
    EXPECT_FLOAT_EQ(children[1]->GetSize().y, 60 + 45);
    EXPECT_TRUE(RectNear(children[2]->GetScreenRect(), {110, 105, 180, 75}));

    // The shares are now 1, 2 and 1. A quarter of 135 is 33.75, and the second child gets twice
    // that, 67.5, on top of its preferred height.
    elements[1]->flexibleHeight = 2;
    Rebuild();
    EXPECT_FLOAT_EQ(children[0]->GetSize().y, 40 + 33.75f);
    EXPECT_FLOAT_EQ(children[1]->GetSize().y, 60 + 67.5f);
}

TEST_F(LayoutTest, TooLittleRoomShrinksChildrenTowardsTheirMinimums) {
    // Below the preferred total of 165 but above the minimum total of 65, so the children must
    // land between their two sizes.
    column->sizeDelta.y = 100;
    for (LayoutElement* element : elements)
        element->minHeight = 10;
    Rebuild();
    // Minimum total 25 + 30 + 10 = 65, preferred 165: 100 lies 35% of the way.
    const float t = 35.0f / 100.0f;
    // The results are 20.5, 27.5 and 17, which add up to 65. With 25 of padding and 10 of gaps
    // that fills the 100 units exactly.
    EXPECT_NEAR(children[0]->GetSize().y, 10 + (40 - 10) * t, 1e-3f);
    EXPECT_NEAR(children[1]->GetSize().y, 10 + (60 - 10) * t, 1e-3f);
    EXPECT_NEAR(children[2]->GetSize().y, 10 + (30 - 10) * t, 1e-3f);
}

TEST_F(LayoutTest, IgnoredAndInactiveChildrenAreLeftOut) {
    elements[0]->ignoreLayout = true;
    children[1]->GetSceneObject().SetActive(false);
    Rebuild();
    // As the only child left in the layout it takes the first place, 400 - 20 - 30 = 350. Neither
    // left-out child leaves a gap behind.
    EXPECT_TRUE(RectNear(children[2]->GetScreenRect(), {110, 350, 180, 30}));
    EXPECT_TRUE(RectNear(children[0]->GetScreenRect(), {100, 100, 10, 10}))
        << "an ignored child keeps its place";
}

TEST_F(LayoutTest, ChildrenKeepTheirSizeWhenTheGroupDoesNotControlIt) {
    // Only the width is released. The child keeps its own 10 units, right-aligned at 300 - 10 - 10
    // = 280, while its height is still set to the preferred 40.
    group->childControlWidth = false;
    group->childAlignment = TextAlignment::UpperRight;
    Rebuild();
    EXPECT_TRUE(RectNear(children[0]->GetScreenRect(), {280, 340, 10, 40}));
}

TEST_F(LayoutTest, RowTakesTextWidthAndFlexibleRoom) {
    Canvas* canvas = MakeCanvas("RowCanvas");
    RectTransform* row = MakeRect("Row", *canvas, {0, 0, 300, 50});
    auto* rowGroup = row->GetSceneObject().AddComponent<HorizontalLayoutGroup>();
    rowGroup->childForceExpandWidth = false;
    auto* label = MakeRect("Label", *row, {})->GetSceneObject().AddComponent<Text>();
    label->text = "abcd";
    label->fontSize = 20;
    RectTransform* filler = MakeRect("Filler", *row, {});
    // No preferred width, only flexibility, so the filler gets what the label leaves: 300 - 40 =
    // 260.
    filler->GetSceneObject().AddComponent<LayoutElement>()->flexibleWidth = 1;
    LayoutRebuilder::ForceRebuildLayoutImmediate(*row);
    // The built-in font sets Latin letters half an em wide.
    EXPECT_TRUE(RectNear(label->GetRectTransform()->GetScreenRect(), {0, 0, 40, 50}));
    EXPECT_TRUE(RectNear(filler->GetScreenRect(), {40, 0, 260, 50}));
}

// The panel's height depends on how the text wraps, and the wrapping on the width the group gives
// it. One rebuild call has to settle the widths first and the heights after.
TEST_F(LayoutTest, PanelFitsItsWrappedTextAtOnceWhenRebuilt) {
    Canvas* canvas = MakeCanvas("PanelCanvas");
    RectTransform* panel = MakeRect("Panel", *canvas, {0, 0, 120, 10});
    auto* panelGroup = panel->GetSceneObject().AddComponent<VerticalLayoutGroup>();
    panelGroup->padding = {10, 10, 5, 5};
    // Only the height follows the content; the width stays at 120, which leaves 100 for the text
    // after the side padding.
    panel->GetSceneObject().AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    auto* text = MakeRect("Text", *panel, {})->GetSceneObject().AddComponent<Text>();
    text->fontSize = 20;
    text->text = "あいうえおかきく";  // one em each: five fit on a 100-unit line
    LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
    // Eight characters at five to a line make two lines of 20, plus 10 of vertical padding.
    EXPECT_FLOAT_EQ(panel->GetSize().y, 2 * 20 + 10);
    EXPECT_FLOAT_EQ(text->GetRectTransform()->GetSize().x, 100);

    // Fifteen characters now fill exactly three lines, so the panel must grow to 70 on the next
    // rebuild.
    text->text += "けこさしすせそ";
    LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
    EXPECT_FLOAT_EQ(panel->GetSize().y, 3 * 20 + 10);
}

}  // namespace
}  // namespace Engine::Testing
