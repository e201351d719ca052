// Point, ray and circle queries: layer masks, which colliders take part, and the first-hit order.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <map>

#include "tests/engine/physics2d/AllocationCounter.h"
#include "tests/engine/physics2d/PhysicsTestScene.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

class QueryTest : public PhysicsTest {};

TEST_F(QueryTest, LayerMasksAndTriggersSelectColliders) {
    BoxCollider2D* hotspot = Box("Hotspot", {0, 0, 0}, {2, 2}, 0);
    CircleCollider2D* mesh = Circle("NavMesh", {0, 0, 0}, 1, 8);
    hotspot->SetTrigger(true);

    EXPECT_EQ(physics.OverlapPoint({0.5f, 0}, LayerMask::Of(8)), mesh);
    EXPECT_EQ(physics.OverlapPoint({0.5f, 0}, LayerMask::Of(0)), hotspot);
    EXPECT_EQ(physics.OverlapPoint({0.5f, 0}, LayerMask::Of(3)), nullptr);
    // Both colliders match at the same depth and without sort keys, so the one created first wins.
    EXPECT_EQ(physics.OverlapPoint({0.5f, 0}, LayerMask::Of(0) | LayerMask::Of(8)), hotspot);
    EXPECT_EQ(physics.OverlapPoint({0.5f, 0}, LayerMask::Nothing), nullptr);

    const int nav = 8;
    const std::string_view names[] = {"NavMesh", "Nowhere", "Default"};
    // An unknown name maps to -1, and FromNames must add no bit for it: only layers 8 and 0 remain
    // in the mask.
    const auto layerIndex = [](std::string_view name) {
        return name == "NavMesh" ? 8 : name == "Default" ? 0 : -1;
    };
    EXPECT_EQ(LayerMask::FromNames(names, layerIndex), LayerMask::Of(nav) | LayerMask::Of(0));

    physics.SetQueriesHitTriggers(false);
    EXPECT_EQ(physics.OverlapPoint({0.5f, 0}), mesh) << "the trigger is left out";
    // The trigger is the only collider on layer 0, so rays have to honour the setting as well as
    // point queries.
    EXPECT_FALSE(physics.Raycast({-5, 0}, {1, 0}, 10, LayerMask::Of(0)));
}

TEST_F(QueryTest, OnlyEnabledCollidersOfActiveObjectsTakePart) {
    BoxCollider2D* box = Box("Box", {0, 0, 0});
    EXPECT_EQ(physics.OverlapPoint({0, 0}), box);

    box->SetEnabled(false);
    EXPECT_EQ(physics.OverlapPoint({0, 0}), nullptr);
    box->SetEnabled(true);
    // The component stays enabled here; deactivating its object alone must take it out of the
    // queries.
    box->GetSceneObject().SetActive(false);
    EXPECT_EQ(physics.OverlapPoint({0, 0}), nullptr);
    box->GetSceneObject().SetActive(true);
    EXPECT_EQ(physics.OverlapPoint({0, 0}), box);

    // Objects made for a scene load wait for its activation.
    SceneObject* loading = world.CreateObjectForLoad("Loading", *scene);
    // The new component is enabled but not yet found, even after it is moved, until
    // ActivateNewObjects runs.
    auto* waiting = loading->AddComponent<CircleCollider2D>();
    waiting->GetTransform().SetPosition({5, 0, 0});
    EXPECT_EQ(physics.OverlapPoint({5, 0}), nullptr);
    world.ActivateNewObjects(*scene);
    EXPECT_EQ(physics.OverlapPoint({5, 0}), waiting);

    // Destroy only marks the object, so the collider still answers until FlushDestroys. After the
    // flush box must not be dereferenced.
    world.Destroy(&box->GetSceneObject());
    EXPECT_EQ(physics.OverlapPoint({0, 0}), box) << "until the end of the frame";
    world.FlushDestroys();
    EXPECT_EQ(physics.OverlapPoint({0, 0}), nullptr);

    world.UnloadScene(scene);
    EXPECT_TRUE(physics.Colliders().empty());
}

