// The pieces of player movement that need no scene: the search for walkable ground around a missed
// tap (its rings, its range, the first success ending it), the direction locks, and the drag
// thresholds of 0.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "tavo/interaction/PlayerInput.h"
#include "tavo/interaction/WalkableSearch.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/References.h"
#include "tavo/kernel/SettingsManager.h"

namespace TavoTest {
namespace {

// Checks movement helpers with plain numbers and no scene loaded. The function below starts a
// search at (500, 500) and records each point offered to its callback, in order, so the tests can
// compare count, order and distance. The search ends when the callback returns true, which happens
// at index succeedAt; the default of -1 matches no index, so the search runs to its limit. The
// direction locks are checked from a table, and the drag test goes through a settings object
// registered with KickStarter.
std::vector<Engine::Vector2> WalkableSearchProbes(const Tavo::WalkableSearchRings& rings,
                                                  int succeedAt = -1) {
    std::vector<Engine::Vector2> probes;
    Tavo::SearchAroundScreenPoint(Engine::Vector2{500, 500}, rings, [&probes, succeedAt](Engine::Vector2 p) {
        probes.push_back(p);
        return static_cast<int>(probes.size()) - 1 == succeedAt;
    });
    return probes;
}

TEST(WalkableSearchTest, RingsOfTenPixelsOutToHalfTheScreenInTheirOrder) {
    Tavo::WalkableSearchRings rings;
    // The limit is range times screenHeight, 0.5 * 1000 = 500 pixels, so 491 is the last offset
    // used and 501 falls outside.
    rings.range = 0.5f;
    rings.screenHeight = 1000.0f;
    const std::vector<Engine::Vector2> probes = WalkableSearchProbes(rings);
    // d = 1, 11, ..., 491: fifty rings of eight.
    ASSERT_EQ(probes.size(), 400u);
    // Larger y is higher on the screen. The first success ends the search, so this order (up,
    // down, left, right, then the diagonals, lower ones first) decides which spot wins when
    // several are walkable.
    const Engine::Vector2 firstRing[] = {{500, 501}, {500, 499}, {499, 500}, {501, 500},
                                         {499, 499}, {501, 499}, {499, 501}, {501, 501}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(probes[i].x, firstRing[i].x) << i;
        EXPECT_EQ(probes[i].y, firstRing[i].y) << i;
    }
    EXPECT_FLOAT_EQ(probes[8].y, 511.0f);
    EXPECT_FLOAT_EQ(probes.back().x, 991.0f);  // the last ring, upper right
    EXPECT_FLOAT_EQ(probes.back().y, 991.0f);
}

TEST(WalkableSearchTest, SearchDirectionsRangesAndTheFirstSuccess) {
    struct SearchCase {
        const char* what;
        float range;
        bool radial;
        bool straightDownFirst;
        int succeedAt;
        std::size_t probes;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Fifty offsets without the downward probe give 50 * 7 = 350 points, and the column below the
    // tap adds 50 for 400. The one-pixel case, 0.001 * 1000 = 1, expects nothing although the
    // first offset is 1, so the limit itself is excluded.
    const SearchCase cases[] = {
        {"straight down: the ring never looks down", 0.5f, false, false, -1, 350},
        {"straight down first: a column of fifty, then the rings", 0.5f, false, true, -1, 400},
        {"the third probe succeeds", 0.5f, true, false, 2, 3},
        {"no range", 0.0f, true, false, -1, 0},
        {"a negative range", -1.0f, true, false, -1, 0},
        {"a range that is not a number", nan, true, false, -1, 0},
        {"a range of one pixel", 0.001f, true, false, -1, 0},
    };
    for (const SearchCase& searchCase : cases) {
        SCOPED_TRACE(searchCase.what);
        Tavo::WalkableSearchRings rings;
        rings.range = searchCase.range;
        rings.screenHeight = 1000.0f;
        rings.radial = searchCase.radial;
        rings.straightDownFirst = searchCase.straightDownFirst;
        const std::vector<Engine::Vector2> probes = WalkableSearchProbes(rings, searchCase.succeedAt);
        EXPECT_EQ(probes.size(), searchCase.probes);
        if (searchCase.straightDownFirst && !probes.empty()) {
            EXPECT_EQ(probes[0].y, 499.0f);
            EXPECT_EQ(probes[49].y, 9.0f);
            EXPECT_EQ(probes[50].y, 501.0f);  // the first ring starts above
        }
    }
}

TEST(DirectionLocksTest, EachLockBlocksTheDirectionOfItsName) {
    struct LockCase {
        bool up, down, left, right;
        Engine::Vector2 raw;
        Engine::Vector2 expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Positive y is up and negative x is left. A lock zeroes only its own half of an axis: up
    // turns 0.7 into 0 but leaves -0.7. The last row has no lock set, yet NaN must come out as 0
    // while the other axis keeps 0.4.
    const LockCase cases[] = {
        {false, false, false, false, {-0.5f, 0.5f}, {-0.5f, 0.5f}},
        {true, false, false, false, {0.3f, 0.7f}, {0.3f, 0.0f}},
        {true, false, false, false, {0.3f, -0.7f}, {0.3f, -0.7f}},
        {false, true, false, false, {0.3f, -0.7f}, {0.3f, 0.0f}},
        {false, false, true, false, {-0.6f, 0.2f}, {0.0f, 0.2f}},
        {false, false, true, false, {0.6f, 0.2f}, {0.6f, 0.2f}},
        {false, false, false, true, {0.6f, 0.2f}, {0.0f, 0.2f}},
        {false, false, false, true, {-0.6f, 0.2f}, {-0.6f, 0.2f}},
        {true, true, true, true, {1.0f, 1.0f}, {0.0f, 0.0f}},
        {false, false, false, false, {nan, 0.4f}, {0.0f, 0.4f}},
    };
    for (const LockCase& lock : cases) {
        const Engine::Vector2 keys =
            Tavo::ApplyDirectionLocks(lock.raw, lock.up, lock.down, lock.left, lock.right);
        EXPECT_EQ(keys.x, lock.expected.x) << lock.raw.x << ", " << lock.raw.y;
        EXPECT_EQ(keys.y, lock.expected.y) << lock.raw.x << ", " << lock.raw.y;
    }
}

// KickStarter is given a pointer to the settings member, so TearDown clears it before the fixture
// is destroyed; otherwise a later test could reach a dead object.
class DragThresholdTest : public ::testing::Test {
protected:
    void SetUp() override { Tavo::KickStarter::SetManager(Tavo::ManagerKind::Settings, &settings); }
    void TearDown() override { Tavo::KickStarter::SetManager(Tavo::ManagerKind::Settings, nullptr); }

    Tavo::SettingsManager settings;
    Tavo::PlayerInput input;
};

TEST_F(DragThresholdTest, AWalkThresholdOfZeroCountsAnyDragAndNoDragNever) {
    settings.dragWalkThreshold = 5.0f;
    // The numbers fit a limit of ten times the threshold, itself excluded: 5 * 10 = 50 is not
    // over, 51 is.
    input.dragSpeed = 50.0f;
    EXPECT_FALSE(input.IsDragMoveSpeedOverWalkThreshold());
    input.dragSpeed = 51.0f;
    EXPECT_TRUE(input.IsDragMoveSpeedOverWalkThreshold());
    settings.dragWalkThreshold = 0.0f;
    input.dragSpeed = 0.5f;
    EXPECT_TRUE(input.IsDragMoveSpeedOverWalkThreshold());
    input.dragSpeed = 0.0f;
    EXPECT_FALSE(input.IsDragMoveSpeedOverWalkThreshold());
    // A plain greater-than against NaN is false, so a true result here needs NaN to be handled
    // apart, with the same outcome as a threshold of 0.
    settings.dragWalkThreshold = std::numeric_limits<float>::quiet_NaN();
    input.dragSpeed = 3.0f;
    EXPECT_TRUE(input.IsDragMoveSpeedOverWalkThreshold());
}

}  // namespace
}  // namespace TavoTest
