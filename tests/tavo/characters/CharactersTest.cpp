// Characters: the facing rules (angle → suffix for four and eight directions), walking a path with
// speed ramps and events, and sorting-map scales at band edges.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/log/ScopedLogCapture.h"
#include "tavo/characters/Char.h"
#include "tavo/characters/SortingMap.h"
#include "tavo/kernel/EventManager.h"
#include "tests/tavo/support/EventRecorder.h"
#include "tests/tavo/support/FrameworkFixture.h"

namespace {

// Each direction owns the arc up to the midpoint with its neighbours. With four directions the
// edges are 45, 135, 225 and 315, so 316 is already D. With eight they lie 22.5 either side of
// each direction, so 30 gives DL and 160, just past 157.5, gives U. An angle exactly on an edge
// stays with the lower direction: 45 is still D.
TEST(SpriteDirectionData, AnglesGiveSuffixesForFourAndEightDirections) {
    Tavo::SpriteDirectionData four;
    four.directions = Tavo::SpriteDirectionData::Directions::Four;
    four.Update();
    Tavo::SpriteDirectionData eight;
    eight.directions = Tavo::SpriteDirectionData::Directions::Eight;
    eight.Update();
    struct Case {
        float angle;
        const char* fourSuffix;
        const char* eightSuffix;
    };
    // Each direction covers up to the midpoint with the next one (160° is nearer U than UL).
    const Case cases[] = {{0, "D", "D"},    {30, "D", "DL"},  {45, "D", "DL"}, {100, "L", "L"},
                          {160, "U", "U"},  {150, "U", "UL"}, {200, "U", "U"}, {250, "R", "R"},
                          {300, "R", "DR"}, {316, "D", "DR"}, {350, "D", "D"}, {-10, "D", "D"},
                          {370, "D", "D"}};
    // The last two rows of the table prove the wrap: -10 is read as 350 and 370 as 10, so callers
    // need not normalise an angle first.
    for (const Case& c : cases) {
        EXPECT_EQ(four.GetDirectionalSuffix(c.angle), c.fourSuffix) << c.angle;
        EXPECT_EQ(eight.GetDirectionalSuffix(c.angle), c.eightSuffix) << c.angle;
    }
    Tavo::SpriteDirectionData none;
    none.directions = Tavo::SpriteDirectionData::Directions::None;
    none.Update();
    EXPECT_EQ(none.GetDirectionalSuffix(90), "");
    Tavo::SpriteDirectionData custom;
    // SetCustom works out the matching preset by itself: with the first four flags set and the
    // last four clear, directions reads Four without a call to Update.
    custom.SetCustom(true, true, true, true, false, false, false, false);
    EXPECT_EQ(custom.directions, Tavo::SpriteDirectionData::Directions::Four);
}

// Angles start at straight down (0, -1) and grow through left (90), up (180) and right (270). The
// second argument is the angle to keep when the vector is zero; 7 is a value that no real
// direction in this test yields, so it shows up plainly in the last call.
TEST(SpriteDirectionData, TheFacingAngleCoversEveryQuadrantAndKeepsItsValueForNoMove) {
    EXPECT_FLOAT_EQ(Tavo::SpriteAngleOf({0, -1}, 7), 0);
    EXPECT_FLOAT_EQ(Tavo::SpriteAngleOf({-1, 0}, 7), 90);
    EXPECT_FLOAT_EQ(Tavo::SpriteAngleOf({0, 1}, 7), 180);
    EXPECT_FLOAT_EQ(Tavo::SpriteAngleOf({1, 0}, 7), 270);
    EXPECT_FLOAT_EQ(Tavo::SpriteAngleOf({-1, -1}, 7), 45);
    EXPECT_FLOAT_EQ(Tavo::SpriteAngleOf({1, -1}, 7), 315);
    EXPECT_FLOAT_EQ(Tavo::SpriteAngleOf({0, 0}, 7), 7);
    // 50 is past the midpoint 45 between 0 and 90, so it snaps up to 90. 340 rounds up to a full
    // turn and comes back as 360, not 0, so code that compares snapped angles has to treat the two
    // as one facing.
    EXPECT_FLOAT_EQ(Tavo::SnapSpriteAngle(50, 1), 90);
    EXPECT_FLOAT_EQ(Tavo::SnapSpriteAngle(340, 2), 360);
}

class CharactersTest : public TavoTest::FrameworkFixture {
protected:
    // A member initialiser runs after the base fixture's constructor and again for each test,
    // because gtest builds a new fixture object every time.
    Engine::Scene* scene = Engine::World::Instance().CreateScene("CharactersTest");
};

TEST_F(CharactersTest, ARiderFacesTheWayItsObjectTurnedExceptAboutTheViewAxis) {
    auto* rider = Engine::World::Instance().CreateObject("Rider", scene)->AddComponent<Tavo::Char>();
    Tavo::IMoveableRider& asRider = *rider;
    asRider.FaceInstantly({1, 0, 0});
    EXPECT_EQ(rider->GetLookDirection(), Engine::Vector2(1, 0));
    // Only the x and y parts count for facing. With nothing left in the plane the last look
    // direction is kept, instead of becoming a zero vector.
    asRider.FaceInstantly({0, 0, 1});  // turned about the view axis: no facing in the plane
    EXPECT_EQ(rider->GetLookDirection(), Engine::Vector2(1, 0));
}

TEST_F(CharactersTest, ACharacterWalksItsPointsRampingItsSpeedAndStopsAtTheEnd) {
    Engine::SceneObject* object = Engine::World::Instance().CreateObject("Walker", scene);
    object->AddComponent<Tavo::Paths>();
    auto* walker = object->AddComponent<Tavo::Char>();
    walker->frameFlipping = Tavo::Tavo_2DFrameFlipping::LeftMirrorsRight;
    TavoTest::EventRecorder recorder;
    recorder.Record(Tavo::EventManager::OnCharacterEndPath);

    // Two legs, first right along x and then up along y, so that both a turn and a final stop
    // happen. The false asks for a walk, not a run.
    walker->MoveAlongPoints({{2, 0, 0}, {2, 2, 0}}, false);
    ASSERT_TRUE(walker->IsMovingAlongPath());
    EXPECT_EQ(walker->charState, Tavo::CharState::Move);
    float previousSpeed = 0.0f;
    bool turnedUp = false;
    // Time is fed by hand, 20 steps of 1/60 s or a third of a second, so the ramp doesn't depend
    // on the real frame rate.
    for (int frame = 0; frame < 20; ++frame) {
        walker->Step(1.0f / 60.0f);
        walker->_LateUpdate();
        EXPECT_GE(walker->GetMoveSpeed(), previousSpeed) << frame;  // accelerating
        previousSpeed = walker->GetMoveSpeed();
    }
    // The speed never fell and is still below 1, so the walker has covered less than 20/60 of a
    // unit of its 2-unit first leg. That is why the direction checked next must still be R.
    EXPECT_LT(previousSpeed, 1.0f);
    EXPECT_EQ(walker->spriteDirection, "R");
    // The loop ends as soon as the walker is idle; 600 steps, or 10 seconds, is only the limit
    // that keeps a walker that never arrives from hanging the test. U is noted while walking
    // because it belongs to the second leg alone.
    for (int frame = 0; frame < 600 && walker->charState != Tavo::CharState::Idle; ++frame) {
        walker->Step(1.0f / 60.0f);
        walker->_LateUpdate();
        turnedUp = turnedUp || walker->spriteDirection == "U";
    }
    EXPECT_TRUE(turnedUp);
    EXPECT_EQ(walker->charState, Tavo::CharState::Idle);
    EXPECT_FALSE(walker->IsMovingAlongPath());
    const Engine::Vector3 at = object->GetTransform().GetPosition();
    EXPECT_NEAR(at.x, 2.0f, 0.01f);
    EXPECT_NEAR(at.y, 2.0f, 0.01f);
    // Mirroring is enabled, but this path has no leftward leg, so the sprite must end unflipped.
    EXPECT_FALSE(walker->IsFlipped());
}

TEST_F(CharactersTest, WalkingLeftWithLeftMirroringRightShowsTheRightClipsMirrored) {
    Engine::SceneObject* object = Engine::World::Instance().CreateObject("Mirror", scene);
    object->AddComponent<Tavo::Paths>();
    auto* walker = object->AddComponent<Tavo::Char>();
    walker->frameFlipping = Tavo::Tavo_2DFrameFlipping::LeftMirrorsRight;
    walker->MoveAlongPoints({{-3, 0, 0}}, false);
    for (int frame = 0; frame < 30; ++frame) {
        walker->Step(1.0f / 60.0f);
        walker->_LateUpdate();
    }
    // Two directions are kept apart here: spriteDirection names the clip that is played, R, while
    // the suffix asked for with true still tells the real facing, L. Code that needs to know where
    // the character looks must not read spriteDirection alone.
    EXPECT_EQ(walker->spriteDirection, "R");
    EXPECT_TRUE(walker->IsFlipped());
    EXPECT_EQ(walker->GetSpriteDirectionSuffix(true), "L");
    // The mirror is a negative x scale on the object itself, so anything that rewrites the local
    // scale has to keep its sign.
    EXPECT_LT(object->GetTransform().GetLocalScale().x, 0.0f);
}

TEST_F(CharactersTest, TurningBeforeWalkingTurnsOnTheSpotFirst) {
    Engine::SceneObject* object = Engine::World::Instance().CreateObject("Turner", scene);
    object->AddComponent<Tavo::Paths>();
    auto* walker = object->AddComponent<Tavo::Char>();
    walker->turnBeforeWalking = true;
    // The true makes the look direction take effect at once, so the walk below starts from a
    // settled facing and needs a full half turn.
    walker->SetLookDirection({0, -1}, true);      // facing the viewer
    walker->MoveAlongPoints({{0, 3, 0}}, false);  // then sent away from the viewer
    walker->Step(1.0f / 60.0f);
    EXPECT_EQ(walker->GetMoveSpeed(), 0.0f);
    EXPECT_TRUE(walker->IsTurning());
    int frames = 0;
    // The count stops at the first step that gives any speed. If none ever does, the failing
    // comparison still increments frames to 121, so the upper check below fails as it should.
    while (walker->GetMoveSpeed() == 0.0f && frames++ < 120)
        walker->Step(1.0f / 60.0f);
    // More than 5 steps shows that the turn takes time and isn't a snap; fewer than 120 means that
    // it is over within two seconds.
    EXPECT_GT(frames, 5);
    EXPECT_LT(frames, 120);
    EXPECT_FALSE(walker->IsTurning());
}

TEST_F(CharactersTest, WalksWithoutAPathComponentOrAlongAPathWithoutNodesAreRefused) {
    auto* walker = Engine::World::Instance().CreateObject("NoPath", scene)->AddComponent<Tavo::Char>();
    // Opened before the first refusal, so that both warnings fall within the capture.
    Engine::ScopedLogCapture capture;
    walker->MoveToPoint({1, 1, 0});
    EXPECT_FALSE(walker->IsMovingAlongPath());
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning, "NoPath cannot pathfind without a Paths component"),
              1);
    auto* empty = Engine::World::Instance().CreateObject("Empty", scene)->AddComponent<Tavo::Paths>();
    empty->nodes.clear();
    // The nodes were cleared above, so there is no node 1 to head for. Node 1 is the first target
    // of a walk, which is why the warning names it.
    walker->SetPath(empty);
    EXPECT_FALSE(walker->IsMovingAlongPath());
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning, "along the path Empty: it has no node 1"), 1);
    // Ten more steps show that a refused walk leaves nothing behind that could still move the
    // character.
    for (int frame = 0; frame < 10; ++frame)
        walker->Step(1.0f / 60.0f);
    EXPECT_EQ(walker->GetTransform().GetPosition(), (Engine::Vector3{0, 0, 0}));
}