TEST_F(QueryTest, CollidersJoinTheServiceCurrentWhenEnabled) {
    BoxCollider2D* mine = Box("Mine", {0, 0, 0});
    Physics2D::SetCurrent(nullptr);
    BoxCollider2D* other = Box("Default", {0, 0, 0});
    // With no service set, Current() still returns one, a fallback that is not the fixture's. The
    // first collider stays where it joined: changing the current service moves nothing.
    EXPECT_EQ(other->GetPhysics(), &Physics2D::Current());
    EXPECT_THAT(physics.Colliders(), ElementsAre(mine));
    // The fallback service is not replaced between tests, so this collider is removed from it
    // here.
    world.DestroyImmediate(&other->GetSceneObject());

    {
        Physics2D shortLived;
        Physics2D::SetCurrent(&shortLived);
        BoxCollider2D* orphan = Box("Orphan", {0, 0, 0});
        EXPECT_EQ(orphan->GetPhysics(), &shortLived);
        // Switching away and back leaves shortLived current when its scope ends, which is the case
        // the next check needs.
        Physics2D::SetCurrent(&physics);
        Physics2D::SetCurrent(&shortLived);
    }
    EXPECT_EQ(Physics2D::CurrentOrNull(), nullptr) << "a destroyed service stops being current";
    // The object outlives its service. Its collider must then report no service instead of keeping
    // a pointer to a destroyed one.
    EXPECT_EQ(world.FindObject("Orphan")->GetComponent<BoxCollider2D>()->GetPhysics(), nullptr);
    Physics2D::SetCurrent(&physics);
}

// Three colliders over the origin, created A, B, C; the sort key and depth vary per row.
TEST_F(QueryTest, FirstHitOrderIsSortKeyThenNearestThenCreation) {
    // Index i of both arrays belongs to the i-th name, and the depth becomes the z position. In
    // the fourth row B has the smallest depth but drops out on its key 0; A and C tie on 3, and C
    // wins with depth 2 against 3.
    struct Case {
        std::int64_t keys[3];
        float depths[3];
        const char* first;
        const char* what;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, "A", "all tied: the earliest created"},
        {{0, 0, 0}, {5, 1, 1}, "B", "the nearest, then the earliest"},
        {{0, 0, 2}, {0, 0, 10}, "C", "the highest sort key, however far"},
        {{3, 0, 3}, {3, -1, 2}, "C", "among the highest keys, the nearest"},
        {{-1, -1, -1}, {0, 0, 0}, "A", "negative keys"},
    };
    std::map<const Collider2D*, std::int64_t> keys;
    // The map is captured by reference and at() throws for an unknown collider. Each collider
    // therefore needs its key before the first query, and the provider must be removed before the
    // map goes out of scope.
    physics.SetSortKeyProvider([&keys](const Collider2D& collider) { return keys.at(&collider); });

    for (const Case& c : cases) {
        // Resetting invalidates the scene pointer and the colliders of the previous row, so the
        // scene is made anew and the map of old pointers is emptied.
        world.Reset();
        scene = world.CreateScene("Order");
        keys.clear();
        const char* names[] = {"A", "B", "C"};
        for (int i = 0; i < 3; ++i) {
            // B is a circle so that the order is tested across shape types. The cast gives both
            // branches of the conditional a common pointer type.
            Collider2D* collider = i == 1 ? static_cast<Collider2D*>(Circle(names[i], {0, 0, c.depths[i]}, 1))
                                          : Box(names[i], {0, 0, c.depths[i]}, {2, 2});
            keys[collider] = c.keys[i];
        }
        const auto nameOf = [](const Collider2D* collider) {
            return collider ? collider->GetSceneObject().GetName() : std::string("(none)");
        };

        EXPECT_EQ(nameOf(physics.OverlapPoint({0.1f, 0.1f})), c.first) << c.what;
        // One slot for three matches: it must receive the first in order, not just the first one
        // found.
        Collider2D* slot[1] = {};
        EXPECT_EQ(physics.OverlapCircle({0.1f, 0.1f}, 0.2f, LayerMask::AllLayers, slot), 1) << c.what;
        EXPECT_EQ(nameOf(slot[0]), c.first) << c.what;
        // The ray starts inside all three shapes, so their distances tie at 0 and the usual order
        // decides.
        EXPECT_EQ(nameOf(physics.Raycast({0.1f, 0.1f}, {1, 0}, 5).collider), c.first)
            << c.what << " (ray from inside)";

        std::vector<Collider2D*> all;
        physics.OverlapPointAll({0.1f, 0.1f}, LayerMask::AllLayers, all);
        ASSERT_EQ(all.size(), 3u);
        EXPECT_EQ(nameOf(all[0]), c.first) << c.what;
        Collider2D* three[3] = {};
        EXPECT_EQ(physics.OverlapCircle({0.1f, 0.1f}, 0.2f, LayerMask::AllLayers, three), 3);
        EXPECT_THAT(three, ElementsAre(all[0], all[1], all[2])) << c.what << ": buffer and list agree";
    }
    physics.SetSortKeyProvider(nullptr);
}

