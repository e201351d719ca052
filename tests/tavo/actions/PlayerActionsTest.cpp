// The player character's own rules and the player Actions, on players made in the scene: hotspots
// that follow who is played, the local-player warning, and Check, Constrain, Switch and Teleport
// inactive with their refusals.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/log/ScopedLogCapture.h"
#include "tavo/actions/library/character/ActionPlayerCheck.h"
#include "tavo/actions/library/character/ActionPlayerLock.h"
#include "tavo/actions/library/character/ActionPlayerSwitch.h"
#include "tavo/actions/library/character/ActionPlayerTeleportInactive.h"
#include "tavo/characters/Player.h"
#include "tavo/hotspots/Hotspot.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/References.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/navigation/Paths.h"
#include "tests/tavo/actions/ActionsTestSupport.h"

namespace TavoTest {
namespace {

// Players are built as scene objects, and Actions are run on them directly, without a list around
// them. Each test depends on two pieces of shared state: the settings member, which SetUp
// registers with KickStarter, and the active player, which the test sets through
// KickStarter::SetPlayer. The Actions are configured as local objects and run by RunOnce. Results
// are then read from the player's flags and transform, from KickStarter's current player and from
// the captured log, mostly without running a frame in between.
class PlayerActionsTest : public ActionsFixture {
protected:
    void SetUp() override {
        ActionsFixture::SetUp();
        Tavo::KickStarter::SetManager(Tavo::ManagerKind::Settings, &settings);
    }
    // KickStarter holds the address of a fixture member, so the registration is cleared here,
    // while that member still exists; googletest destroys the fixture only after TearDown.
    void TearDown() override { Tavo::KickStarter::SetManager(Tavo::ManagerKind::Settings, nullptr); }

    // A player with its own path and a tappable child.
    Tavo::Player& MakePlayer(const std::string& name, int id, Engine::Vector3 at) {
        // The scene object owns the components, so the returned reference is valid only while that
        // object lives. The ID is written straight to the field and not through SetID, which keeps
        // SetID's local-player warning out of the setup.
        Engine::SceneObject* object = Engine::World::Instance().CreateObject(name);
        object->GetTransform().SetPosition(at);
        object->AddComponent<Tavo::Paths>();
        auto* player = object->AddComponent<Tavo::Player>();
        player->id = id;
        Engine::SceneObject* child = Engine::World::Instance().CreateObject(name + "Hotspot");
        child->SetParent(object);
        child->AddComponent<Tavo::Hotspot>();
        return *player;
    }
    // The lookup result is used without a null check, so this works only for players that have a
    // Hotspot below them, as those from MakePlayer do.
    static bool Tappable(const Tavo::Player& player) {
        return player.GetSceneObject().GetComponentInChildren<Tavo::Hotspot>()->isOn;
    }
    // AssignValues comes before Run, the order in which the Action resolves its parameters and
    // then uses them. The value Run returns is dropped, so a wait it asks for is not followed.
    template <class A>
    static void RunOnce(A& action) {
        action.AssignValues(nullptr);
        action.Run();
    }