TEST_F(CharactersTest, SortingMapScalesAtBandEdgesAndGuardsEqualDepths) {
    Engine::SceneObject* object = Engine::World::Instance().CreateObject("Map", scene);
    // Depth is measured along the map's forward axis, so after this turn the y of each point below
    // is its depth.
    object->GetTransform().SetRotation(Engine::Quaternion::Euler(-90, 0, 0));  // forward is +y
    auto* map = object->AddComponent<Tavo::SortingMap>();
    map->originScale = 100;
    // Each area starts with its depth and ends with its scale: 80 at depth 2 and 40 at depth 4.
    // The origin, at depth 0, has the scale 100.
    map->sortingAreas = {{2, 1, "", Engine::Color::White(), 80}, {4, 2, "", Engine::Color::White(), 40}};
    EXPECT_NEAR(map->GetScale({0, -1, 0}), 100, 0.01);  // behind the origin
    EXPECT_NEAR(map->GetScale({0, 0.001f, 0}), 100, 0.05);
    // Scales are interpolated from the origin to the first band: 100 + (80 - 100) * 1/2 = 90.
    // Between bands the same rule holds: 80 + (40 - 80) * (3 - 2) / (4 - 2) = 60.
    EXPECT_NEAR(map->GetScale({0, 1, 0}), 90, 0.01);  // halfway to the first band
    EXPECT_NEAR(map->GetScale({0, 3, 0}), 60, 0.01);  // halfway between the bands
    EXPECT_NEAR(map->GetScale({0, 5, 0}), 40, 0.01);  // beyond the last band
    // A depth belongs to the first band that reaches it, so 3 falls to the band at 4. Beyond the
    // last band the index stays on the last one, so 9 gives 1 as well and not an index out of
    // range.
    EXPECT_EQ(map->GetAreaIndex({0, 3, 0}), 1);
    EXPECT_EQ(map->GetAreaIndex({0, 9, 0}), 1);
    // Two bands at the same depth leave a span of zero between them, which must not disturb the
    // scale in front of them: depth 1 still gives 90.
    map->sortingAreas = {{2, 1, "", Engine::Color::White(), 80}, {2, 2, "", Engine::Color::White(), 40}};
    EXPECT_NEAR(map->GetScale({0, 1, 0}), 90, 0.01);
    // Here the zero span lies between the origin and the only band. The comparison below would
    // also fail for a NaN, so it catches a division by that span.
    map->sortingAreas = {{0, 1, "", Engine::Color::White(), 50}};
    map->sortingMapScaleType = Tavo::SortingMapScaleType::AnimationCurve;
    EXPECT_GE(map->GetScale({0, 0, 0}), 1.0f);
    map->sortingMapScaleType = Tavo::SortingMapScaleType::Linear;
    map->sortingAreas = {{2, 1, "", Engine::Color::White(), 0}, {4, 2, "", Engine::Color::White(), 20}};
    map->SetInBetweenScales();
    // The last band keeps its 20 and the one between is filled in halfway from the origin's scale:
    // 100 + (20 - 100) * 1/2 = 60.
    EXPECT_EQ(map->sortingAreas[0].scale, 60);
}

