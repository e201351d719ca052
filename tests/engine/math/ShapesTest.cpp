/*
 * Checks the edge rules of Rect and Bounds and the arithmetic and conversions of Color. The two
 * shapes differ on purpose-critical points: Rect excludes its maximum edges and needs shared
 * interior to overlap, while Bounds includes its faces and counts touching as intersecting. Color
 * works in floats that may leave the 0 to 1 range, and clamping happens on conversion to bytes.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "tests/engine/math/MathPrinters.h"

using namespace Engine;

TEST(Rect, ContainsTheMinimumEdgesButNotTheMaximumEdges) {
    // The values are x, y, width and height, so the right edge is 10 + 30 = 40 and the centre is
    // (25, 40).
    const Rect rect{10, 20, 30, 40};
    EXPECT_EQ(rect.XMax(), 40.0f);
    EXPECT_EQ(rect.YMax(), 60.0f);
    EXPECT_TRUE(rect.Center().ExactlyEquals({25, 40}));
    EXPECT_TRUE(rect.Contains({10, 20}));
    EXPECT_TRUE(rect.Contains({39.9f, 59.9f}));
    EXPECT_FALSE(rect.Contains({40, 30}));
    EXPECT_FALSE(rect.Contains({20, 60}));
    EXPECT_FALSE(rect.Contains({9.9f, 30}));
    // A negative width contains nothing, even though x = 7 lies between the two edges at 5 and 10.
    EXPECT_FALSE((Rect{10, 10, -5, 5}).Contains({7, 12}));
}

TEST(Rect, OverlapsNeedsSharedInteriorAndMinMaxRectBuildsFromEdges) {
    const Rect a = Rect::MinMaxRect(0, 0, 10, 10);
    EXPECT_EQ(a.width, 10.0f);
    EXPECT_TRUE(a.Overlaps(Rect{9, 9, 5, 5}));
    EXPECT_FALSE(a.Overlaps(Rect{10, 0, 5, 5}));  // touching edge only
    EXPECT_TRUE(a.Overlaps(Rect{2, 2, 1, 1}));    // inside
    // Read as a normalised area this would cover -15 to 5 and overlap, but negative sizes are not
    // normalised.
    EXPECT_FALSE(a.Overlaps(Rect{5, 5, -20, -20}));
    Rect moved = a;
    // Moving the left edge keeps the right edge fixed, so the width shrinks from 10 to 6.
    moved.SetXMin(4);
    EXPECT_EQ(moved.XMax(), 10.0f);
    EXPECT_EQ(moved.width, 6.0f);
}

TEST(Bounds, FacesAreInsideAndEncapsulateGrowsJustEnough) {
    Bounds box = Bounds::FromCenterSize({0, 0, 0}, {2, 4, 6});
    EXPECT_TRUE(box.Min().ExactlyEquals({-1, -2, -3}));
    EXPECT_TRUE(box.Max().ExactlyEquals({1, 2, 3}));
    EXPECT_TRUE(box.Contains({1, 2, 3}));
    EXPECT_FALSE(box.Contains({1.01f, 0, 0}));
    box.Encapsulate(Vector3{5, 0, 0});
    EXPECT_TRUE(Near(box.Min(), {-1, -2, -3}));
    EXPECT_TRUE(Near(box.Max(), {5, 2, 3}));
    // Only the sides that are exceeded move: x down to -4 and y up to 9. The others keep their
    // earlier extent.
    box.Encapsulate(Bounds::FromMinMax({-4, -1, -1}, {0, 9, 0}));
    EXPECT_TRUE(Near(box.Min(), {-4, -2, -3}));
    EXPECT_TRUE(Near(box.Max(), {5, 9, 3}));
}

TEST(Bounds, TouchingBoxesIntersect) {
    const Bounds a = Bounds::FromMinMax({0, 0, 0}, {1, 1, 1});
    EXPECT_TRUE(a.Intersects(Bounds::FromMinMax({1, 0, 0}, {2, 1, 1})));
    EXPECT_FALSE(a.Intersects(Bounds::FromMinMax({1.5f, 0, 0}, {2, 1, 1})));
    // A gap on one axis, here z, is enough to separate the boxes.
    EXPECT_FALSE(a.Intersects(Bounds::FromMinMax({0, 0, 2}, {1, 1, 3})));
}

TEST(Color, DefaultIsOpaqueWhiteAndMultiplyTints) {
    EXPECT_TRUE(Color{}.ExactlyEquals(Color::White()));
    const Color tinted = Color{1, 0.5f, 0.2f, 1} * Color{0.5f, 0.5f, 1, 0.5f};
    EXPECT_TRUE(tinted == (Color{0.5f, 0.25f, 0.2f, 0.5f}));
    EXPECT_TRUE((Color::White() * 0.5f) == (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    // Alpha stays 1 because black and white are both opaque.
    EXPECT_TRUE(Color::Lerp(Color::Black(), Color::White(), 0.5f) == (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_TRUE(Color::Lerp(Color::Black(), Color::White(), 3.0f) == Color::White());
}

TEST(Color, BytesRoundAndClamp) {
    // 0.5 * 255 = 127.5 rounds up to 128 and 0.2 * 255 gives 51, while 1.5 and -0.2 clamp to 255
    // and 0.
    EXPECT_EQ((Color{1.5f, -0.2f, 0.5f, 0.2f}).ToBytes(), (ColorBytes{255, 0, 128, 51}));
    const Color fromBytes = Color::FromBytes(255, 0, 51);
    EXPECT_TRUE(fromBytes == (Color{1, 0, 0.2f, 1}));
    EXPECT_EQ(fromBytes.ToBytes(), (ColorBytes{255, 0, 51, 255}));
}

TEST(Color, FromHexReadsSixOrEightDigitsAndRejectsTheRest) {
    const std::optional<Color> orange = Color::FromHex("#ff8000");
    // Fatal on purpose: the next line dereferences the optional, which is undefined when it is
    // empty.
    ASSERT_TRUE(orange.has_value());
    EXPECT_EQ(orange->ToBytes(), (ColorBytes{255, 128, 0, 255}));
    const std::optional<Color> halfRed = Color::FromHex("#FF000080");
    ASSERT_TRUE(halfRed.has_value());
    EXPECT_EQ(halfRed->ToBytes(), (ColorBytes{255, 0, 0, 128}));
    // ToHex writes the alpha digits too, in upper case, so this string survives the round trip.
    EXPECT_EQ(halfRed->ToHex(), "#FF000080");
    // Covers a missing #, wrong digit counts, a non-hex letter and a leading space, none of which
    // may be skipped or padded.
    for (const char* bad : {"", "#", "FF0000", "#FF00", "#GG0000", "#FF0000F", "#FF0000FF00", " #FF0000"}) {
        EXPECT_FALSE(Color::FromHex(bad).has_value()) << bad;
    }
}
