// The polygon engine in the sample's room: the engine chosen by name, holes added, removed, moved
// and refused, a mesh without enough corners, character evasion, and the navigation Actions.

#include <gtest/gtest.h>

#include "backends/headless/HeadlessServices.h"
#include "engine/core/World.h"
#include "engine/log/ScopedLogCapture.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "tavo/actions/ListKinds.h"
#include "tavo/actions/library/character/ActionCharPathFind.h"
#include "tavo/actions/library/engine/ActionPause.h"
#include "tavo/actions/library/scene/ActionNavMesh.h"
#include "tavo/characters/FollowSortingMap.h"
#include "tavo/characters/NPC.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/levelstorage/RememberNavMesh2D.h"
#include "tavo/navigation/NavigationEngine_PolygonCollider.h"
#include "tavo/navigation/NavigationManager.h"
#include "tests/tavo/support/FrameworkFixture.h"

namespace {

using Engine::Vector3;

// Opens the sample's Room for each test and keeps its navigation manager, its mesh and the desk's
// hole at hand. The three pointers refer to objects that the scene owns, so they hold only while
// the room is loaded.
class NavigationSceneTest : public TavoTest::FrameworkFixture {
protected:
    void SetUp() override {
        Engine::Screen::SetSize(1280, 720);
        // The headless services go in before the content is opened, and TearDown takes the same
        // object out again.
        GetRuntime().InstallPlatform(headless_);
        ASSERT_TRUE(OpenContent("../../content/sample"));
        ASSERT_TRUE(OpenScene("Room"));
        // The scene gets one frame to start before its manager and mesh are looked up.
        RunFrames(1);
        manager = Tavo::KickStarter::navigationManager();
        ASSERT_NE(manager, nullptr);
        mesh = Tavo::NavigationManager::SceneNavMesh();
        ASSERT_NE(mesh, nullptr);
        desk = Engine::World::Instance().FindByPath("DeskHole")->GetComponent<Engine::PolygonCollider2D>();
        ASSERT_NE(desk, nullptr);
    }
    void TearDown() override {
        GetRuntime().UninstallPlatform(headless_);
        Engine::Screen::Reset();
    }

    // The runtime is handed this object itself, so it has to live until TearDown has uninstalled
    // it; as a member of the fixture it does.
    Engine::HeadlessServices headless_{nullptr, {}};

    // The start is not part of the result. One point therefore means a straight way to the target,
    // two points mean one corner on the way, and three mean two corners.
    std::vector<Vector3> Path(const Vector3& from, const Vector3& to) {
        return manager->navigationEngine->GetPointsArray(from, to);
    }
    // New objects join the scene of the mesh, so they are in the same room as the navigation under
    // test.
    Engine::SceneObject* Make(const char* name, const Vector3& at) {
        Engine::SceneObject* object =
            Engine::World::Instance().CreateObject(name, mesh->GetSceneObject().GetScene());
        object->GetTransform().SetPosition(at);
        return object;
    }
    // The object stands at the origin without a turn, so the corners can be read as world
    // positions. The collider is not a hole of the mesh until AddHole or an Action makes it one.
    Engine::PolygonCollider2D* MakeHole(const char* name, std::vector<Engine::Vector2> corners) {
        auto* hole = Make(name, {0, 0, 0})->AddComponent<Engine::PolygonCollider2D>();
        hole->SetPaths({std::move(corners)});
        return hole;
    }

