// The query grid answers exactly like a scan of every collider, while colliders move (also through
// their parents), change layer, shape, trigger flag, enabled state and activity, and are destroyed
// and created between queries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <tuple>
#include <vector>

#include "tests/engine/physics2d/PhysicsTestScene.h"

namespace Engine::Testing {
namespace {

// The first-hit order written out plainly: higher key, then smaller z, then earlier creation.
struct Reference {
    // Held by reference, so each query walks the colliders as they stand at that moment and needs
    // no update after a spawn or a destroy.
    const Physics2D& physics;
    // The random test hands this same function to the physics, so both sides rank colliders by one
    // key.
    std::function<std::int64_t(const Collider2D&)> key;
    // Mirrors the physics setting of the same meaning. The two must be changed together, or the
    // answers differ for triggers.
    bool hitTriggers = true;

    bool Qualifies(const Collider2D& c, std::uint32_t mask) const {
        return LayerMask::Contains(mask, c.GetLayer()) && (hitTriggers || !c.IsTrigger());
    }
    // The key is negated so that an ascending comparison puts the higher key first: keys 1 and 0
    // become -1 and 0, and the collider with key 1 wins whatever its depth. Depth decides between
    // equal keys, creation order between equal depths.
    auto RankOf(const Collider2D& c) const {
        return std::make_tuple(-key(c), c.GetWorldShape().depth, c.CreationOrder());
    }
    void Sort(std::vector<Collider2D*>& hits) const {
        std::sort(hits.begin(), hits.end(),
                  [&](const Collider2D* a, const Collider2D* b) { return RankOf(*a) < RankOf(*b); });
    }
    // Asks the exact shape of each collider, with no bounds check and no grid in between, which is
    // what makes it a yardstick for the index.
    std::vector<Collider2D*> PointAll(const Vector2& p, std::uint32_t mask) const {
        std::vector<Collider2D*> hits;
        for (Collider2D* c : physics.Colliders()) {
            if (Qualifies(*c, mask) && c->GetWorldShape().ContainsPoint(p))
                hits.push_back(c);
        }
        Sort(hits);
        return hits;
    }
    // Returns the hits uncapped and sorted. A caller comparing against a fixed buffer has to cut
    // the list itself, after the sort, so that the best ranked remain.
    std::vector<Collider2D*> Circle(const Vector2& center, float radius, std::uint32_t mask) const {
        std::vector<Collider2D*> hits;
        for (Collider2D* c : physics.Colliders()) {
            if (Qualifies(*c, mask) && c->GetWorldShape().OverlapsCircle(center, radius))
                hits.push_back(c);
        }
        Sort(hits);
        return hits;
    }
    // Keeps the nearest hit over a plain walk of the colliders. Rank matters only between hits at
    // exactly the same distance.
    RaycastHit2D Ray(const Vector2& origin, const Vector2& direction, float length,
                     std::uint32_t mask) const {
        const Vector2 unit = direction.Normalized();
        RaycastHit2D result;
        // Written as a negated comparison so that a NaN length lands here together with zero and
        // negative ones. Such a ray, or one without direction, becomes a point query at the origin
        // and leaves the distance at its initial value.
        if (!(length > 0) || unit.SqrMagnitude() == 0) {
            const auto hits = PointAll(origin, mask);
            if (!hits.empty()) {
                result.collider = hits.front();
                result.point = origin;
            }
            return result;
        }
        const bool finite = std::isfinite(length);
        // Infinity times a zero component of the direction would be NaN, so an endless ray uses
        // length 0 here and skips the sweep test below.
        const Vector2 end = origin + unit * (finite ? length : 0);
        // The ray may run left or down, so the corners are sorted: from (5, 0) along (-1, 0) for 3
        // the end is (2, 0) and the box spans x 2 to 5.
        const Rect sweep = Rect::MinMaxRect(std::min(origin.x, end.x), std::min(origin.y, end.y),
                                            std::max(origin.x, end.x), std::max(origin.y, end.y));
        std::optional<Geometry2D::RayHit> best;
        for (Collider2D* c : physics.Colliders()) {
            const Shape2D& shape = c->GetWorldShape();
            // For a finite ray, a collider whose bounds do not touch the sweep box is out, even if
            // the shape test alone would report a hit.
            if (!Qualifies(*c, mask) || (finite && !Geometry2D::BoundsTouch(sweep, shape.bounds)))
                continue;
            const auto hit = shape.Raycast(origin, unit, length);
            // Drops strictly farther hits. An equal distance passes on to the rank comparison, as
            // when two boxes have their left sides on one line.
            if (!hit || (best && hit->distance > best->distance))
                continue;
            if (best && hit->distance == best->distance && !(RankOf(*c) < RankOf(*result.collider)))
                continue;
            // The hit and its collider change together, because the tie-break above dereferences
            // the collider as soon as there is a best hit.
            best = hit;
            result.collider = c;
        }
        if (best) {
            result.point = best->point;
            result.distance = best->distance;
        }
        return result;
    }
};

// Ten corners 36 degrees apart, alternating between the full and half radius, make a concave
// five-pointed star. With radius 2 the first corners are (2, 0) and about (0.81, 0.59). Much of
// its bounds lies outside the shape, so a bounds test alone gives wrong answers.
std::vector<Vector2> Star(float radius) {
    std::vector<Vector2> path;
    for (int i = 0; i < 10; ++i) {
        const float angle = static_cast<float>(i) * 3.14159265f / 5;
        const float r = i % 2 == 0 ? radius : radius / 2;
        path.push_back({r * std::cos(angle), r * std::sin(angle)});
    }
    return path;
}

class SpatialIndexTest : public PhysicsTest {
protected:
    // The fixed seed repeats the same run with the same standard library, so a reported step can
    // be reproduced. Adding or moving a draw changes everything drawn after it.
    std::mt19937 random{20261223};

