// The polygon path search on plain geometry: corner sequences on a table of polygons, the fast
// walkability test against probe-by-probe sampling, the cache against uncached queries, bad shapes.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "tavo/navigation/PolygonPathFinder.h"
#include "tavo/navigation/ShortestPath.h"

namespace {

using Engine::Vector2;
using Paths2 = Engine::Geometry2D::Paths;

// The outline shared by several cases; a hole is added as a further path after it.
const Engine::Geometry2D::Path kNavSquare{{0, 0}, {10, 0}, {10, 10}, {0, 10}};

// Cuts each number to its first five characters, so points are compared as short text that a
// failure message can show. 4.5 becomes 4.500 and 10 becomes 10.00. The digits are cut off, not
// rounded, and a minus sign takes one of the five places.
std::string NavPointsText(const std::vector<Vector2>& points) {
    std::string text;
    for (const Vector2& p : points)
        text += "(" + std::to_string(p.x).substr(0, 5) + "," + std::to_string(p.y).substr(0, 5) + ")";
    return text;
}

// One row of the table. The first path of the polygon is the outline and later ones are holes; the
// expected points leave out the start, as FindPath does.
struct PathCase {
    const char* name;
    Paths2 polygon;
    Vector2 start;
    Vector2 target;
    std::vector<Vector2> expected;
};

TEST(PolygonPathFinder, CornerSequencesOnATableOfPolygons) {
    // In the first hole case the line at x 4.5 is 0.5 from the hole's left side and 1.5 from its
    // right, so the way goes by (4,4) and (4,6). In the snapped case the start (-2,5) moves to the
    // edge at (0,5), which is not listed, and the hole's lower side is the nearer one.
    const std::vector<PathCase> cases = {
        {"convex: in plain sight", {kNavSquare}, {1, 1}, {9, 9}, {{9, 9}}},
        {"concave L: round the inner corner",
         {{{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}}},
         {8, 2},
         {2, 8},
         {{4, 4}, {2, 8}}},
        {"hole: round its nearer side",
         {kNavSquare, {{4, 4}, {6, 4}, {6, 6}, {4, 6}}},
         {4.5f, 1},
         {4.5f, 9},
         {{4, 4}, {4, 6}, {4.5f, 9}}},
        {"target inside the hole: the nearest edge sample",
         {kNavSquare, {{4, 4}, {6, 4}, {6, 6}, {4, 6}}},
         {5, 1},
         {5, 5},
         {{5, 4}}},
        {"start outside the mesh: snapped to the edge, then round the hole",
         {kNavSquare, {{4, 4.5f}, {6, 4.5f}, {6, 6.5f}, {4, 6.5f}}},
         {-2, 5},
         {8, 5},
         {{4, 4.5f}, {6, 4.5f}, {8, 5}}},
        {"a corridor narrower than the probe is still in plain sight",
         {{{0, 0}, {10, 0}, {10, 0.01f}, {0, 0.01f}}},
         {0.5f, 0.005f},
         {9.5f, 0.005f},
         {{9.5f, 0.005f}}},
    };
    for (const PathCase& c : cases) {
        // The table is run with and without the cache, and a fresh finder for each run keeps one
        // case from filling the cache of the next.
        for (bool cache : {true, false}) {
            Tavo::PolygonPathFinder finder;
            finder.SetPolygons({c.polygon}, 0.02f, cache);
            const auto result = finder.FindPath(c.start, c.target);
            EXPECT_EQ(NavPointsText(result.points), NavPointsText(c.expected))
                << c.name << (cache ? " (cached)" : " (uncached)");
        }
    }
}

// The result is one polygon made of several paths, so callers wrap it in another pair of braces to
// get the list of polygons that SetPolygons takes.
Paths2 NavTestRoom() {
    // A concave room (a notch in the top) with three holes.
    return {{{0, 0}, {12, 0}, {12, 8}, {7, 8}, {7, 5}, {5, 5}, {5, 8}, {0, 8}},
            {{2, 2}, {3, 2}, {3, 3}, {2, 3}},
            {{8, 1}, {10, 1.5f}, {9, 3}},
            {{9, 5}, {10, 5}, {10, 6}, {9, 6}}};
}

TEST(WalkableArea, TheEdgeWalkGivesTheProbeByProbeAnswerOnRandomSegments) {
    Tavo::WalkableArea area;
    area.SetPolygons({NavTestRoom()});
    // The fixed seed gives the same segments on each run, so a failure can be repeated.
    Engine::Random random(7);
    int clear = 0;
    for (int i = 0; i < 3000; ++i) {
        // The room is 12 by 8, and the points reach one unit beyond it on each side, so segments
        // that start or end outside are tested too.
        const Vector2 a{random.Range(-1.0f, 13.0f), random.Range(-1.0f, 9.0f)};
        const Vector2 b{random.Range(-1.0f, 13.0f), random.Range(-1.0f, 9.0f)};
        for (float radius : {0.02f, 0.1f}) {
            const bool fast = area.IsLineClear(a, b, radius);
            // The slower probing is the reference. ASSERT stops at the first difference, and the
            // message holds the segment and radius needed to replay it.
            ASSERT_EQ(fast, area.IsLineClearByProbes(a, b, radius))
                << "segment (" << a.x << "," << a.y << ")-(" << b.x << "," << b.y << ") radius " << radius;
            clear += fast ? 1 : 0;
        }
    }
    // Both answers occur, so the comparison means something.
    EXPECT_GT(clear, 300);
    EXPECT_LT(clear, 5700);
}

TEST(WalkableArea, SegmentsAlongEdgesAndThroughCornersAreClear) {
    Tavo::WalkableArea area;
    area.SetPolygons({NavTestRoom()});
    // This segment joins opposite corners of the first hole and runs straight through it. The line
    // asks that both tests agree and does not state the answer itself.
    EXPECT_TRUE(area.IsLineClear({2, 2}, {3, 3}, 0.02f) == area.IsLineClearByProbes({2, 2}, {3, 3}, 0.02f));
    EXPECT_TRUE(area.IsLineClear({0, 0}, {12, 0}, 0.02f));
    // This one runs along the left side of the same hole: touching an edge is still clear.
    EXPECT_TRUE(area.IsLineClear({2, 2}, {2, 3}, 0.02f));
    // A segment without length is a single point, and it is clear when that point is in the area.
    EXPECT_TRUE(area.IsLineClear({1, 1}, {1, 1}, 0.02f));
    EXPECT_FALSE(area.IsLineClear({6, 4}, {6, 7}, 0.02f));  // into the notch
}

TEST(PolygonPathFinder, TheCacheGivesTheUncachedAnswersOnRandomPoints) {
    Tavo::PolygonPathFinder cached;
    Tavo::PolygonPathFinder uncached;
    // The two finders differ in the cache flag alone. Both serve all 300 queries, so the cached
    // one answers later queries with what earlier ones left behind.
    cached.SetPolygons({NavTestRoom()}, 0.02f, true);
    uncached.SetPolygons({NavTestRoom()}, 0.02f, false);
    Engine::Random random(11);
    int turning = 0;
    for (int i = 0; i < 300; ++i) {
        const Vector2 start{random.Range(-1.0f, 13.0f), random.Range(-1.0f, 9.0f)};
        const Vector2 target{random.Range(-1.0f, 13.0f), random.Range(-1.0f, 9.0f)};
        const auto a = cached.FindPath(start, target);
        const auto b = uncached.FindPath(start, target);
        ASSERT_EQ(NavPointsText(a.points), NavPointsText(b.points));
        // A result with more than one point has turned a corner. Without enough of these, the
        // comparison would mostly cover straight lines, which say little about the cache.
        turning += a.points.size() > 1 ? 1 : 0;
    }
    EXPECT_GT(turning, 30);
}

TEST(PolygonPathFinder, BadPolygonsGiveStraightLinesOrSomePathButNeverHang) {
    Tavo::PolygonPathFinder twoCorners;
    // The polygon is left out for having fewer than three corners, so the finder counts as empty
    // and answers with the target alone.
    twoCorners.SetPolygons({{{{0, 0}, {1, 1}}}}, 0.02f, true);
    EXPECT_TRUE(twoCorners.IsEmpty());
    EXPECT_EQ(NavPointsText(twoCorners.FindPath({0, 0}, {5, 5}).points), NavPointsText({{5, 5}}));

    Tavo::PolygonPathFinder bowtie;
    // Two edges of this outline cross at (5,5), which leaves a left and a right triangle that meet
    // in a point. The query goes from one to the other, and the test asks just for some path that
    // ends at the target.
    bowtie.SetPolygons({{{{0, 0}, {10, 10}, {10, 0}, {0, 10}}}}, 0.02f, true);
    const auto result = bowtie.FindPath({1, 5}, {9, 5});
    EXPECT_FALSE(result.points.empty());
    EXPECT_EQ(result.points.back(), (Vector2{9, 5}));

    Tavo::PolygonPathFinder none;
    none.SetPolygons({}, 0.02f, true);
    EXPECT_EQ(NavPointsText(none.FindPath({0, 0}, {5, 5}).points), NavPointsText({{5, 5}}));
}

TEST(ShortestPath, TheReadBackIsCappedAndTiesGoToTheLowerIndex) {
    // A chain 0 → 2 → 3 → … → 9 → 1 of unit steps.
    auto chainWeight = [](int i, int j) {
        const int next = i == 0 ? 2 : i == 9 ? 1 : i + 1;
        return (j == next && i != 1) ? 1.0f : -1.0f;
    };
    EXPECT_EQ(Tavo::ShortestPath(10, chainWeight, 0, 1, 1000),
              (std::vector<int>{0, 2, 3, 4, 5, 6, 7, 8, 9, 1}));
    // The chain is read back from the goal, so a limit of 3 keeps its last three nodes, and the
    // start is the part that is lost.
    EXPECT_EQ(Tavo::ShortestPath(10, chainWeight, 0, 1, 3), (std::vector<int>{8, 9, 1}));
    // Two equal ways 0 → 2 → 1 and 0 → 3 → 1: through 2.
    auto diamond = [](int i, int j) { return (i == 0 && j >= 2) || (i >= 2 && j == 1) ? 1.0f : -1.0f; };
    // Both ways cost 2, so the result depends on the tie rule alone.
    EXPECT_EQ(Tavo::ShortestPath(4, diamond, 0, 1, 1000), (std::vector<int>{0, 2, 1}));
    auto none = [](int, int) { return -1.0f; };
    // A goal that cannot be reached gives an empty chain, not one with just the start or the goal.
    EXPECT_TRUE(Tavo::ShortestPath(4, none, 0, 1, 1000).empty());
}

TEST(PolygonPathFinder, ANearbyPointIsReachableOrThePointItself) {
    Tavo::PolygonPathFinder finder;
    finder.SetPolygons({NavTestRoom()}, 0.02f, true);
    Engine::Random random(3);
    for (int i = 0; i < 50; ++i) {
        const Vector2 near = finder.GetPointNear({1, 1}, 0.5f, 3.0f, random);
        // The circle gives a tolerance: a point that lies on an edge, or less than 0.05 outside
        // it, still passes.
        EXPECT_TRUE(finder.Area().CircleTouches(near, 0.05f)) << near.x << "," << near.y;
    }
}

}  // namespace