TEST_F(CharactersTest, ExpressionsAreFoundByIDAndLabelAndUnknownOnesWarn) {
    auto* speaker = Engine::World::Instance().CreateObject("Speaker", scene)->AddComponent<Tavo::Char>();
    speaker->useExpressions = true;
    speaker->portraitIcon = "Portraits/Plain";
    speaker->expressions = {{1, "Happy", "Portraits/Happy"}, {2, "Sad", ""}};
    speaker->SetExpression(1);
    EXPECT_EQ(speaker->GetExpressionID(), 1);
    EXPECT_EQ(speaker->GetPortrait(), "Portraits/Happy");
    speaker->SetExpression(2);
    EXPECT_EQ(speaker->GetPortrait(), "Portraits/Plain");  // no portrait of its own
    EXPECT_EQ(speaker->GetExpressionID("Sad"), 2);
    // Two results that must not be confused: 99 is the ID that stands for no expression, while -1
    // means that the label wasn't found.
    EXPECT_EQ(speaker->GetExpressionID("none"), 99);
    EXPECT_EQ(speaker->GetExpressionID("Angry"), -1);
    Engine::ScopedLogCapture capture;
    speaker->SetExpression(7);
    EXPECT_EQ(
        capture.Count(Engine::LogLevel::Warning, "Cannot find expression with ID=7 on character Speaker"), 1);
    // The failed call leaves the earlier expression in place.
    EXPECT_EQ(speaker->GetExpressionID(), 2);
    // 99 is accepted although no entry of the list has it; that is how an expression is taken off
    // again.
    speaker->SetExpression(99);
    EXPECT_EQ(speaker->GetExpressionID(), 99);
}