TEST_F(QueryTest, RaycastsFindTheNearestHitAlongTheRay) {
    BoxCollider2D* box = Box("Box", {5, 0, 0}, {2, 2});
    CircleCollider2D* circle = Circle("Circle", {10, 0, 0}, 1, 3);
    // The circle is drawn on top, but the ray meets the box first.
    physics.SetSortKeyProvider([circle](const Collider2D& c) { return &c == circle ? 10 : 0; });

    // The direction is not a unit vector, yet distance is in world units: the box's left side is
    // at 5 - 1 = 4, and the fraction is 4 / 20 = 0.2.
    const RaycastHit2D hit = physics.Raycast({0, 0}, {5, 0}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, box);
    EXPECT_EQ(hit.point, Vector2(4, 0));
    EXPECT_EQ(hit.normal, Vector2(-1, 0));
    EXPECT_FLOAT_EQ(hit.distance, 4);
    EXPECT_FLOAT_EQ(hit.fraction, 0.2f);

    EXPECT_FALSE(physics.Raycast({0, 0}, {1, 0}, 3.9f)) << "too short";
    EXPECT_FALSE(physics.Raycast({0, 0}, {-1, 0}, 20)) << "the other way";
    // The mask skips the box, and the ray goes on to the circle's near side at 10 - 1 = 9.
    const RaycastHit2D masked = physics.Raycast({0, 0}, {1, 0}, 20, LayerMask::Of(3));
    EXPECT_EQ(masked.collider, circle);
    EXPECT_FLOAT_EQ(masked.distance, 9);
    const RaycastHit2D endless = physics.Raycast({-1000, 0}, {1, 0}, std::numeric_limits<float>::infinity());
    EXPECT_EQ(endless.collider, box);
    EXPECT_FLOAT_EQ(endless.distance, 1004);
    // A finite distance over an infinite length gives a fraction of 0, not NaN.
    EXPECT_EQ(endless.fraction, 0);

    // Length 0 or no direction: a point test at the origin.
    const RaycastHit2D point = physics.Raycast({10.5f, 0}, {0, -1}, 0);
    EXPECT_EQ(point.collider, circle);
    EXPECT_EQ(point.point, Vector2(10.5f, 0));
    EXPECT_EQ(point.distance, 0);
    // A point test crosses no edge, so there is no surface to take a normal from and it stays
    // zero.
    EXPECT_EQ(point.normal, Vector2(0, 0));
    EXPECT_EQ(physics.Raycast({5, 0}, {0, 0}, 10).collider, box);
    // 7.5 lies in the gap between the box, which ends at 6, and the circle, which starts at 9. The
    // length of 10 is ignored without a direction.
    EXPECT_FALSE(physics.Raycast({7.5f, 0}, {0, 0}, 10));

    // A point on a polygon's left edge, probed by a short ray from just left of it towards +x.
    auto* mesh = Place("Mesh", {0, 0, 0}, 8)->AddComponent<PolygonCollider2D>();
    mesh->SetPaths({{{0, 20}, {4, 20}, {4, 24}, {0, 24}}});
    // The ray runs from x = -0.005 to 0.005 and so crosses the edge at 0. The one started at -0.02
    // ends at -0.01, still short of it.
    const RaycastHit2D probe = physics.Raycast({-0.005f, 22}, {1, 0}, 0.01f, LayerMask::Of(8));
    EXPECT_EQ(probe.collider, mesh);
    EXPECT_NEAR(probe.distance, 0.005f, 1e-5);
    EXPECT_FALSE(physics.Raycast({-0.02f, 22}, {1, 0}, 0.01f, LayerMask::Of(8)));
    physics.SetSortKeyProvider(nullptr);
}