    Tavo::NavigationManager* manager = nullptr;
    Tavo::NavigationMesh* mesh = nullptr;
    Engine::PolygonCollider2D* desk = nullptr;
};

TEST_F(NavigationSceneTest, TheSceneGetsThePolygonEngineAndItsHolesLeaveTheWalkableLayer) {
    EXPECT_EQ(manager->navigationEngine->ClassName(), "NavigationEngine_PolygonCollider");
    EXPECT_TRUE(manager->Is2D());
    EXPECT_EQ(mesh->GetSceneObject().GetLayer(), 9);  // NavMesh
    EXPECT_EQ(desk->GetSceneObject().GetLayer(), 2);  // Ignore Raycast
    // As a trigger, the hole's collider does not push physical bodies away.
    EXPECT_TRUE(desk->IsTrigger());
    // The floor's collider holds two paths: its own outline and one for the desk.
    EXPECT_EQ(mesh->PolygonCollider2Ds()[0]->GetPathCount(), 2u);
}

TEST_F(NavigationSceneTest, HolesCanBeRemovedAddedOnceAndMoved) {
    // The straight line between these two points crosses the desk. Several tests reuse the pair:
    // two points in the answer mean that the desk is in the way, one that it is not.
    const Vector3 from{1.0f, -2.5f, 0}, to{2.5f, -1.4f, 0};
    ASSERT_EQ(Path(from, to).size(), 2u);
    mesh->RemoveHole(desk);
    EXPECT_EQ(Path(from, to), (std::vector<Vector3>{to}));
    {
        // This capture has a scope of its own, so the counts below cover just the two AddHole
        // calls.
        Engine::ScopedLogCapture capture;
        mesh->AddHole(desk);
        EXPECT_EQ(
            capture.Count(Engine::LogLevel::Warning, "will not be saved because it has no RememberNavMesh2D"),
            1);
        mesh->AddHole(desk);  // already listed: nothing changes, nothing is said
        EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), 1);
    }
    // Two paths, not three, confirm that the second AddHole did not cut the desk out twice.
    EXPECT_EQ(mesh->PolygonCollider2Ds()[0]->GetPathCount(), 2u);
    EXPECT_EQ(Path(from, to).size(), 2u);
    // Moving the hole out of the way and resetting the holes clears the way.
    desk->GetTransform().SetPosition({-3.0f, 0, 0});
    mesh->ResetHoles();
    EXPECT_EQ(Path(from, to), (std::vector<Vector3>{to}));
}

TEST_F(NavigationSceneTest, TheRememberedHolesComeBackByConstantIDAndHolesWithoutOneAreReported) {
    const Vector3 from{1.0f, -2.5f, 0}, to{2.5f, -1.4f, 0};
    // The desk's ID identifies it in the saved text; the mesh's own record has a different ID,
    // 7300, so the search for 7301 cannot match that one by mistake.
    desk->GetSceneObject().AddComponent<Tavo::ConstantID>()->constantID = 7301;
    auto* remember = mesh->GetSceneObject().AddComponent<Tavo::RememberNavMesh2D>();
    remember->constantID = 7300;
    const std::string saved = remember->SaveData();
    EXPECT_NE(saved.find("7301"), std::string::npos) << saved;

    // With the desk gone and the way straight, a hole found after loading must have come from the
    // saved text.
    mesh->RemoveHole(desk);
    ASSERT_EQ(Path(from, to), (std::vector<Vector3>{to}));
    remember->LoadData(saved);
    ASSERT_EQ(mesh->polygonColliderHoles.size(), 1u);
    EXPECT_EQ(mesh->polygonColliderHoles[0].Get(), desk);
    EXPECT_EQ(Path(from, to).size(), 2u);  // round the desk again

    // A hole without a constant ID cannot be saved; a saved ID the scene lacks is left out.
    Engine::ScopedLogCapture capture;
    // The mesh now has two holes, the desk with an ID and Crate without one.
    mesh->AddHole(MakeHole("Crate", {{-1, -3}, {0, -3}, {0, -2}, {-1, -2}}));
    const std::string withCrate = remember->SaveData();
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning,
                            "Cannot save WalkableArea's holes because Crate has no Constant ID!"),
              1);
    // Crate is skipped and the desk is still written, so the text equals the one saved when the
    // desk was the only hole.
    EXPECT_EQ(withCrate, saved);
    std::string foreign = saved;
    // The new ID has the same four digits' length, so the record keeps its form and just the name
    // of the hole no longer matches anything in the room.
    foreign.replace(foreign.find("7301"), 4, "7399");
    remember->LoadData(foreign);
    // Loading replaces the list instead of adding to it: the desk and Crate are both dropped,
    // although the one saved ID could not be found.
    EXPECT_TRUE(mesh->polygonColliderHoles.empty());
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning, "names the hole 7399"), 1);
}

TEST_F(NavigationSceneTest, AHoleOutsideTheFloorIsReportedAndLeftOut) {
    Engine::PolygonCollider2D* outside = MakeHole("Outside", {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    Engine::ScopedLogCapture capture;
    mesh->AddHole(outside);
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning, "the hole Outside is not inside the walkable polygon"),
              1);
    // The count stays at 2, the floor and the desk, so a refused hole does not disturb the one
    // already cut.
    EXPECT_EQ(mesh->PolygonCollider2Ds()[0]->GetPathCount(), 2u);
}