TEST_F(CharactersTest, TheSaveFieldsBringBackTheOwnPathMidWay) {
    Engine::SceneObject* object = Engine::World::Instance().CreateObject("Saver", scene);
    object->AddComponent<Tavo::Paths>();
    auto* walker = object->AddComponent<Tavo::Char>();
    walker->walkSpeedScale = 1.5f;
    walker->lockDirection = true;
    walker->spriteDirection = "L";
    walker->walkSound = "Sound/Steps";
    walker->portraitIcon = "Art/Smile";
    walker->MoveAlongPoints({{2, 0, 0}, {2, 2.5f, 0}}, true);
    // A sixth of a second is too short to reach the first point, so the record is taken with node
    // 1 still the target.
    for (int frame = 0; frame < 10; ++frame)
        walker->Step(1.0f / 60.0f);
    const Tavo::CharacterData saved = walker->SaveData();
    // Nodes are written as x:y:z with a bar between them. The part before the first bar is left
    // out of the comparison, and the two points passed in must follow it in order.
    EXPECT_EQ(saved.pathData.substr(saved.pathData.find('|')), "|2:0:0|2:2.5:0");
    EXPECT_EQ(saved.targetNode, 1);
    EXPECT_TRUE(saved.isRunning);

    Engine::SceneObject* other = Engine::World::Instance().CreateObject("Loader", scene);
    // The loading character needs a Paths component of its own, since the walk is rebuilt from the
    // text and not by pointing at the saver's path.
    other->AddComponent<Tavo::Paths>();
    auto* loaded = other->AddComponent<Tavo::Char>();
    loaded->LoadData(saved);
    EXPECT_EQ(loaded->walkSpeedScale, 1.5f);
    EXPECT_TRUE(loaded->lockDirection);
    EXPECT_EQ(loaded->spriteDirection, "L");
    EXPECT_EQ(loaded->walkSound, "Sound/Steps");
    EXPECT_EQ(loaded->GetPortrait(), "Art/Smile");
    // An assertion and not an expectation, because the checks below read through the path that
    // must have been restored.
    ASSERT_TRUE(loaded->IsMovingAlongPath());
    EXPECT_EQ(loaded->GetTargetNode(), 1);
    EXPECT_TRUE(loaded->IsRunning());
    EXPECT_EQ(loaded->GetOwnPath()->nodes.back(), (Engine::Vector3{2, 2.5f, 0}));
}

}  // namespace
