// Transforms through the hierarchy, re-parenting, sibling order, and finding objects.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log/ScopedLogCapture.h"
#include "tests/engine/core/CoreTestTypes.h"

namespace Engine::Testing {
namespace {

// Checks the tree of scene objects: how placements combine from parent to child, what re-parenting
// keeps or changes, and how objects and components are found by name, path or type. World
// placement is derived from local values and the chain of parents, so the transform tests set one
// side and read the other. Searches differ in where they start and in whether they see inactive
// objects, and the trees are built so that a wrong choice finds a different object. Refused
// operations are checked through the captured log as well as the unchanged tree.
std::vector<std::string> ChildNames(const SceneObject& object) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < object.GetChildCount(); ++i)
        names.push_back(object.GetChild(i)->GetName());
    return names;
}

class HierarchyTest : public CoreTest {};

TEST_F(HierarchyTest, WorldPlacementComposesParentPositionRotationAndScale) {
    SceneObject* parent = world.CreateObject("Parent");
    SceneObject* child = world.CreateObject("Child", nullptr, parent);
    Transform& p = parent->GetTransform();
    Transform& c = child->GetTransform();
    p.SetLocalPosition({10, 0, 0});
    p.SetLocalRotation(Quaternion::Euler(0, 0, 90));
    p.SetLocalScale({2, 2, 2});
    // The parent's scale applies first, then its rotation, then its position: (1, 0, 0) becomes
    // (2, 0, 0), then (0, 2, 0), then (10, 2, 0).
    c.SetLocalPosition({1, 0, 0});

    // Euler z 90 turns +x into +y (clockwise looking along +z in this left-handed space).
    EXPECT_EQ(c.GetPosition(), Vector3(10, 2, 0));
    EXPECT_EQ(c.GetLossyScale(), Vector3(2, 2, 2));
    EXPECT_EQ(c.GetRight(), Vector3(0, 1, 0));
    EXPECT_EQ(p.TransformPoint({1, 0, 0}), Vector3(10, 2, 0));
    // The inverse undoes the steps in reverse: taking off the position leaves (0, 2, 0), turning
    // back gives (2, 0, 0), and dividing by the scale gives (1, 0, 0).
    EXPECT_EQ(p.InverseTransformPoint({10, 2, 0}), Vector3(1, 0, 0));
    // A direction is only rotated, so it keeps its length. A vector, below, is scaled as well, but
    // neither is moved by the parent's position.
    EXPECT_EQ(p.TransformDirection({1, 0, 0}), Vector3(0, 1, 0));
    EXPECT_EQ(p.TransformVector({1, 0, 0}), Vector3(0, 2, 0));

    // Moving the parent moves the cached world placement of the child.
    p.SetLocalPosition({0, 0, 0});
    EXPECT_EQ(c.GetPosition(), Vector3(0, 2, 0));

    // Setting a world position solves for the local one: (0, 4, 0) turned back by 90 degrees is
    // (4, 0, 0), and halved by the parent's scale it is (2, 0, 0).
    c.SetPosition({0, 4, 0});
    EXPECT_EQ(c.GetLocalPosition(), Vector3(2, 0, 0));
    // To stand unrotated in the world, the child has to cancel its parent's 90 degrees, hence -90
    // locally.
    c.SetRotation(Quaternion::Identity());
    EXPECT_EQ(c.GetLocalRotation(), Quaternion::Euler(0, 0, -90));
}

TEST_F(HierarchyTest, RotateAcceptsTurnsBeyondAFullCircleAndLookAtFacesTheTarget) {
    Transform& t = world.CreateObject("T")->GetTransform();
    // 1260 is three full circles plus 180 degrees, so the result is a half turn and forward flips
    // from +z to -z.
    t.Rotate({0, 1260, 0});
    EXPECT_EQ(t.GetRotation(), Quaternion::Euler(0, 180, 0));
    EXPECT_EQ(t.GetForward(), Vector3(0, 0, -1));

    t.SetPosition({1, 1, 1});
    // The target lies 4 units along +z from the object, so looking at it replaces the earlier half
    // turn.
    t.LookAt({1, 1, 5});
    EXPECT_EQ(t.GetForward(), Vector3(0, 0, 1));
    t.SetEulerAngles({0, 90, 0});
    EXPECT_EQ(t.GetForward(), Vector3(1, 0, 0));
}

