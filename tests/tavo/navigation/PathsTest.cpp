// Paths: the next-node rules of each path type, loading points, and the saved path text.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tavo/navigation/Paths.h"
#include "tests/tavo/support/FrameworkFixture.h"

namespace {

// Drives Paths through its public calls and checks the node index it picks, the node list it
// builds from points, and the text it writes and reads. MakePath gives the tests a shared start: a
// path in a newly created scene whose type and node count they choose. Node rules are checked by
// index alone, while the loading and text tests begin with no nodes and supply their own.
class PathsTest : public TavoTest::FrameworkFixture {
protected:
    Tavo::Paths* MakePath(int nodeCount, Tavo::Tavo_PathType type) {
        Engine::Scene* scene = Engine::World::Instance().CreateScene("PathsTest");
        auto* path = Engine::World::Instance().CreateObject("Path", scene)->AddComponent<Tavo::Paths>();
        path->pathType = type;
        path->nodes.clear();
        // Node i lies at (i, 0, 0), so a count of 0 leaves an empty list for the caller to fill.
        for (int i = 0; i < nodeCount; ++i)
            path->nodes.push_back({static_cast<float>(i), 0, 0});
        return path;
    }
};

TEST_F(PathsTest, NextNodeFollowsThePathType) {
    using T = Tavo::Tavo_PathType;
    struct Case {
        T type;
        int current, prev;
        int expected;
    };
    // With four nodes the last index is 3, and -1 means there is no next node. The previous node
    // gives PingPong its direction: at 2 from 3 it carries on to 1, at 1 from 0 to 2, and at 3 it
    // turns back to 2.
    const Case cases[] = {
        {T::Loop, 3, 2, 0},         {T::Loop, 1, 0, 2},         {T::PingPong, 3, 2, 2},
        {T::PingPong, 2, 3, 1},     {T::PingPong, 0, 1, 1},     {T::PingPong, 1, 0, 2},
        {T::ForwardOnly, 2, 1, 3},  {T::ForwardOnly, 3, 2, -1}, {T::ReverseOnly, 2, 3, 1},
        {T::ReverseOnly, 0, 1, -1},
    };
    for (const Case& c : cases) {
        Tavo::Paths* path = MakePath(4, c.type);
        EXPECT_EQ(path->GetNextNode(c.current, c.prev, false), c.expected)
            << static_cast<int>(c.type) << " at " << c.current << " from " << c.prev;
    }
    Tavo::Paths* loop = MakePath(4, T::Loop);
    EXPECT_EQ(loop->GetNextNode(3, 2, true), -1);  // a player-controlled path ends
    EXPECT_FALSE(loop->WillStopAtNextNode(3));
    EXPECT_EQ(MakePath(1, T::Loop)->GetNextNode(0, 0, false), -1);
    Tavo::Paths* random = MakePath(4, T::IsRandom);
    // A random pick has no single right answer, so twenty draws are checked for range and for
    // leaving the current node 2.
    for (int i = 0; i < 20; ++i) {
        const int next = random->GetNextNode(2, 1, false);
        EXPECT_TRUE(next >= 0 && next < 4 && next != 2) << next;
    }
}

TEST_F(PathsTest, LoadingPointsSkipsAFirstPointAtTheOwnPosition) {
    Tavo::Paths* path = MakePath(0, Tavo::Tavo_PathType::Loop);
    path->GetTransform().SetPosition({1, 2, 0});
    path->nodePause = 2.0f;
    path->nodeCommands.resize(1);
    // The first point is 0.0005 away from the path's own position and is dropped. The position
    // itself becomes node 0, giving two nodes instead of three.
    path->BuildNavPath({{1.0005f, 2, 0}, {4, 2, 0}});
    EXPECT_EQ(path->pathType, Tavo::Tavo_PathType::ForwardOnly);
    EXPECT_EQ(path->nodePause, 0.0f);
    EXPECT_TRUE(path->nodeCommands.empty());
    ASSERT_EQ(path->nodes.size(), 2u);
    EXPECT_EQ(path->nodes[0], (Engine::Vector3{1, 2, 0}));
    EXPECT_EQ(path->nodes[1], (Engine::Vector3{4, 2, 0}));
    // A second build replaces the nodes: the position plus one point makes two again.
    path->BuildNavPath({{3, 3, 0}});
    EXPECT_EQ(path->nodes.size(), 2u);
}

TEST_F(PathsTest, PathTextIsWrittenWithDotsAndReadWithDotsOrCommas) {
    Tavo::Paths* path = MakePath(0, Tavo::Tavo_PathType::Loop);
    path->nodes = {{1.5f, -2.25f, 0}, {3, 4, 5}};
    EXPECT_EQ(Tavo::CreatePathData(*path), "1.5:-2.25:0|3:4:5");
    Tavo::Paths* restored = MakePath(0, Tavo::Tavo_PathType::Loop);
    // Colons part the coordinates, so a comma can stand for the decimal mark. The unreadable x of
    // the third node becomes 0 and the node is kept.
    Tavo::RestorePathData(*restored, "1,5:-2,25:0|3:4:5|x:1:2");
    EXPECT_EQ(restored->pathType, Tavo::Tavo_PathType::ForwardOnly);
    EXPECT_TRUE(restored->affectY);
    ASSERT_EQ(restored->nodes.size(), 3u);
    EXPECT_EQ(restored->nodes[0], (Engine::Vector3{1.5f, -2.25f, 0}));
    EXPECT_EQ(restored->nodes[2], (Engine::Vector3{0, 1, 2}));
    EXPECT_EQ(Tavo::CreatePathData(*MakePath(0, Tavo::Tavo_PathType::Loop)), "");
}

}  // namespace