TEST_F(NavigationSceneTest, AMeshWithTooFewCornersIsReportedAndCharactersWalkStraight) {
    Engine::SceneObject* object = Make("Thin", {0, 0, 0});
    object->AddComponent<Engine::PolygonCollider2D>()->SetPaths({{{0, 0}, {1, 1}}});
    // With evasion off, characters in the room play no part in the answer, and the bad shape alone
    // decides it.
    object->AddComponent<Tavo::NavigationMesh>()->characterEvasion = Tavo::CharacterEvasion::None;
    auto action = std::make_shared<Tavo::ActionNavMesh>();
    action->newNavMesh = Engine::Handle<Engine::SceneObject>(object);
    Engine::ScopedLogCapture capture;
    action->AssignValues(nullptr);
    EXPECT_EQ(action->Run(), 0.0f);
    // The two messages have separate causes: the error is about the shape, the warning about the
    // missing ID. Neither stops the change, as the name check below shows.
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error, "fewer than three corners"), 1);
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning, "Changing to new NavMesh with no ConstantID"), 1);
    EXPECT_EQ(Tavo::NavigationManager::SceneNavMesh()->GetSceneObject().GetName(), "Thin");
    EXPECT_EQ(mesh->GetSceneObject().GetLayer(), 2);  // the old mesh is off
    const Vector3 to{2.5f, -1.4f, 0};
    // In the room's own mesh this pair needs a corner of the desk. With no usable polygon the
    // answer is the target alone.
    EXPECT_EQ(Path({1.0f, -2.5f, 0}, to), (std::vector<Vector3>{to}));
}

TEST_F(NavigationSceneTest, TheHoleActionAddsAndReplacesHoles) {
    Engine::PolygonCollider2D* box = MakeHole("Box", {{-3, -2.5f}, {-2, -2.5f}, {-2, -2}, {-3, -2}});
    auto action = std::make_shared<Tavo::ActionNavMesh>();
    action->changeNavMeshMethod = Tavo::ActionNavMesh::ChangeNavMeshMethod::ChangeNumberOfHoles;
    // Replace takes out the hole named by replaceHole and puts in the one named by hole, so the
    // number of holes stays at 1.
    action->holeAction = Tavo::ActionNavMesh::HoleAction::Replace;
    action->hole = Engine::Handle<Engine::SceneObject>(&box->GetSceneObject());
    action->replaceHole = Engine::Handle<Engine::SceneObject>(&desk->GetSceneObject());
    action->AssignValues(nullptr);
    action->Run();
    ASSERT_EQ(mesh->polygonColliderHoles.size(), 1u);
    EXPECT_EQ(mesh->polygonColliderHoles[0].Get(), box);
    const Vector3 to{2.5f, -1.4f, 0};
    EXPECT_EQ(Path({1.0f, -2.5f, 0}, to), (std::vector<Vector3>{to}));   // the desk is walkable again
    // The line at y -2.25 runs through the middle of the box, which reaches from -2.5 to -2. Going
    // above or below is equally long, so the test counts the points and does not name the corners.
    EXPECT_EQ(Path({-3.5f, -2.25f, 0}, {-1.5f, -2.25f, 0}).size(), 3u);  // round two of the box's corners
}

TEST_F(NavigationSceneTest, EvasionAvoidsStandingCharactersAndWalkersOnlyWhenAskedTo) {
    mesh->characterEvasion = Tavo::CharacterEvasion::OnlyStationaryCharacters;
    // The blocker stands exactly halfway between the two ends used below, x -4.5 and -1.5, so the
    // straight line runs through its circle.
    Engine::SceneObject* blocker = Make("Blocker", {-3.0f, -2.5f, 0});
    blocker->AddComponent<Tavo::Paths>();
    auto* blockerChar = blocker->AddComponent<Tavo::NPC>();
    blocker->AddComponent<Engine::CircleCollider2D>()->SetRadius(0.3f);
    RunFrames(1);
    const Vector3 from{-4.5f, -2.5f, 0}, to{-1.5f, -2.5f, 0};
    const auto around = Path(from, to);
    EXPECT_GE(around.size(), 2u);  // round the standing character
    EXPECT_TRUE(blocker->GetComponent<Engine::CircleCollider2D>()->IsTrigger());
    // No frame runs after this call, so the blocker is still in the same spot. The straight answer
    // below comes from its being under way, not from its having left.
    blockerChar->MoveAlongPoints({{-3.0f, -3.0f, 0}}, false);
    EXPECT_EQ(Path(from, to), (std::vector<Vector3>{to}));  // a walker is not avoided
    mesh->characterEvasion = Tavo::CharacterEvasion::AllCharacters;
    // The blocker is still walking here; the changed setting alone brings the detour back.
    EXPECT_GE(Path(from, to).size(), 2u);
}