namespace {

// Compares two searches on the same random graphs. The plain one sees each pair's final weight;
// the lazy one gets a possible weight for some pairs and must ask whether the pair is clear. Equal
// lengths are common here, so the chains match only if both searches also settle ties alike.
TEST(ShortestPath, TestingPairsLazilyGivesThePlainSearchsChainOnRandomGraphsWithTies) {
    Engine::Random random(23);
    int found = 0;
    for (int graph = 0; graph < 400; ++graph) {
        const int count = random.Range(3, 14);
        const auto n = static_cast<std::size_t>(count);
        // Small whole weights make many equally short ways; some pairs are known, the others
        // are tested on demand.
        std::vector<float> weight(n * n, -1.0f);
        std::vector<char> known(n * n, 0);
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t j = i + 1; j < n; ++j) {
                const bool clear = random.Range(0, 3) != 0;
                const float w = static_cast<float>(random.Range(1, 4));
                // A blocked pair keeps its length behind the sign: length 2 is stored as -12 when
                // blocked and as 2 when clear. The lazy search can so be given the length before
                // it learns that the way is closed.
                weight[i * n + j] = weight[j * n + i] = clear ? w : -(w + 10.0f);
                // Like the weights, this mark is set for both directions, so a pair is treated
                // alike from either end.
                known[i * n + j] = known[j * n + i] = random.Range(0, 2) == 0 ? 1 : 0;
            }
        }
        // Turns the stored value into what the plain search expects: the length for a clear pair,
        // and -1 for a blocked pair or a node paired with itself.
        auto plain = [&](int i, int j) {
            const float w = weight[static_cast<std::size_t>(i) * n + static_cast<std::size_t>(j)];
            return i == j || w < 0.0f ? -1.0f : w;
        };
        int tests = 0;
        const std::vector<int> lazy = Tavo::ShortestPathTestingLazily(
            count,
            [&](int i, const char* done, auto&& emit) {
                // Offers the search the nodes that can follow node i, leaving out i itself and
                // those the search has marked as done.
                for (int j = 0; j < count; ++j) {
                    if (done[j] || j == i)
                        continue;
                    const std::size_t at = static_cast<std::size_t>(i) * n + static_cast<std::size_t>(j);
                    // A known pair is passed on with its final weight and false, so it needs no
                    // test. The others go out with true and the length they would have if clear.
                    if (known[at])
                        emit(j, plain(i, j), false);
                    else
                        emit(j, std::fabs(weight[at]) > 10.0f ? std::fabs(weight[at]) - 10.0f : weight[at],
                             true);
                }
            },
            [&](int i, int j) {
                // Here the sign is finally looked at, and the counter records how often the search
                // had to ask.
                ++tests;
                return weight[static_cast<std::size_t>(i) * n + static_cast<std::size_t>(j)] > 0.0f;
            },
            0, 1, 1000);
        ASSERT_EQ(lazy, Tavo::ShortestPath(count, plain, 0, 1, 1000)) << "graph " << graph;
        found += lazy.empty() ? 0 : 1;
        // The limit is the number of ordered pairs, so a search that kept asking about the same
        // pairs would exceed it.
        EXPECT_LE(tests, count * count);
    }
    // More than half of the 400 graphs must have a way from 0 to 1; otherwise the comparison would
    // mainly match empty chains with each other.
    EXPECT_GT(found, 200);
}

}  // namespace
