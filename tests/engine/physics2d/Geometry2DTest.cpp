// Point-in-polygon with holes, segment crossings, ray casts and overlap tests of the pure geometry.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "engine/physics2d/Geometry2D.h"

namespace Engine::Geometry2D {
namespace {

Path Square(float x0, float y0, float x1, float y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

Paths Reversed(Paths paths) {
    for (Path& path : paths)
        std::reverse(path.begin(), path.end());
    return paths;
}

// A 10 × 10 square with a hole in the middle and a second hole that sticks out over the top-right
// corner (only its part inside the square removes anything).
Paths Holed() {
    return {Square(0, 0, 10, 10), Square(3, 3, 6, 6), Square(8, 8, 12, 12)};
}

// Two overhanging holes leave only the triangle (4, 0), (6, 0), (5, 1) of a 10 × 10 square: a solid
// part with no path corner of its own, bounded by where the holes' edges cross the outer edge and
// each other.
Paths Sliver() {
    return {Square(0, 0, 10, 10),
            {{3, -1}, {20, 16}, {-20, 16}, {-20, -1}},
            {{7, -1}, {20, -1}, {20, 16}, {-10, 16}}};
}

TEST(Geometry2DTest, PointInPolygonWithHolesEitherWinding) {
    struct Case {
        Vector2 point;
        bool inside;
        const char* what;
    };
    const Case cases[] = {
        {{1, 1}, true, "inside the outer path"},
        {{4.5f, 4.5f}, false, "inside a hole"},
        {{3, 4}, true, "on a hole's edge"},
        {{0, 5}, true, "on the outer edge"},
        {{10, 0}, true, "on an outer corner"},
        {{9, 9}, false, "in the overhanging hole"},
        {{10, 10}, false, "outer corner cut away by the overhanging hole"},
        {{10, 8}, true, "where the overhanging hole's edge meets the outer edge"},
        {{11, 11}, false, "overhanging hole outside the outer path"},
        {{8, 5}, true, "beside the overhanging hole"},
        {{-1, 5}, false, "outside"},
        {{5, 10.000001f}, true, "within the edge tolerance"},
    };
    for (const Paths& paths : {Holed(), Reversed(Holed())}) {
        for (const Case& c : cases)
            EXPECT_EQ(PointInPolygon(c.point, paths), c.inside) << c.what;
    }
}

TEST(Geometry2DTest, ConcaveAndDegeneratePaths) {
    // A U shape: the notch between the arms is outside.
    const Paths u = {{{0, 0}, {6, 0}, {6, 6}, {4, 6}, {4, 2}, {2, 2}, {2, 6}, {0, 6}}};
    EXPECT_TRUE(PointInPolygon({1, 5}, u));
    EXPECT_TRUE(PointInPolygon({5, 5}, u));
    EXPECT_FALSE(PointInPolygon({3, 4}, u));
    EXPECT_TRUE(PointInPolygon({3, 2}, u)) << "bottom of the notch is an edge";

    // Paths of fewer than three points enclose nothing: no outer path means no polygon, and such a
    // hole cuts nothing.
    EXPECT_FALSE(PointInPolygon({0.5f, 0}, Paths{{{0, 0}, {1, 0}}}));
    EXPECT_TRUE(PointInPolygon({0.5f, 0.5f}, Paths{Square(0, 0, 1, 1), {{0, 0}, {1, 1}}}));
    EXPECT_FALSE(PointInPolygon({0, 0}, Paths{}));
    EXPECT_LT(BoundsOfPolygon(Paths{}).width, 0);
    EXPECT_FALSE(RaycastPolygon({-1, 0}, {1, 0}, 10, Paths{{{0, 0}, {1, 0}}}));
}

TEST(Geometry2DTest, SegmentIntersections) {
    struct Case {
        Vector2 a0, a1, b0, b1;
        bool meets;
        Vector2 point;
        float t;
        const char* what;
    };
    const Case cases[] = {
        {{0, 0}, {10, 10}, {0, 10}, {10, 0}, true, {5, 5}, 0.5f, "crossing"},
        {{0, 0}, {10, 0}, {4, 0}, {4, 5}, true, {4, 0}, 0.4f, "touching at the second's end"},
        {{0, 0}, {10, 0}, {0, 1}, {10, 1}, false, {}, 0, "parallel apart"},
        {{0, 0},
         {10, 0},
         {12, 0},
         {6, 0},
         true,
         {6, 0},
         0.6f,
         "collinear overlap: nearest the first's start"},
        {{0, 0}, {10, 0}, {11, 0}, {15, 0}, false, {}, 0, "collinear apart"},
        {{0, 0}, {4, 0}, {5, -1}, {5, 1}, false, {}, 0, "would cross if longer"},
        {{3, 0}, {3, 0}, {0, 0}, {10, 0}, true, {3, 0}, 0, "a point on the segment"},
    };
    for (const Case& c : cases) {
        const auto hit = IntersectSegments(c.a0, c.a1, c.b0, c.b1);
        ASSERT_EQ(hit.has_value(), c.meets) << c.what;
        if (hit) {
            EXPECT_EQ(hit->point, c.point) << c.what;
            EXPECT_NEAR(hit->t, c.t, 1e-6) << c.what;
        }
    }
}

TEST(Geometry2DTest, RaycastPolygonFindsTheNearestSolidEdge) {
    const Paths paths = Holed();
    struct Case {
        Vector2 origin, direction;
        float length;
        bool hits;
        float distance;
        Vector2 point, normal;
        const char* what;
    };
    const float infinity = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {{-5, 4.5f}, {1, 0}, 10, true, 5, {0, 4.5f}, {-1, 0}, "from outside onto the outer edge"},
        {{-5, 4.5f}, {1, 0}, 4, false, 0, {}, {}, "too short"},
        {{-100, 1}, {1, 0}, infinity, true, 100, {0, 1}, {-1, 0}, "infinite length"},
        {{4.5f, 4.5f}, {1, 0}, 10, true, 1.5f, {6, 4.5f}, {-1, 0}, "from inside a hole onto its edge"},
        {{1, 1}, {0, 1}, 10, true, 0, {1, 1}, {0, -1}, "starting inside"},
        // The outer edge at y = 10 is cut away by the overhanging hole; the first solid edge below
        // is that hole's bottom edge.
        {{9.5f, 15}, {0, -1}, 20, true, 7, {9.5f, 8}, {0, 1}, "through the overhang"},
        {{5, 12}, {1, 0}, 20, false, 0, {}, {}, "above, through the overhang only"},
    };
    for (const Case& c : cases) {
        const auto hit = RaycastPolygon(c.origin, c.direction, c.length, paths);
        ASSERT_EQ(hit.has_value(), c.hits) << c.what;
        if (hit) {
            EXPECT_NEAR(hit->distance, c.distance, 1e-4) << c.what;
            EXPECT_EQ(hit->point, c.point) << c.what;
            EXPECT_EQ(hit->normal, c.normal) << c.what;
        }
    }
}

TEST(Geometry2DTest, RaycastCircle) {
    const auto hit = RaycastCircle({-5, 0}, {1, 0}, 10, {0, 0}, 1);
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(hit->distance, 4);
    EXPECT_EQ(hit->point, Vector2(-1, 0));
    EXPECT_EQ(hit->normal, Vector2(-1, 0));

    EXPECT_FALSE(RaycastCircle({-5, 0}, {-1, 0}, 10, {0, 0}, 1)) << "heading away";
    EXPECT_FALSE(RaycastCircle({-5, 0}, {1, 0}, 3.9f, {0, 0}, 1)) << "too short";
    EXPECT_FALSE(RaycastCircle({-5, 2}, {1, 0}, 10, {0, 0}, 1)) << "passing by";
    const auto inside = RaycastCircle({0.5f, 0}, {0, 1}, 10, {0, 0}, 1);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->distance, 0);
    EXPECT_EQ(inside->normal, Vector2(0, -1));
}

TEST(Geometry2DTest, CircleAgainstPolygonWithHoles) {
    const Paths paths = Holed();
    struct Case {
        Vector2 center;
        float radius;
        bool overlaps;
        const char* what;
    };
    const Case cases[] = {
        {{4.5f, 4.5f}, 1, false, "inside the hole, clear of its edges"},
        {{4.5f, 4.5f}, 1.6f, true, "inside the hole, reaching its edge"},
        {{4.5f, 4.5f}, 100, true, "centred in the hole, covering everything"},
        {{-1, 5}, 1, true, "touching the outer edge from outside"},
        {{-1, 5}, 0.9f, false, "just short of the outer edge"},
        // From inside the overhang, the nearest solid points are where the hole's edges meet the
        // outer edges, (10, 8) and (8, 10), about 3.16 away.
        {{11, 11}, 3, false, "in the overhang, short of the solid corners"},
        {{11, 11}, 3.2f, true, "in the overhang, reaching the solid corners"},
        {{2, 2}, 0, true, "a point inside"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CircleOverlapsPolygon(c.center, c.radius, paths), c.overlaps) << c.what;

    // The whole sliver lies in the disc while its centre and every point where the circle meets an
    // edge are cut away.
    EXPECT_TRUE(CircleOverlapsPolygon({5, 3}, 3.2f, Sliver()));
    EXPECT_FALSE(CircleOverlapsPolygon({5, 3}, 1.9f, Sliver()));

    const Paths triangle = {{{0, 0}, {4, 0}, {0, 4}}};
    EXPECT_TRUE(CircleOverlapsPolygon({3, 3}, 1.5f, triangle));
    EXPECT_FALSE(CircleOverlapsPolygon({3, 3}, 1.4f, triangle));
    EXPECT_TRUE(CirclesOverlap({0, 0}, 1, {3, 0}, 2)) << "touching";
    EXPECT_FALSE(CirclesOverlap({0, 0}, 1, {3, 0}, 1.9f));
}

TEST(Geometry2DTest, PolygonOverlaps) {
    const Paths paths = Holed();
    struct Case {
        Path other;
        bool overlaps;
        const char* what;
    };
    const Case cases[] = {
        {Square(3.5f, 3.5f, 5.5f, 5.5f), false, "inside the hole"},
        {Square(5, 5, 7, 7), true, "across the hole's edge"},
        {Square(1, 1, 2, 2), true, "inside the solid part"},
        {Square(-5, -5, 20, 20), true, "covering everything"},
        {Square(-3, 0, 0, 2), true, "touching the outer edge"},
        {Square(-3, 0, -1, 2), false, "apart"},
        {Square(9, 9, 11.5f, 11.5f), false, "inside the overhanging hole"},
        {Square(9.5f, 7, 11, 9), true, "reaching below the overhang"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PolygonsOverlap(paths, Paths{c.other}), c.overlaps) << c.what;
        EXPECT_EQ(PolygonsOverlap(Paths{c.other}, paths), c.overlaps) << c.what << " (swapped)";
    }
    // A box around the sliver, with none of its corners or edge crossings on solid ground.
    EXPECT_TRUE(PolygonsOverlap(Sliver(), Paths{Square(3.5f, -0.5f, 6.5f, 2)}));
    EXPECT_FALSE(PolygonsOverlap(Sliver(), Paths{Square(3.5f, 1.5f, 6.5f, 2)}));
    // Crossing without any corner inside the other: a plus sign.
    EXPECT_TRUE(PolygonsOverlap(Paths{Square(0, 2, 6, 4)}, Paths{Square(2, 0, 4, 6)}));
}

}  // namespace
}  // namespace Engine::Geometry2D