TEST_F(NavigationSceneTest, MoveToPointWalksACharacterToItsMarkerAndSkippingPutsItThere) {
    auto* assistant = Engine::World::Instance().FindByPath("Assistant")->GetComponent<Tavo::NPC>();
    // The assistant is stopped before being moved, so that nothing she was doing in the scene
    // carries on from the new place.
    assistant->Halt();
    assistant->Teleport({1.0f, -2.5f, 0});
    Engine::SceneObject* marker = Make("Marker", {2.5f, -1.4f, 0});
    auto action = std::make_shared<Tavo::ActionCharPathFind>();
    action->charToMove = Engine::Handle<Engine::SceneObject>(&assistant->GetSceneObject());
    action->marker = Engine::Handle<Engine::SceneObject>(marker);
    action->willWait = true;
    action->AssignValues(nullptr);
    EXPECT_LT(action->Run(), 0.0f);
    // A character's own path includes the start, unlike the result of Path: start, corner and
    // marker make three nodes for a way that Path gives as two points.
    ASSERT_EQ(assistant->GetOwnPath()->nodes.size(), 3u);  // round the desk's corner
    int frames = 0;
    // Run is asked first and a frame follows while it has not returned 0. The limit of 600 frames
    // is ten seconds, after which the check below fails instead of the loop going on.
    while (action->Run() != 0.0f && frames++ < 600)
        RunFrames(1);
    EXPECT_FALSE(action->isRunning);
    // The Action ends with the path; the character then slows to a stop at the marker.
    EXPECT_EQ(assistant->charState, Tavo::CharState::Decelerate);
    // Slowing down takes an unstated number of frames, so the loop waits for Idle, for two seconds
    // at most, before the position is compared.
    for (int more = 0; more < 120 && assistant->charState != Tavo::CharState::Idle; ++more)
        RunFrames(1);
    EXPECT_NEAR(assistant->GetTransform().GetPosition().x, 2.5f, 0.01f);
    EXPECT_NEAR(assistant->GetTransform().GetPosition().y, -1.4f, 0.01f);

    // Already there: nothing to do. Skipped from elsewhere: put at the marker.
    EXPECT_EQ(action->Run(), 0.0f);
    assistant->Teleport({-4.0f, -3.0f, 0});
    // No frame runs between Skip and the checks, so the character is placed at the marker at once
    // and is not left walking.
    action->Skip();
    EXPECT_NEAR(assistant->GetTransform().GetPosition().x, 2.5f, 0.01f);
    EXPECT_FALSE(assistant->IsMovingAlongPath());

    // A character without a Paths component is refused.
    Engine::SceneObject* loner = Make("Loner", {0, -3, 0});
    loner->AddComponent<Tavo::NPC>();
    action->charToMove = Engine::Handle<Engine::SceneObject>(loner);
    // The Action was set up for the assistant, so after the change of charToMove its values are
    // assigned again before it runs.
    action->AssignValues(nullptr);
    Engine::ScopedLogCapture capture;
    EXPECT_EQ(action->Run(), 0.0f);
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning, "Cannot move a character with no Paths component"), 1);
}