    float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }
    // Gives 0 to count - 1, both included, so count must be at least 1.
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

    Collider2D* AddCollider(SceneObject* object) {
        switch (Pick(3)) {
            case 0: {
                auto* box = object->AddComponent<BoxCollider2D>();
                box->SetSize({Uniform(0.2f, 4), Uniform(0.2f, 4)});
                return box;
            }
            case 1: {
                auto* circle = object->AddComponent<CircleCollider2D>();
                circle->SetRadius(Uniform(0.1f, 2));
                return circle;
            }
            default: {
                auto* polygon = object->AddComponent<PolygonCollider2D>();
                const float radius = Uniform(0.5f, 3);
                // The second star uses the same angles at a third of the size, so it lies wholly
                // inside the first.
                polygon->SetPaths({Star(radius), Star(radius / 3)});
                return polygon;
            }
        }
    }
    // Mixes layers 0 to 3 and depths from -2 to 2 so that the ranking has something to decide.
    // About one in three objects gets a parent, provided the parents were made beforehand.
    SceneObject* Spawn() {
        SceneObject* object = Place("Thing", {Uniform(-20, 20), Uniform(-20, 20), Uniform(-2, 2)}, Pick(4));
        if (!parents.empty() && Pick(3) == 0)
            object->SetParent(parents[static_cast<std::size_t>(Pick(static_cast<int>(parents.size())))]);
        AddCollider(object);
        things.push_back(object);
        return object;
    }
    // A point on or just beside the bounds edge of `focus` (when it has a collider) or of some
    // collider, or anywhere.
    Vector2 SomePoint(const SceneObject* focus) {
        const auto colliders = physics.Colliders();
        const Collider2D* near = nullptr;
        // With a focus, the odds are one half for its collider, one quarter for some listed
        // collider and one quarter for a free point.
        if (focus && Pick(2) == 0)
            near = focus->GetComponent<Collider2D>();
        else if (!colliders.empty() && Pick(2) == 0)
            near = colliders[static_cast<std::size_t>(Pick(static_cast<int>(colliders.size())))];
        if (!near)
            return {Uniform(-25, 25), Uniform(-25, 25)};
        const Rect bounds = near->GetBounds();
        // Gives -2e-5, 0 or 2e-5, so the point falls just to one side of the edge, on it, or just
        // to the other side.
        const float nudge = static_cast<float>(Pick(3) - 1) * 2e-5f;
        return {(Pick(2) ? bounds.x : bounds.XMax()) + nudge, Uniform(bounds.y, bounds.y + bounds.height)};
    }

