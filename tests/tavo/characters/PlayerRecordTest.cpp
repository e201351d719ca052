// The player record's head-turn and sorting-map fields: written by constant ID, read back onto the
// same objects, and a target or map without an ID saved as 0 with its warning and restored as none.
// The sprite player's hop, which lifts the sprite child and lands it where it was.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/log/ScopedLogCapture.h"
#include "tavo/characters/FollowSortingMap.h"
#include "tavo/characters/Player.h"
#include "tavo/characters/SortingMap.h"
#include "tavo/kernel/ConstantID.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/save/PlayerData.h"
#include "tests/tavo/support/FrameworkFixture.h"

namespace {

class PlayerRecordFieldsTest : public TavoTest::FrameworkFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(OpenContent("players/game"));
        ASSERT_TRUE(OpenScene("Start"));
        RunFrames(2);
        player = Tavo::KickStarter::player<Tavo::Player>();
        ASSERT_NE(player, nullptr);
        Engine::SceneObject* child = MakeObject("DetectiveSprite", 0);
        child->SetParent(&player->GetSceneObject());
        follower = child->AddComponent<Tavo::FollowSortingMap>();
    }
    static Engine::SceneObject* MakeObject(const std::string& name, int constantID) {
        Engine::World& world = Engine::World::Instance();
        Engine::SceneObject* object = world.CreateObject(name, world.GetActiveScene());
        if (constantID != 0)
            object->AddComponent<Tavo::ConstantID>()->constantID = constantID;
        return object;
    }

    Tavo::Player* player = nullptr;
    Tavo::FollowSortingMap* follower = nullptr;
};

TEST_F(PlayerRecordFieldsTest, TheHeadTargetAndACustomSortingMapComeBackByTheirIDs) {
    Engine::SceneObject* clue = MakeObject("Clue", 55);
    auto* map = MakeObject("Stairs", 77)->AddComponent<Tavo::SortingMap>();
    player->SetHeadTurnTarget(clue, true);
    follower->SetSortingMap(map);

    Tavo::PlayerData record;
    player->SaveData(record);
    EXPECT_TRUE(record.isHeadTurning);
    EXPECT_EQ(record.headTargetID, 55);
    EXPECT_FALSE(record.followSortingMap);
    EXPECT_EQ(record.customSortingMapID, 77);
    EXPECT_EQ(record.followTargetID, 0);

    player->ClearHeadTurnTarget(true);
    follower->SetSortingMap(nullptr);
    player->LoadData(record);
    EXPECT_EQ(player->GetHeadTurnTarget(), clue);
    EXPECT_EQ(follower->GetSortingMap(), map);
    EXPECT_FALSE(follower->followSortingMap);
}

TEST_F(PlayerRecordFieldsTest, ObjectsWithoutAConstantIDAreSavedAsNoneWithAWarning) {
    Engine::SceneObject* vase = MakeObject("Vase", 0);
    auto* map = MakeObject("Rug", 0)->AddComponent<Tavo::SortingMap>();
    player->SetHeadTurnTarget(vase, true);
    follower->SetSortingMap(map);

    Tavo::PlayerData record;
    Engine::ScopedLogCapture log;
    player->SaveData(record);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning,
                        "The Player's head-turning target Transform, Vase, was not saved because it has no "
                        "Constant ID"),
              1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning,
                        "The Player's SortingMap, Rug, was not saved because it has no Constant ID"),
              1);
    EXPECT_EQ(record.headTargetID, 0);
    EXPECT_EQ(record.customSortingMapID, 0);

    // Loading: no head target to find, and a saved map that is gone leaves the follower without one
    // (this scene has no sorting map of its own).
    player->LoadData(record);
    EXPECT_EQ(player->GetHeadTurnTarget(), nullptr);
    EXPECT_EQ(follower->GetSortingMap(), nullptr);
}

class PlayerHopTest : public PlayerRecordFieldsTest {};

TEST_F(PlayerHopTest, AHopLiftsTheSpriteAndLandsItWhereItWas) {
    {
        const Engine::LogLevel previousLevel = Engine::Log::MinimumLevel();
        Engine::Log::SetMinimumLevel(Engine::LogLevel::Info);
        Engine::ScopedLogCapture log;
        EXPECT_FALSE(player->Jump());  // no sprite child to lift
        EXPECT_EQ(log.Count(Engine::LogLevel::Info, "cannot jump without a physics body or a sprite child"),
                  1);
        Engine::Log::SetMinimumLevel(previousLevel);
    }

    Engine::Transform& sprite = follower->GetSceneObject().GetTransform();
    sprite.SetLocalPosition({0, 0.25f, 0});
    player->spriteChild = Engine::Handle<Engine::SceneObject>(&follower->GetSceneObject());
    player->jumpingLocked = true;
    EXPECT_FALSE(player->Jump());
    player->jumpingLocked = false;

    const Engine::Vector3 feet = player->GetTransform().GetPosition();
    ASSERT_TRUE(player->Jump());
    EXPECT_FALSE(player->Jump());  // one hop at a time
    RunFrames(10);
    EXPECT_TRUE(player->IsJumping());
    EXPECT_GT(player->GetJumpHeight(), 0.1f);
    EXPECT_NEAR(sprite.GetLocalPosition().y, 0.25f + player->GetJumpHeight(), 1e-4f);
    EXPECT_EQ(player->GetTransform().GetPosition(), feet);

    RunFrames(120);  // 4 units a second up against gravity: well under a second in the air
    EXPECT_FALSE(player->IsJumping());
    EXPECT_FLOAT_EQ(sprite.GetLocalPosition().y, 0.25f);
    EXPECT_EQ(player->GetTransform().GetPosition(), feet);

    // A record loaded mid-hop lands the sprite at once.
    ASSERT_TRUE(player->Jump());
    RunFrames(5);
    Tavo::PlayerData record;
    player->SaveData(record);
    player->LoadData(record);
    EXPECT_FALSE(player->IsJumping());
    EXPECT_FLOAT_EQ(sprite.GetLocalPosition().y, 0.25f);
}

}  // namespace