TEST_F(HierarchyTest, SetParentKeepsWorldPlacementOrLocalValues) {
    SceneObject* parent = world.CreateObject("Parent");
    // The parent is moved, turned and scaled at once, so keeping a world placement under it means
    // correcting position, rotation and scale together.
    parent->GetTransform().SetLocalPlacement({5, 5, 0}, Quaternion::Euler(0, 0, 90), {2, 2, 2});
    SceneObject* kept = world.CreateObject("Kept");
    kept->GetTransform().SetLocalPosition({1, 2, 3});
    SceneObject* local = world.CreateObject("Local");
    local->GetTransform().SetLocalPosition({1, 2, 3});

    // By default the world placement is kept and the local values are rewritten to cancel the
    // parent's.
    kept->SetParent(parent);
    EXPECT_EQ(kept->GetTransform().GetPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(kept->GetTransform().GetRotation(), Quaternion::Identity());
    EXPECT_EQ(kept->GetTransform().GetLossyScale(), Vector3(1, 1, 1));

    // Passing false keeps the local values instead, so the object jumps in the world: (1, 2, 3)
    // scales to (2, 4, 6), turns to (-4, 2, 6) and lands at (1, 7, 6).
    local->SetParent(parent, false);
    EXPECT_EQ(local->GetTransform().GetLocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(local->GetTransform().GetPosition(), parent->GetTransform().TransformPoint({1, 2, 3}));

    // Detaching to the top level keeps the world position.
    local->SetParent(nullptr);
    // The parent has not moved since, so its TransformPoint still gives the place the object had
    // before it was detached.
    EXPECT_EQ(local->GetTransform().GetPosition(), parent->GetTransform().TransformPoint({1, 2, 3}));
    EXPECT_EQ(local->GetParent(), nullptr);
    // A detached object joins the end of the scene's roots. Parent is root 0 and Kept is now a
    // child, which makes this one root 1.
    EXPECT_EQ(world.GetActiveScene()->GetRoot(1), local);
}

TEST_F(HierarchyTest, CyclesAreRefused) {
    SceneObject* a = world.CreateObject("A");
    SceneObject* b = world.CreateObject("B", nullptr, a);
    ScopedLogCapture log;
    // B is already below A, so hanging A under B would close a loop; hanging A under itself is the
    // shortest loop. Both calls log one error and leave the tree as it was.
    a->SetParent(b);
    a->SetParent(a);
    EXPECT_EQ(a->GetParent(), nullptr);
    EXPECT_EQ(b->GetParent(), a);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(HierarchyTest, SiblingOrderPathsAndChildSearch) {
    SceneObject* root = world.CreateObject("Root");
    SceneObject* a = world.CreateObject("A", nullptr, root);
    SceneObject* b = world.CreateObject("B", nullptr, root);
    SceneObject* c = world.CreateObject("C", nullptr, root);
    SceneObject* deep = world.CreateObject("Deep", nullptr, b);
    SceneObject* target = world.CreateObject("Target", nullptr, deep);
    // A second Target makes the name ambiguous on purpose, so the order of the search decides
    // which one is found.
    world.CreateObject("Target", nullptr, c);
    deep->SetActive(false);

    // Moving C to the front shifts the others back without changing their own order: A, B, C
    // becomes C, A, B.
    c->SetSiblingIndex(0);
    EXPECT_THAT(ChildNames(*root), ::testing::ElementsAre("C", "A", "B"));
    // An index past the end means the last place, so 99 ends up as 2 among three children.
    a->SetSiblingIndex(99);
    EXPECT_THAT(ChildNames(*root), ::testing::ElementsAre("C", "B", "A"));
    EXPECT_EQ(a->GetSiblingIndex(), 2u);

    EXPECT_EQ(target->GetPath(), "Root/B/Deep/Target");
    EXPECT_EQ(root->FindChild("B/Deep/Target"), target) << "inactive objects are found";
    EXPECT_EQ(root->FindChild("B/Missing"), nullptr);
    EXPECT_EQ(root->FindChild(""), nullptr);
    EXPECT_EQ(root->FindChild("Deep"), nullptr) << "only direct children at each step";
    // Depth-first in child order: C comes first now.
    EXPECT_EQ(root->FindDescendant("Target"), c->GetChild(0));
    // Starting from B limits the search to B's own subtree, so the Target under C is out of reach,
    // and the inactive Deep does not stop the way down.
    EXPECT_EQ(b->FindDescendant("Target"), target);
}

TEST_F(HierarchyTest, FindsByNameTypeAndPathAcrossScenes) {
    Scene* first = world.CreateScene("First");
    Scene* second = world.CreateScene("Second");
    // This inactive Door sits in the first scene, ahead of the active one. Searches that accept
    // inactive objects meet it first; the others must pass it and go on to the second scene.
    SceneObject* hiddenDoor = world.CreateObject("Door", first);
    hiddenDoor->AddComponent<Mover>();
    hiddenDoor->SetActive(false);
    SceneObject* room = world.CreateObject("Room", second);
    SceneObject* door = world.CreateObject("Door", second, room);
    auto* mover = door->AddComponent<Mover>();
    SceneObject* kept = world.CreateObject("Kept", second);
    auto* keptMover = kept->AddComponent<Mover>();
    world.MarkSurvivesSceneChanges(kept);

    EXPECT_EQ(world.FindObject("Door"), door) << "inactive objects are not found by name";
    EXPECT_EQ(world.FindObject("Nothing"), nullptr);
    EXPECT_EQ(world.FindObjectOfType<Mover>(), mover);
    EXPECT_EQ(world.FindObjectOfType<Mover>(true), hiddenDoor->GetComponent<Mover>());
    EXPECT_EQ(world.FindObjectsOfType<Mover>(), (std::vector<Mover*>{mover, keptMover}));
    EXPECT_EQ(world.FindObjectsOfType<Mover>(true).size(), 3u);
    EXPECT_EQ(world.FindByPath("Room/Door"), door);
    EXPECT_EQ(world.FindByPath("/Room/Door"), door);
    // A path starts at a root, so the Door inside Room does not match. Unlike FindObject, the path
    // search accepts the inactive object.
    EXPECT_EQ(world.FindByPath("Door"), hiddenDoor);
    EXPECT_EQ(world.FindByPath("Room/Window"), nullptr);
    // Survivors can still be reached by path although they have left the scene they were made in.
    EXPECT_EQ(world.FindByPath("Kept"), kept);
    EXPECT_EQ(world.FindScene("Second"), second);
}

TEST_F(HierarchyTest, ComponentQueriesUpAndDownTheHierarchy) {
    SceneObject* root = world.CreateObject("Root");
    SceneObject* child = world.CreateObject("Child", nullptr, root);
    SceneObject* off = world.CreateObject("Off", nullptr, root);
    auto* rootReceiver = root->AddComponent<Receiver>();
    auto* loud = child->AddComponent<LoudReceiver>();
    auto* offMover = off->AddComponent<Mover>();
    off->SetActive(false);

    // The upward search begins with the object itself, and a derived component satisfies a request
    // for its base, so the child's LoudReceiver wins over the root's Receiver.
    EXPECT_EQ(child->GetComponentInParent<Receiver>(), loud);
    EXPECT_EQ(child->GetComponentInParent<Mover>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<LoudReceiver>(), loud);
    EXPECT_EQ(root->GetComponentInChildren<Mover>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Mover>(true), offMover);
    std::vector<Receiver*> receivers;
    root->GetComponentsInChildren(receivers);
    // The object's own component comes before those of its children.
    EXPECT_EQ(receivers, (std::vector<Receiver*>{rootReceiver, loud}));

    // By registered name, alias, or base name.
    EXPECT_EQ(child->GetComponentByTypeName("LoudReceiver"), loud);
    EXPECT_EQ(child->GetComponentByTypeName("Receiver"), loud);
    EXPECT_EQ(off->GetComponentByTypeName("OldMover"), offMover);
    // The match goes one way: a derived component answers to its base name, but the root's plain
    // Receiver does not answer to the derived name.
    EXPECT_EQ(root->GetComponentByTypeName("LoudReceiver"), nullptr);
    EXPECT_EQ(root->GetComponentByTypeName("NoSuchType"), nullptr);
    EXPECT_EQ(child->GetComponentOfType(typeid(Receiver)), loud);
}

TEST_F(HierarchyTest, MovingObjectsBetweenScenes) {
    Scene* first = world.CreateScene("First");
    Scene* second = world.CreateScene("Second");
    SceneObject* root = world.CreateObject("Root", first);
    SceneObject* child = world.CreateObject("Child", first, root);
    ScopedLogCapture log;
    // Child has a parent, so the move is refused with a warning. Moving the root instead takes the
    // child along.
    world.MoveToScene(child, second);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "only roots move";
    world.MoveToScene(root, second);
    EXPECT_EQ(child->GetScene(), second);
    EXPECT_EQ(first->GetRootCount(), 0u);
    EXPECT_EQ(second->GetRoot(0), root);

    // A parent in another scene carries the object over.
    SceneObject* other = world.CreateObject("Other", first);
    child->SetParent(other);
    EXPECT_EQ(child->GetScene(), first);
    // The survivors scene cannot become the active one, so objects created without a scene do not
    // land there by default.
    EXPECT_FALSE(world.SetActiveScene(&world.GetSurvivorsScene()));
    EXPECT_TRUE(world.SetActiveScene(second));
    EXPECT_EQ(world.CreateObject("New")->GetScene(), second);
}

TEST_F(HierarchyTest, LayerOutsideTheRangeIsRefused) {
    SceneObject* object = world.CreateObject("O");
    object->SetLayer(8);
    ScopedLogCapture log;
    // A refused layer is not clamped to the nearest valid one: the object keeps 8 and a warning is
    // logged for each attempt.
    object->SetLayer(32);
    object->SetLayer(-1);
    EXPECT_EQ(object->GetLayer(), 8);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(object->CompareTag("Untagged"));
}

}  // namespace
}  // namespace Engine::Testing