    // The test draws from this with a fixed Pick(3), so it must hold three entries before the
    // steps begin.
    std::vector<SceneObject*> parents;
    // Plain pointers: a destroyed object has to be erased here before the next draw, or a later
    // step would use a dead one.
    std::vector<SceneObject*> things;
};

// Each of 400 steps makes one random change and then compares six rounds of point, circle and ray
// queries, so an index that misses an update shows up right after the change.
TEST_F(SpatialIndexTest, RandomChangesBetweenQueriesGiveTheSameAnswersAsAFullScan) {
    for (int i = 0; i < 3; ++i)
        parents.push_back(Place("Parent", {Uniform(-5, 5), Uniform(-5, 5), 0}));
    for (int i = 0; i < 60; ++i)
        Spawn();
    // A walkable area over everything, as a scene's navigation mesh would be.
    auto* mesh = Place("NavMesh", {0, 0, 1}, 2)->AddComponent<PolygonCollider2D>();
    // The outline encloses the whole spawn range, and the object is not in the list of things, so
    // no step changes it.
    mesh->SetPaths({{{-30, -30}, {30, -30}, {30, 30}, {-30, 30}}, {{-2, -2}, {2, -2}, {2, 2}, {-2, 2}}});

    Reference reference{physics, [](const Collider2D& c) { return c.GetLayer() == 1 ? 1 : 0; }};
    physics.SetSortKeyProvider(reference.key);
    // Reused across steps, so equality with the expected list also requires the query to drop its
    // earlier contents.
    std::vector<Collider2D*> all;
    Collider2D* slots[3] = {};

    for (int step = 0; step < 400; ++step) {
        SceneObject* object = things[static_cast<std::size_t>(Pick(static_cast<int>(things.size())))];
        Transform& transform = object->GetTransform();
        switch (Pick(11)) {
            case 0:
                transform.SetPosition({Uniform(-20, 20), Uniform(-20, 20), Uniform(-2, 2)});
                break;
            case 1:
                transform.Rotate({0, 0, Uniform(0, 360)});
                break;
            case 2:
                // Moves the children's colliders without touching the children themselves, a
                // change the index has to notice through the hierarchy.
                parents[static_cast<std::size_t>(Pick(3))]->GetTransform().Translate(
                    {Uniform(-3, 3), Uniform(-3, 3), 0});
                break;
            case 3:
                parents[static_cast<std::size_t>(Pick(3))]->GetTransform().SetLocalScale(
                    {Uniform(0.5f, 2), Uniform(0.5f, 2), 1});
                break;
            case 4:
                object->SetLayer(Pick(4));
                break;
            case 5: {
                auto* collider = object->GetComponent<Collider2D>();
                collider->SetEnabled(!collider->IsEnabled());
                break;
            }
            case 6:
                object->SetActive(!object->IsActiveSelf());
                break;
            case 7:
                // The object must leave the list before the replacement is spawned. The variable
                // is then pointed at the new object because the queries below focus on it; the
                // transform reference taken above is dead from here on.
                world.DestroyImmediate(object);
                std::erase(things, object);
                object = Spawn();
                break;
            case 8: {
                auto* collider = object->GetComponent<Collider2D>();
                // Changes flag, offset and size in one step. Polygons keep their paths.
                collider->SetTrigger(!collider->IsTrigger());
                collider->SetOffset({Uniform(-1, 1), Uniform(-1, 1)});
                if (auto* box = dynamic_cast<BoxCollider2D*>(collider))
                    box->SetSize({Uniform(0.2f, 4), Uniform(0.2f, 4)});
                else if (auto* circle = dynamic_cast<CircleCollider2D*>(collider))
                    circle->SetRadius(Uniform(0.1f, 2));
                break;
            }
            case 9:
                object->SetParent(Pick(2) ? parents[static_cast<std::size_t>(Pick(3))] : nullptr,
                                  Pick(2) == 0);
                break;
            default:
                // Flips both sides at once to keep the reference in step with the physics.
                reference.hitTriggers = !reference.hitTriggers;
                physics.SetQueriesHitTriggers(reference.hitTriggers);
        }

        for (int query = 0; query < 6; ++query) {
            // One query in three looks at all layers, the others at a single layer from 0 to 3.
            const std::uint32_t mask = Pick(3) == 0 ? LayerMask::AllLayers : LayerMask::Of(Pick(4));
            const Vector2 point = SomePoint(object);
            const auto expected = reference.PointAll(point, mask);
            physics.OverlapPointAll(point, mask, all);
            ASSERT_EQ(all, expected) << "step " << step;
            ASSERT_EQ(physics.OverlapPoint(point, mask), expected.empty() ? nullptr : expected.front());

            // A quarter of the circles get a negative radius, where the index has to agree with
            // the shape test as well.
            const float radius = Pick(4) == 0 ? -1.0f : Uniform(0, 6);
            auto circle = reference.Circle(point, radius, mask);
            // Cut after sorting, so with five hits the physics must return the three best ranked,
            // not the first three it comes across.
            circle.resize(std::min<std::size_t>(circle.size(), 3));
            const int count = physics.OverlapCircle(point, radius, mask, slots);
            // Slots past the count may still hold hits of an earlier query and are left out.
            ASSERT_EQ(std::vector<Collider2D*>(slots, slots + count), circle) << "step " << step;

            const Vector2 direction{Uniform(-1, 1), Uniform(-1, 1)};
            // Zero takes the point query path and infinity the path without a sweep box.
            const float lengths[] = {Uniform(0, 30), 0, std::numeric_limits<float>::infinity()};
            const float length = lengths[Pick(3)];
            const RaycastHit2D hit = physics.Raycast(point, direction, length, mask);
            const RaycastHit2D expectedHit = reference.Ray(point, direction, length, mask);
            ASSERT_EQ(hit.collider, expectedHit.collider) << "step " << step;
            // Compared exactly, with no tolerance, so the index must not change the arithmetic of
            // a hit.
            ASSERT_EQ(hit.distance, expectedHit.distance);
            ASSERT_EQ(hit.point.x, expectedHit.point.x);
            ASSERT_EQ(hit.point.y, expectedHit.point.y);
        }
    }
}

TEST_F(SpatialIndexTest, OddPlacementsAreStillFound) {
    // A collider far from the rest stretches the grid; a zero-size box still has a point; a scale
    // of zero on an axis flattens a box to a line; an infinite scale has no finite bounds.
    BoxCollider2D* far = Box("Far", {1e6f, -1e6f, 0});
    BoxCollider2D* dot = Box("Dot", {3, 3, 0}, {0, 0});
    BoxCollider2D* line = Box("Line", {-3, 0, 0}, {2, 2});
    // The 2 by 2 box becomes the upright segment at x -3 from y -1 to 1, which the query at (-3,
    // 0.5) meets.
    line->GetTransform().SetLocalScale({0, 1, 1});
    BoxCollider2D* endless = Box("Endless", {50, 50, 0}, {1, 1}, 5);
    endless->GetTransform().SetLocalScale({std::numeric_limits<float>::infinity(), 1, 1});
    for (int i = 0; i < 20; ++i)
        Box("Near", {static_cast<float>(i), 10, 0});

    // Floats near a million are 0.0625 apart, so the half unit added here is not lost to rounding.
    EXPECT_EQ(physics.OverlapPoint({1e6f + 0.5f, -1e6f}), far);
    EXPECT_EQ(physics.OverlapPoint({3, 3}), dot);
    EXPECT_EQ(physics.OverlapPoint({-3, 0.5f}), line);
    // Four boxes precede the loop, so index 4 is the first Near box. The point lies midway between
    // the boxes at x 0 and 1, and the earlier one is expected.
    EXPECT_EQ(physics.OverlapPoint({0.5f, 10}, LayerMask::AllLayers), physics.Colliders()[4]);
    // No key provider is set in this test, so a constant key leaves depth and creation order to
    // decide.
    Reference reference{physics, [](const Collider2D&) { return 0; }};
    for (const Vector2 point : {Vector2{50, 50}, Vector2{-1e7f, 50}, Vector2{3, 3}, Vector2{1e6f, -1e6f}}) {
        std::vector<Collider2D*> all;
        physics.OverlapPointAll(point, LayerMask::AllLayers, all);
        EXPECT_EQ(all, reference.PointAll(point, LayerMask::AllLayers));
        // The reference list is not cut here, so these points must have at most eight hits for the
        // comparison to hold.
        Collider2D* slot[8] = {};
        const int count = physics.OverlapCircle(point, 2, LayerMask::AllLayers, slot);
        EXPECT_EQ(std::vector<Collider2D*>(slot, slot + count),
                  reference.Circle(point, 2, LayerMask::AllLayers));
    }
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The expected value comes from the scan, so the index has to treat a NaN coordinate as the
    // shapes do.
    EXPECT_EQ(physics.OverlapPoint({nan, 3}), reference.PointAll({nan, 3}, LayerMask::AllLayers).empty()
                                                  ? nullptr
                                                  : reference.PointAll({nan, 3}, LayerMask::AllLayers)[0]);
}

}  // namespace
}  // namespace Engine::Testing