    Tavo::SettingsManager settings;
};

TEST_F(PlayerActionsTest, APlayerThatStartedAndWentAwayLeavesNoSubscriptionBehind) {
    // The count is compared with its value before the player existed, since other objects may be
    // subscribed as well.
    const std::size_t before = Tavo::EventManager::OnSetPlayer.SubscriberCount();
    Tavo::Player& player = MakePlayer("Leaving", 0, {});
    RunFrames(2);  // through Start, where characters register again
    // One more and not two: registering again in Start must not add a second subscription for the
    // same player.
    EXPECT_EQ(Tavo::EventManager::OnSetPlayer.SubscriberCount(), before + 1);
    Engine::World::Instance().Destroy(&player.GetSceneObject());
    // Destroy only requests the removal, and the frame carries it out.
    RunFrames(1);
    EXPECT_EQ(Tavo::EventManager::OnSetPlayer.SubscriberCount(), before);
}

TEST_F(PlayerActionsTest, APlayersHotspotsAreOnOnlyWhileSomeoneElseIsPlayed) {
    Tavo::Player& a = MakePlayer("A", 0, {});
    Tavo::Player& b = MakePlayer("B", 1, {});
    Tavo::KickStarter::SetPlayer(&a);
    EXPECT_FALSE(Tappable(a));
    EXPECT_TRUE(Tappable(b));
    // Going from A to B has to change both players: the one that stops being played gets its
    // hotspot back and the new one loses it. A player that reacted only to its own activation
    // would leave A switched off.
    Tavo::KickStarter::SetPlayer(&b);
    EXPECT_TRUE(Tappable(a));
    EXPECT_FALSE(Tappable(b));
}

TEST_F(PlayerActionsTest, ALocalPlayerIDWarnsOnlyWhilePlayersMayBeSwitched) {
    Tavo::Player& local = MakePlayer("Local", -1, {});
    Engine::ScopedLogCapture log;
    // The same negative ID is set twice under one log capture, so the only difference between the
    // two calls is the switching setting. The total goes from 0 warnings to exactly 1.
    local.SetID(-5);
    EXPECT_TRUE(local.IsLocalPlayer());
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
    settings.playerSwitching = Tavo::PlayerSwitching::Allow;
    local.SetID(-5);
    EXPECT_EQ(
        log.Count(Engine::LogLevel::Warning,
                  "The use of 'in-scene' local Players is not recommended when Player-switching is enabled - "
                  "consider using the 'Player: Switch' Action to change Player instead."),
        1);
}

TEST_F(PlayerActionsTest, ConstrainSetsTheLocksByMovementMethodAndCheckComparesTheID) {
    // One row: the movement method and the up lock that go in, and the four movement flags
    // expected after the Action has run.
    struct ConstrainCase {
        Tavo::MovementMethod method;
        Tavo::LockType up;
        bool upLocked, downLocked, leftLocked, rightLocked;
    };
    const ConstrainCase cases[] = {
        // One movement lock when the pointer moves the player: up stands for all four.
        {Tavo::MovementMethod::PointAndClick, Tavo::LockType::Disabled, true, true, true, true},
        {Tavo::MovementMethod::StraightToCursor, Tavo::LockType::Disabled, true, true, true, true},
        {Tavo::MovementMethod::PointAndClick, Tavo::LockType::Enabled, false, false, false, false},
        {Tavo::MovementMethod::Direct, Tavo::LockType::Disabled, true, false, false, false},
    };
    Tavo::Player& player = MakePlayer("Hero", 0, {});
    Tavo::KickStarter::SetPlayer(&player);
    for (const ConstrainCase& c : cases) {
        // Locks stay on the player between runs. Without this reset, the four true flags left by
        // the second row would still be set when the third row expects them all false.
        player.upMovementLocked = player.downMovementLocked = player.leftMovementLocked =
            player.rightMovementLocked = false;
        settings.movementMethod = c.method;
        Tavo::ActionPlayerLock lock;
        // Only the up lock is set, so the other three keep their defaults. With Direct this gives
        // up locked and the rest untouched; with the two pointer methods the same input locks all
        // four.
        lock.doUpLock = c.up;
        // The run lock does not depend on the movement method, so the same value is expected in
        // every row.
        lock.doRunLock = Tavo::PlayerMoveLock::AlwaysRun;
        RunOnce(lock);
        EXPECT_EQ(player.upMovementLocked, c.upLocked);
        EXPECT_EQ(player.downMovementLocked, c.downLocked);
        EXPECT_EQ(player.leftMovementLocked, c.leftLocked);
        EXPECT_EQ(player.rightMovementLocked, c.rightLocked);
        EXPECT_EQ(player.runningLocked, Tavo::PlayerMoveLock::AlwaysRun);
    }
    Tavo::ActionPlayerCheck check;
    check.playerID = 0;
    check.AssignValues(nullptr);
    EXPECT_TRUE(check.CheckCondition());
    check.playerID = 3;
    // AssignValues is repeated after the ID changes so that the check compares the new value: the
    // active player has ID 0, which matches 0 and not 3.
    check.AssignValues(nullptr);
    EXPECT_FALSE(check.CheckCondition());

    // With no active player the lock has nothing to write to, so it must report that and return,
    // and the check must answer false without reading an ID.
    Tavo::KickStarter::SetPlayer(nullptr);
    Engine::ScopedLogCapture log;
    Tavo::ActionPlayerLock lock;
    RunOnce(lock);
    EXPECT_TRUE(log.Contains("No Player found!"));
    EXPECT_FALSE(check.CheckCondition());
}

TEST_F(PlayerActionsTest, SwitchTakesTheOldPlayersPlaceOnlyWhereSwitchingIsAllowed) {
    Tavo::Player& a = MakePlayer("A", 0, {1, 2, 0});
    Tavo::Player& b = MakePlayer("B", 1, {5, 5, 0});
    Tavo::KickStarter::SetPlayer(&a);
    Tavo::ActionPlayerSwitch toB;
    toB.playerID = 1;
    {
        // Each refusal gets its own capture in its own block, so each count starts from zero.
        Engine::ScopedLogCapture log;
        RunOnce(toB);
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
        EXPECT_EQ(Tavo::KickStarter::player<Tavo::Player>(), &a);
    }
    settings.playerSwitching = Tavo::PlayerSwitching::Allow;
    {
        Engine::ScopedLogCapture log;
        Tavo::ActionPlayerSwitch toMissing;
        // Switching is allowed by now, so this refusal comes from the ID alone: the scene holds
        // only players 0 and 1.
        toMissing.playerID = 7;
        RunOnce(toMissing);
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
        EXPECT_EQ(Tavo::KickStarter::player<Tavo::Player>(), &a);
    }
    // The same Action that was refused above now succeeds, as its refusal changed nothing. B
    // leaves (5, 5) for A's place at (1, 2).
    RunOnce(toB);
    EXPECT_EQ(Tavo::KickStarter::player<Tavo::Player>(), &b);
    EXPECT_EQ(b.GetTransform().GetPosition().x, 1.0f);
    EXPECT_EQ(b.GetTransform().GetPosition().y, 2.0f);
    // The old player is only marked for removal at this point. No frame has run since the switch,
    // so the reference to A can still be read.
    EXPECT_TRUE(a.GetSceneObject().IsDestroyRequested());
}

TEST_F(PlayerActionsTest, TeleportInactiveMovesThePresentPlayerButNeverTheActiveOne) {
    settings.playerSwitching = Tavo::PlayerSwitching::Allow;
    Tavo::Player& a = MakePlayer("A", 0, {});
    Tavo::Player& b = MakePlayer("B", 1, {5, 5, 0});
    Tavo::KickStarter::SetPlayer(&a);
    Engine::SceneObject* spot = Engine::World::Instance().CreateObject("Spot");
    spot->GetTransform().SetPosition({3, -1, 0});

    Tavo::ActionPlayerTeleportInactive teleport;
    teleport.playerID = 1;
    teleport.newTransform = spot;
    // Player 1 is present but not active, so Run moves it at once from (5, 5) to the spot at (3,
    // -1).
    RunOnce(teleport);
    EXPECT_EQ(b.GetTransform().GetPosition().x, 3.0f);
    EXPECT_EQ(b.GetTransform().GetPosition().y, -1.0f);

    Engine::ScopedLogCapture log;
    // Only the ID changes, to that of the active player. The target is still the spot, so an x of
    // 0 and not 3 shows that the move was refused.
    teleport.playerID = 0;
    RunOnce(teleport);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
    EXPECT_EQ(a.GetTransform().GetPosition().x, 0.0f);
}

}  // namespace
}  // namespace TavoTest