TEST_F(NavigationSceneTest, ANodeCommandThatPausesTheCharacterHoldsItUntilTheListEnds) {
    auto* assistant = Engine::World::Instance().FindByPath("Assistant")->GetComponent<Tavo::NPC>();
    assistant->Halt();
    assistant->Teleport({-4.0f, -3.0f, 0});
    Engine::SceneObject* listObject = Make("AtTheCorner", {0, 0, 0});
    auto* list = listObject->AddComponent<Tavo::Cutscene>();
    auto pause = std::make_shared<Tavo::ActionPause>();
    // The pause of 1 s is the clock for this test: the character is checked once within it and
    // once after it.
    pause->timeToPause = 1.0f;
    list->actions = {pause};
    Engine::SceneObject* pathObject = Make("Errand", {-4.0f, -3.0f, 0});
    auto* path = pathObject->AddComponent<Tavo::Paths>();
    path->nodes = {{-4.0f, -3.0f, 0}, {-3.0f, -3.0f, 0}, {-2.0f, -3.0f, 0}};
    // Commands belong to nodes by index, so the list is made as long as the nodes. Entries 0 and 2
    // stay without a cutscene.
    path->nodeCommands.resize(3);
    path->nodeCommands[1].cutscene = Engine::Handle<Engine::SceneObject>(listObject);
    path->nodeCommands[1].pausesCharacter = true;
    assistant->SetPath(path);
    // Walk to node 1, where the list holds her for a second.
    int frames = 0;
    // Slowing down is taken as the sign that node 1 has been reached and its list has begun.
    while (assistant->charState != Tavo::CharState::Decelerate && frames++ < 300)
        RunFrames(1);
    ASSERT_EQ(assistant->GetTargetNode(), 1);
    const float xAtNode = assistant->GetTransform().GetPosition().x;
    // 40 frames are about 0.67 s, still within the pause.
    RunFrames(40);
    EXPECT_NEAR(assistant->GetTransform().GetPosition().x, xAtNode, 0.25f);  // slowed down, not walking on
    EXPECT_EQ(assistant->GetTargetNode(), 1);
    // Now 80 frames, about 1.33 s, have passed since the slowdown began, so the pause has run out
    // and node 2 is the next target.
    RunFrames(40);
    EXPECT_EQ(assistant->GetTargetNode(), 2);  // the list has ended
    for (int more = 0; more < 300 && assistant->IsMovingAlongPath(); ++more)
        RunFrames(1);
    EXPECT_FALSE(assistant->IsMovingAlongPath());
}

TEST_F(NavigationSceneTest, FollowersSharingABandAreSetApartInDepthAndLockedOnesKeepTheirOrder) {
    // Builds a sprite that follows the sorting map; the sprite renderer is added first, as it is
    // the component that receives the sorting order.
    auto follower = [&](const char* name, const Vector3& at) {
        Engine::SceneObject* object = Make(name, at);
        object->AddComponent<Engine::SpriteRenderer>();
        return object->AddComponent<Tavo::FollowSortingMap>();
    };
    // Both heights fall into one band and so give the same order, 5. The tie is settled by depth:
    // Lower, at y -3, gets step 0 and Upper, at -2.8, gets step 1, which sets its z to 0.001.
    Tavo::FollowSortingMap* upper = follower("Upper", {0, -2.8f, 0});
    Tavo::FollowSortingMap* lower = follower("Lower", {1, -3.0f, 0});
    RunFrames(2);
    EXPECT_EQ(upper->SortingOrder(), 5);  // the front band
    EXPECT_EQ(lower->SortingOrder(), 5);
    EXPECT_EQ(lower->SharedDepth(), 0);
    EXPECT_EQ(upper->SharedDepth(), 1);
    EXPECT_FLOAT_EQ(lower->GetTransform().GetPosition().z, 0.0f);
    EXPECT_FLOAT_EQ(upper->GetTransform().GetPosition().z, 0.001f);

    // The lock comes before the move, so the order of the new band must not replace 42. Lower then
    // makes the same change of height without a lock and does take the back band's order, -1.
    upper->LockSortingOrder(42);
    upper->GetTransform().SetPosition({0, -1.4f, 0});  // into the back band
    RunFrames(2);
    EXPECT_EQ(upper->GetComponent<Engine::SpriteRenderer>()->GetSortingOrder(), 42);
    lower->GetTransform().SetPosition({1, -1.4f, 0});
    RunFrames(2);
    EXPECT_EQ(lower->GetComponent<Engine::SpriteRenderer>()->GetSortingOrder(), -1);
    // The back band also makes characters smaller; the two limits check that the scale lies
    // between 0.7 and 0.8 without fixing the exact value.
    EXPECT_LT(lower->GetLocalScale(), 0.8f);
    EXPECT_GT(lower->GetLocalScale(), 0.7f);
}

}  // namespace
