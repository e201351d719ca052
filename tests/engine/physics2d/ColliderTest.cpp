// Collider shapes placed by transforms, the polygon path API, and loading from content JSON.
#include <gtest/gtest.h>

#include "engine/core/reflect/JsonFieldReader.h"
#include "engine/core/reflect/TypeRegistry.h"
#include "engine/log/ScopedLogCapture.h"
#include "engine/physics2d/Physics2DTypes.h"
#include "engine/serial/Json.h"
#include "tests/engine/physics2d/PhysicsTestScene.h"

namespace Engine::Testing {
namespace {

class ColliderTest : public PhysicsTest {};

// Maps a point from the space of the collider's object into the world and drops z. The collider's
// own offset is not added, so a caller must include it in the local point.
Vector2 ToWorld(const Collider2D& collider, Vector2 local) {
    return collider.GetTransform().TransformPoint(Vector3(local)).ToVector2();
}

TEST_F(ColliderTest, BoxTurnsAndStretchesWithItsObject) {
    BoxCollider2D* box = Box("Box", {10, 0, 0}, {2, 2});
    box->GetTransform().SetLocalRotation(Quaternion::Euler(0, 0, 45));
    box->GetTransform().SetLocalScale({2, 1, 1});

    // Local points are given before scaling: the box reaches ±1 on both local axes, although its
    // world half extents are 2 and 1.
    EXPECT_TRUE(box->OverlapPoint(ToWorld(*box, {0.95f, 0.95f})));
    EXPECT_TRUE(box->OverlapPoint(ToWorld(*box, {-1, 0.5f}))) << "on an edge";
    EXPECT_FALSE(box->OverlapPoint(ToWorld(*box, {1.05f, 0})));
    EXPECT_FALSE(box->OverlapPoint(ToWorld(*box, {0, -1.05f})));
    // 1.9 along the world x axis is outside: the long side points diagonally.
    EXPECT_FALSE(box->OverlapPoint({11.9f, 0}));

    // Corners (±2, ±1) turned by 45 degrees reach 3 / √2 on both axes.
    const Rect bounds = box->GetBounds();
    // The left side is the centre 10 minus (2 + 1) / √2 = 2.1213, and width and height are twice
    // that.
    EXPECT_NEAR(bounds.XMin(), 10 - 2.1213f, 1e-4);
    EXPECT_NEAR(bounds.width, 4.2426f, 1e-4);
    EXPECT_NEAR(bounds.height, 4.2426f, 1e-4);
}

TEST_F(ColliderTest, CircleRadiusFollowsTheHorizontalWorldScale) {
    struct Case {
        Vector3 scale;
        Vector3 parentScale;
        float turnDegrees;
        float worldRadius;
        const char* what;
    };
    // The expected radius is 0.5 times the absolute world x scale. The scaled parent row gives 0.5
    // * 1.5 * 2 = 1.5, and the mirrored row 0.5 * |-3| = 1.5.
    const Case cases[] = {
        {{3, 1, 1}, {1, 1, 1}, 0, 1.5f, "wide"},
        {{-3, 1, 1}, {1, 1, 1}, 0, 1.5f, "mirrored"},
        {{1, 4, 1}, {1, 1, 1}, 0, 0.5f, "tall: the vertical scale does not count"},
        {{1.5f, 1, 1}, {2, 2, 1}, 0, 1.5f, "scaled parent"},
        {{3, 1, 1}, {1, 1, 1}, 90, 1.5f, "turned"},
    };
    for (const Case& c : cases) {
        SceneObject* parent = Place("Parent", {5, 5, 0});
        parent->GetTransform().SetLocalScale(c.parentScale);
        SceneObject* child = world.CreateObject("Character", scene, parent);
        child->GetTransform().SetLocalScale(c.scale);
        child->GetTransform().SetLocalRotation(Quaternion::Euler(0, 0, c.turnDegrees));
        auto* circle = child->AddComponent<CircleCollider2D>();
        circle->SetRadius(0.5f);
        // The offset scales with the object as well: under a scale of 3 the centre lies 3 units
        // from the object's origin.
        circle->SetOffset({1, 0});

        EXPECT_NEAR(circle->GetWorldRadius(), c.worldRadius, 1e-5) << c.what;
        const Vector2 center = ToWorld(*circle, {1, 0});
        EXPECT_EQ(circle->GetWorldShape().center, center) << c.what;
        // Probing 1% inside and 1% outside along world y shows that the shape stays a circle even
        // where the object is stretched unevenly.
        EXPECT_TRUE(circle->OverlapPoint(center + Vector2{0, c.worldRadius * 0.99f})) << c.what;
        EXPECT_FALSE(circle->OverlapPoint(center + Vector2{0, c.worldRadius * 1.01f})) << c.what;
        world.DestroyImmediate(parent);
    }
}

TEST_F(ColliderTest, ShapeFollowsLaterMovesAndFieldChanges) {
    SceneObject* parent = Place("Parent", {0, 0, 0});
    SceneObject* child = world.CreateObject("Child", scene, parent);
    auto* box = child->AddComponent<BoxCollider2D>();
    // These queries run before any change, so the collider has already been asked for its shape. A
    // shape kept from here without being refreshed would fail the checks after each change.
    EXPECT_TRUE(box->OverlapPoint({0.4f, 0}));
    EXPECT_FALSE(box->OverlapPoint({2, 0}));

    parent->GetTransform().SetPosition({2, 0, 0});
    EXPECT_TRUE(box->OverlapPoint({2, 0})) << "moved with its parent";
    // The box is now centred on (2, 0) and spans y from -2.5 to 2.5. The offset below lifts that
    // span to 7.5 to 12.5, which leaves (2, 2) outside and takes in (2, 12).
    box->SetSize({1, 5});
    EXPECT_TRUE(box->OverlapPoint({2, 2}));
    box->SetOffset({0, 10});
    EXPECT_FALSE(box->OverlapPoint({2, 2}));
    EXPECT_TRUE(box->OverlapPoint({2, 12}));
}

TEST_F(ColliderTest, PolygonPathsWithOffsetAndHoles) {
    auto* polygon = Place("Walkable", {0, 0, 0})->AddComponent<PolygonCollider2D>();
    EXPECT_FALSE(polygon->OverlapPoint({0, 0})) << "no paths: nothing to hit";
    // A negative width marks empty bounds, so they can't be confused with a zero-sized rectangle
    // at some position.
    EXPECT_LT(polygon->GetBounds().width, 0);

    // The count has to be set first, because SetPath refuses an index that is not below it, as the
    // call with index 5 shows.
    polygon->SetPathCount(2);
    polygon->SetPath(0, {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    // Both paths run in the same direction, so a hole does not depend on opposite winding.
    polygon->SetPath(1, {{1, 1}, {3, 1}, {3, 3}, {1, 3}});
    polygon->SetOffset({10, 0});
    EXPECT_EQ(polygon->GetTotalPointCount(), 8u);
    // With the offset the outer square spans x from 10 to 14 and the hole from 11 to 13, both in
    // world space.
    EXPECT_TRUE(polygon->OverlapPoint({10.5f, 0.5f}));
    EXPECT_FALSE(polygon->OverlapPoint({12, 2})) << "in the hole";
    EXPECT_TRUE(polygon->OverlapPoint({11, 2})) << "on the hole's edge";
    EXPECT_FALSE(polygon->OverlapPoint({0.5f, 0.5f})) << "the offset moved it";

    // The capture must exist before the call that warns. The refused path changes nothing, and
    // reading a path out of range gives an empty one.
    ScopedLogCapture log;
    polygon->SetPath(5, {{0, 0}, {1, 0}, {0, 1}});
    EXPECT_EQ(log.Count(LogLevel::Warning, "path 5 does not exist"), 1);
    EXPECT_EQ(polygon->GetPathCount(), 2u);
    EXPECT_TRUE(polygon->GetPath(9).empty());

    polygon->SetPathCount(1);
    EXPECT_TRUE(polygon->OverlapPoint({12, 2})) << "the hole is gone";
}

TEST_F(ColliderTest, CollidersLoadFromContentFields) {
    // A local registry keeps this test independent of what other tests register globally.
    TypeRegistry registry;
    RegisterPhysics2DTypes(registry);
    RegisterPhysics2DTypes(registry);  // a second call changes nothing
    ASSERT_NE(registry.Find("CircleCollider2D"), nullptr);
    EXPECT_TRUE(registry.Find("Collider2D")->IsAbstract());
    EXPECT_TRUE(registry.Find("BoxCollider2D")->IsA(*registry.Find("Component")));

    ContentErrors errors;
    JsonFieldReader reader("scenes/Room.json", errors, nullptr, &registry);
    const Json source = Json::parse(R"({"type": "PolygonCollider2D", "enabled": false, "isTrigger": true,
        "offset": [1, 2], "paths": [[[0, 0], [2, 0], [2, 2], [0, 2]], [[0.5, 0.5], [1, 0.5], [1, 1]]]})");
    // The concrete class comes from the "type" field. The second argument is the prefix for the
    // location of errors, as the radius check at the end shows.
    std::unique_ptr<Reflectable> loaded = reader.ReadNew(source, "/objects/0/components/0");
    EXPECT_TRUE(errors.Empty());
    auto* polygon = dynamic_cast<PolygonCollider2D*>(loaded.get());
    ASSERT_NE(polygon, nullptr);
    EXPECT_TRUE(polygon->IsTrigger());
    EXPECT_FALSE(polygon->IsEnabled());
    EXPECT_EQ(polygon->GetOffset(), Vector2(1, 2));
    ASSERT_EQ(polygon->GetPathCount(), 2u);
    EXPECT_EQ(polygon->GetPath(1)[1], Vector2(1, 0.5f));

    SceneObject* object = Place("Loaded", {0, 0, 0});
    // Ownership passes from the loaded pointer to the object, and polygon stays usable because it
    // points to the same instance. The downcast is valid since the dynamic_cast above already
    // proved the type.
    object->AddComponent(std::unique_ptr<Component>(static_cast<Component*>(loaded.release())));
    EXPECT_TRUE(physics.Colliders().empty()) << "loaded disabled";
    polygon->SetEnabled(true);
    // The offset (1, 2) puts the outer square at x 1 to 3, y 2 to 4, and moves the hole's corner
    // (1, 1) to (2, 3). The probe hits that corner, which counts as solid, and the collider is
    // found although it is a trigger.
    EXPECT_EQ(physics.OverlapPoint({2, 3}), polygon);

    const Json box = Json::parse(R"({"type": "BoxCollider2D", "size": [3, 4]})");
    auto loadedBox = reader.ReadNew(box, "/objects/1/components/0");
    EXPECT_EQ(dynamic_cast<BoxCollider2D&>(*loadedBox).GetSize(), Vector2(3, 4));
    ScopedLogCapture log;
    const Json circle = Json::parse(R"({"type": "CircleCollider2D", "radius": "big"})");
    auto loadedCircle = reader.ReadNew(circle, "/objects/2/components/0");
    // A field of the wrong type does not stop loading: the object is still created, and the error
    // is recorded under the object's location plus the field name.
    EXPECT_FLOAT_EQ(dynamic_cast<CircleCollider2D&>(*loadedCircle).GetRadius(), 0.5f)
        << "bad value keeps the default";
    EXPECT_TRUE(errors.Contains("/objects/2/components/0/radius"));
}

TEST_F(ColliderTest, InstantiatedCollidersKeepTheirShape) {
    // Instantiate is given no registry, so the types go into the global one. Registering them
    // again is harmless.
    RegisterPhysics2DTypes(TypeRegistry::Global());
    SceneObject* original = Place("Hole", {0, 0, 0});
    auto* polygon = original->AddComponent<PolygonCollider2D>();
    polygon->SetPaths({{{0, 0}, {2, 0}, {2, 2}}, {{0.5f, 0.2f}, {1.5f, 0.2f}, {1.5f, 1}}});
    polygon->SetTrigger(true);
    polygon->SetOffset({0, 1});

    SceneObject* copy = world.Instantiate(*original, scene, nullptr, Vector3{10, 0, 0});
    auto* cloned = copy->GetComponent<PolygonCollider2D>();
    ASSERT_NE(cloned, nullptr);
    EXPECT_TRUE(cloned->IsTrigger());
    EXPECT_EQ(cloned->GetOffset(), Vector2(0, 1));
    ASSERT_EQ(cloned->GetPathCount(), 2u);
    EXPECT_EQ(cloned->GetPath(1)[2], Vector2(1.5f, 1));
    // Without the copy's position and the offset this is (1.8, 0.2): inside the outer triangle and
    // to the right of the hole, which ends at x = 1.5. The original is 10 units away, so only the
    // copy can answer.
    EXPECT_EQ(physics.OverlapPoint({11.8f, 1.2f}), cloned);
}

}  // namespace
}  // namespace Engine::Testing