TEST_F(QueryTest, CircleOverlapFillsTheCallersBufferWithoutAllocating) {
    auto* mesh = Place("NavMesh", {0, 0, 0}, 8)->AddComponent<PolygonCollider2D>();
    mesh->SetPaths({{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{4, 4}, {6, 4}, {6, 6}, {4, 6}}});
    Box("Hotspot", {2, 2, 0}, {1, 1}, 0);
    // This second match on layer 8 makes (2, 2) overflow the single slot, while the hotspot on
    // layer 0 is filtered out by the mask.
    Box("Trigger", {2, 2, 0}, {1, 1}, 8)->SetTrigger(true);
    Collider2D* slot[1] = {};
    const std::uint32_t navLayer = LayerMask::Of(8);
    physics.OverlapCircle({1, 1}, 0.02f, navLayer, slot);  // builds the cached world shapes

    {
        const AllocationCounter allocations;
        EXPECT_EQ(physics.OverlapCircle({1, 1}, 0.02f, navLayer, slot), 1);
        EXPECT_EQ(slot[0], mesh);
        EXPECT_EQ(physics.OverlapCircle({5, 5}, 0.02f, navLayer, slot), 0) << "in the hole";
        // The hole's edges are 1 unit from its centre, so a radius of 1.01 just reaches them.
        EXPECT_EQ(physics.OverlapCircle({5, 5}, 1.01f, navLayer, slot), 1) << "reaching the hole's edge";
        // The result is the number of slots filled, not the number of overlaps: mesh and trigger
        // both match, but 1 is returned.
        EXPECT_EQ(physics.OverlapCircle({2, 2}, 0.1f, navLayer, slot), 1) << "more hits than slots";
        EXPECT_EQ(slot[0], mesh);
        EXPECT_EQ(allocations.Count(), 0);
    }
    // An empty buffer gives 0 even where colliders overlap, so a caller needs at least one slot to
    // test for presence.
    EXPECT_EQ(physics.OverlapCircle({2, 2}, 0.1f, navLayer, std::span<Collider2D*>()), 0);

    // A walkable segment in the way the path finder checks one: a circle at every sample must meet
    // the mesh; the segment across the hole fails.
    const auto clear = [&](Vector2 a, Vector2 b) {
        const float radius = 0.02f;
        // 100 * 0.02 * 0.02 = 0.04, twice the radius, so neighbouring circles touch and leave no
        // gap along the line. The factor only fits this radius.
        const float step = 100 * radius * radius;
        const float length = Vector2::Distance(a, b);
        // A segment of zero length skips the loop, which also avoids dividing by that length, and
        // counts as clear. The end point itself is not sampled.
        for (float s = 0; s < length; s += step) {
            if (physics.OverlapCircle(a + (b - a) / length * s, radius, navLayer, slot) == 0)
                return false;
        }
        return true;
    };
    EXPECT_TRUE(clear({1, 1}, {9, 1}));
    // At y = 5 the hole spans x from 4 to 6. The sample near x = 4.04 is more than 0.02 from its
    // edge and finds nothing, while the line at y = 1 passes below the hole.
    EXPECT_FALSE(clear({1, 5}, {9, 5}));
}

}  // namespace
}  // namespace Engine::Testing
