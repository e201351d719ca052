// Trigger enter / stay / exit across fixed steps, contacts ended by disabling or destroying, callback
// order and contained errors.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/ScopedLogCapture.h"
#include "tests/engine/physics2d/PhysicsTestScene.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Records "<label>.<Enter|Stay|Exit>(<other object>)" in one shared list.
class TriggerRecorder : public Component {
public:
    // One list for all recorders keeps the order of calls across objects. Being static it outlives
    // a test, which is why the fixture empties it in SetUp.
    static std::vector<std::string>& Events() {
        static std::vector<std::string> events;
        return events;
    }
    // Hands out what was recorded since the previous call. The clear is needed because a
    // moved-from vector has no guaranteed contents.
    static std::vector<std::string> Take() {
        std::vector<std::string> events = std::move(Events());
        Events().clear();
        return events;
    }

    // Tells two recorders on one object apart. While it is empty, the object's name is used.
    std::string label;
    // Throws before anything is recorded, so the failed enter leaves no entry in the list.
    bool throwOnEnter = false;

    void OnTriggerEnter(Component& other) override {
        if (throwOnEnter)
            throw std::runtime_error("boom");
        Record("Enter", other);
    }
    void OnTriggerStay(Component& other) override { Record("Stay", other); }
    void OnTriggerExit(Component& other) override { Record("Exit", other); }

private:
    void Record(const char* phase, Component& other) {
        // Both names are read during the callback, so even an exit raised by a destroy needs the
        // other side's object to be still readable.
        const std::string name = label.empty() ? GetSceneObject().GetName() : label;
        Events().push_back(name + "." + phase + "(" + other.GetSceneObject().GetName() + ")");
    }
};

class TriggerContactTest : public PhysicsTest {
protected:
    void SetUp() override {
        // The list is emptied after the base set-up, so events recorded during it would be dropped
        // too.
        PhysicsTest::SetUp();
        TriggerRecorder::Events().clear();
    }
    // A trigger box with a recorder.
    BoxCollider2D* Zone(const std::string& name, const Vector3& position) {
        // Two units wide, it reaches 1 from its centre. A walker has radius 0.5, so side by side
        // along x they meet at a distance of 1.5.
        BoxCollider2D* zone = Box(name, position, {2, 2});
        zone->SetTrigger(true);
        zone->GetSceneObject().AddComponent<TriggerRecorder>();
        return zone;
    }
    // A solid circle with a recorder.
    CircleCollider2D* Walker(const std::string& name, const Vector3& position) {
        CircleCollider2D* walker = Circle(name, position, 0.5f);
        walker->GetSceneObject().AddComponent<TriggerRecorder>();
        return walker;
    }
    static void MoveTo(Collider2D* collider, const Vector3& position) {
        // Only changes the transform; the tests call Step afterwards to have the contacts worked
        // out again.
        collider->GetTransform().SetPosition(position);
    }
};

// Follows one pair through its whole life: apart, entering, staying, leaving, and apart again.
TEST_F(TriggerContactTest, EnterStayExitAcrossFixedSteps) {
    BoxCollider2D* zone = Zone("Zone", {0, 0, 0});
    CircleCollider2D* player = Walker("Player", {5, 0, 0});
    physics.Step();
    EXPECT_THAT(TriggerRecorder::Take(), IsEmpty());

    // The circle now starts at x 0.9 and the zone ends at 1, an overlap of 0.1.
    MoveTo(player, {1.4f, 0, 0});  // touching the edge counts
    physics.Step();
    // The zone was created first, so it hears first.
    EXPECT_THAT(TriggerRecorder::Take(), ElementsAre("Zone.Enter(Player)", "Player.Enter(Zone)"));
    EXPECT_TRUE(physics.IsTouching(*player, *zone));
    // Two steps before one Take show that the stay is repeated once per step.
    physics.Step();
    physics.Step();
    EXPECT_THAT(TriggerRecorder::Take(), ElementsAre("Zone.Stay(Player)", "Player.Stay(Zone)",
                                                     "Zone.Stay(Player)", "Player.Stay(Zone)"));

    // The circle's near side is at 2.5, well past the zone's edge at 1.
    MoveTo(player, {3, 0, 0});
    physics.Step();
    EXPECT_THAT(TriggerRecorder::Take(), ElementsAre("Zone.Exit(Player)", "Player.Exit(Zone)"));
    EXPECT_FALSE(physics.IsTouching(*player, *zone));
    // An ended contact is forgotten: a further step must not repeat the exit.
    physics.Step();
    EXPECT_THAT(TriggerRecorder::Take(), IsEmpty());
}

// A and B are solid and overlap, so the trigger added to A is what lets them touch, and it must
// not touch A's own circle.
TEST_F(TriggerContactTest, OnlyPairsWithATriggerOnDifferentObjectsTouch) {
    CircleCollider2D* a = Walker("A", {0, 0, 0});
    Walker("B", {0.5f, 0, 0});
    auto* own = a->GetSceneObject().AddComponent<BoxCollider2D>();
    own->SetTrigger(true);  // on A's own object: no contact with A
    physics.Step();
    // The pair is (B's circle, A's trigger) in creation order, so B hears first.
    EXPECT_THAT(TriggerRecorder::Take(), ElementsAre("B.Enter(A)", "A.Enter(B)")) << "A's trigger meets B";

    // The shapes still overlap, but with no trigger left in the pair the next step ends the
    // contact with an exit.
    own->SetTrigger(false);
    physics.Step();
    EXPECT_THAT(TriggerRecorder::Take(), ElementsAre("B.Exit(A)", "A.Exit(B)")) << "two solid colliders";
}

// Fixes the order of calls on three levels: exits before enters before stays, then pairs by
// creation, then components within an object.
TEST_F(TriggerContactTest, EveryComponentOfBothObjectsHearsInCreationOrder) {
    // The player is created first, zone B before zone A; the zones overlap each other too.
    CircleCollider2D* player = Walker("Player", {0, 0, 0});
    // A second recorder on the same object, added later and therefore called later.
    player->GetSceneObject().AddComponent<TriggerRecorder>()->label = "Player2";
    // Created before ZoneA but placed out of reach, so that the pair order and the order of
    // contacts differ further down.
    Zone("ZoneB", {10, 0, 0});
    Zone("ZoneA", {0, 0, 0});
    physics.Step();
    EXPECT_THAT(TriggerRecorder::Take(),
                ElementsAre("Player.Enter(ZoneA)", "Player2.Enter(ZoneA)", "ZoneA.Enter(Player)"));

    // Leaving A and entering B in one step: every exit comes before the enters, although the pair
    // with B comes first.
    MoveTo(player, {10, 0, 0});
    physics.Step();
    EXPECT_THAT(TriggerRecorder::Take(),
                ElementsAre("Player.Exit(ZoneA)", "Player2.Exit(ZoneA)", "ZoneA.Exit(Player)",
                            "Player.Enter(ZoneB)", "Player2.Enter(ZoneB)", "ZoneB.Enter(Player)"));

    // Two triggers touch each other as well.
    MoveTo(world.FindObject("ZoneA")->GetComponent<Collider2D>(), {11, 0, 0});
    physics.Step();
    // ZoneB spans x 9 to 11, ZoneA 10 to 12 and the player 9.5 to 10.5, so all three overlap. The
    // stay of Player and ZoneB comes last although that pair was created first, because both new
    // contacts are reported before it.
    EXPECT_THAT(TriggerRecorder::Take(),
                ElementsAre("Player.Enter(ZoneA)", "Player2.Enter(ZoneA)", "ZoneA.Enter(Player)",
                            "ZoneB.Enter(ZoneA)", "ZoneA.Enter(ZoneB)", "Player.Stay(ZoneB)",
                            "Player2.Stay(ZoneB)", "ZoneB.Stay(Player)"));
}

// No step runs between the change and the check, so the exits must be sent from within the
// disabling call itself.
TEST_F(TriggerContactTest, DisablingEndsTheContactAtOnce) {
    BoxCollider2D* zone = Zone("Zone", {0, 0, 0});
    CircleCollider2D* player = Walker("Player", {0, 0, 0});
    physics.Step();
    // Discards the enters, so the checks below see just what the changes cause.
    TriggerRecorder::Take();

    // Only the collider is off: both objects stay and both hear it.
    player->SetEnabled(false);
    EXPECT_THAT(TriggerRecorder::Take(), ElementsAre("Zone.Exit(Player)", "Player.Exit(Zone)"));
    // The exit was already delivered, and the next step must not send it again.
    physics.Step();
    EXPECT_THAT(TriggerRecorder::Take(), IsEmpty());
    // The earlier contact is not resumed: the pair begins anew with an enter, not a stay.
    player->SetEnabled(true);
    physics.Step();
    EXPECT_THAT(TriggerRecorder::Take(), ElementsAre("Zone.Enter(Player)", "Player.Enter(Zone)"));

    // A deactivated object hears nothing; the other side does.
    zone->GetSceneObject().SetActive(false);
    EXPECT_THAT(TriggerRecorder::Take(), ElementsAre("Player.Exit(Zone)"));
    physics.Step();
    EXPECT_THAT(TriggerRecorder::Take(), IsEmpty());
}

// Covers three ways to remove a side: a deferred destroy, an immediate one, and removing just the
// collider. The visitor and the player are both solid, so neither hears the other.
TEST_F(TriggerContactTest, DestroyingEndsTheContactForTheSurvivor) {
    Zone("Zone", {0, 0, 0});
    CircleCollider2D* player = Walker("Player", {0, 0, 0});
    CircleCollider2D* visitor = Walker("Visitor", {0.5f, 0, 0});
    physics.Step();
    TriggerRecorder::Take();

    // Destroy only marks the object. The contact goes on until FlushDestroys carries it out, as
    // the stays in between show.
    world.Destroy(&player->GetSceneObject());
    physics.Step();
    EXPECT_THAT(TriggerRecorder::Take(), ElementsAre("Zone.Stay(Player)", "Player.Stay(Zone)",
                                                     "Zone.Stay(Visitor)", "Visitor.Stay(Zone)"))
        << "still there until the end of the frame";
    world.FlushDestroys();
    // The dying player gets no callback of its own, and the visitor's contact is untouched.
    EXPECT_THAT(TriggerRecorder::Take(), ElementsAre("Zone.Exit(Player)"));
    physics.Step();
    EXPECT_THAT(TriggerRecorder::Take(), ElementsAre("Zone.Stay(Visitor)", "Visitor.Stay(Zone)"));

    world.DestroyImmediate(world.FindObject("Zone"));
    // An immediate destroy sends the exit without waiting for a flush or a step.
    EXPECT_THAT(TriggerRecorder::Take(), ElementsAre("Visitor.Exit(Zone)"));
    EXPECT_TRUE(visitor->GetPhysics());

    // Removing only the collider: the object stays but its collider is gone, so only the other side
    // hears.
    BoxCollider2D* zone = Zone("Zone2", {0, 0, 0});
    // The visitor at x 0.5 overlaps the new zone, which gives the contact that the removal then
    // ends.
    physics.Step();
    TriggerRecorder::Take();
    world.DestroyImmediate(zone);
    EXPECT_THAT(TriggerRecorder::Take(), ElementsAre("Visitor.Exit(Zone2)"));
}

// Extra also overlaps the zone but goes down with the scene, so its contact ends without a word to
// either side.
TEST_F(TriggerContactTest, UnloadingAScene) {
    Zone("Zone", {0, 0, 0});
    Walker("Extra", {0, 0, 0});
    CircleCollider2D* player = Walker("Player", {0, 0, 0});
    // Has to happen before the unload, or the player would be removed along with the scene and
    // hear nothing.
    world.MarkSurvivesSceneChanges(&player->GetSceneObject());
    physics.Step();
    TriggerRecorder::Take();

    // Objects of the unloading scene hear nothing; the player, who stays, leaves the zone.
    world.UnloadScene(scene);
    EXPECT_THAT(TriggerRecorder::Take(), ElementsAre("Player.Exit(Zone)"));
    // Colliders of the unloaded scene must leave the physics as well.
    EXPECT_THAT(physics.Colliders(), ElementsAre(player));
}

TEST_F(TriggerContactTest, AnErrorInOneCallbackIsLoggedAndTheOthersStillRun) {
    Zone("Zone", {0, 0, 0});
    CircleCollider2D* player = Walker("Player", {0, 0, 0});
    // Set while the object has a single recorder, so it is clear which one throws. The second
    // recorder is added afterwards.
    player->GetSceneObject().GetComponent<TriggerRecorder>()->throwOnEnter = true;
    player->GetSceneObject().AddComponent<TriggerRecorder>()->label = "Player2";

    ScopedLogCapture log;
    physics.Step();
    // Player is missing because it threw before recording. Player2 sits on the same object behind
    // it and is still called.
    EXPECT_THAT(TriggerRecorder::Take(), ElementsAre("Zone.Enter(Player)", "Player2.Enter(Zone)"));
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("OnTriggerEnter"));
    // The log entry names the callback, the object and the exception's own text, enough to find
    // the culprit.
    EXPECT_TRUE(log.Contains("'Player'"));
    EXPECT_TRUE(log.Contains("boom"));

    physics.Step();
    EXPECT_THAT(TriggerRecorder::Take(),
                ElementsAre("Zone.Stay(Player)", "Player.Stay(Zone)", "Player2.Stay(Zone)"))
        << "the contact itself went on";
}

// Both walkers start to touch the zone in the same step, and the callback for the first contact
// cancels the second before it is reported.
TEST_F(TriggerContactTest, CallbacksThatChangeCollidersMidStep) {
    BoxCollider2D* zone = Zone("Zone", {0, 0, 0});
    CircleCollider2D* first = Walker("First", {0, 0, 0});
    CircleCollider2D* second = Walker("Second", {0, 0, 0});
    // The zone turns the second walker's collider off as soon as the first one enters.
    struct Switch : Component {
        // Must be set before the first step, since the callback dereferences it when First enters.
        Collider2D* target = nullptr;
        void OnTriggerEnter(Component& other) override {
            if (other.GetSceneObject().GetName() == "First")
                target->SetEnabled(false);
        }
    };
    // Added behind the zone's recorder, so the enter of First is already recorded when the switch
    // acts.
    zone->GetSceneObject().AddComponent<Switch>()->target = second;

    physics.Step();
    EXPECT_THAT(TriggerRecorder::Take(), ElementsAre("Zone.Enter(First)", "First.Enter(Zone)"))
        << "the second walker's enter was called off, and it owed no exit";
    physics.Step();
    EXPECT_THAT(TriggerRecorder::Take(), ElementsAre("Zone.Stay(First)", "First.Stay(Zone)"));
    EXPECT_FALSE(physics.IsTouching(*zone, *second));
    (void)first;
}

// Two ways to suppress contacts, by pair and by filter. Scenery overlaps the zone throughout and
// yet appears in no expected list.
TEST_F(TriggerContactTest, IgnoredPairsAndTheContactFilter) {
    BoxCollider2D* zone = Zone("Zone", {0, 0, 0});
    CircleCollider2D* player = Walker("Player", {0, 0, 0});
    Walker("Scenery", {0, 0, 0});
    // Returning true lets the pair touch. Either side may be the scenery, so both names are
    // checked.
    physics.SetContactFilter([](const Collider2D& a, const Collider2D& b) {
        return a.GetSceneObject().GetName() != "Scenery" && b.GetSceneObject().GetName() != "Scenery";
    });
    physics.IgnoreCollision(*player, *zone);
    // Asked with the arguments swapped: the ignored pair has no direction.
    EXPECT_TRUE(physics.IsIgnoringCollision(*zone, *player));
    physics.Step();
    EXPECT_THAT(TriggerRecorder::Take(), IsEmpty());
    EXPECT_EQ(physics.OverlapPoint({0, 0}), zone) << "queries are not affected";

    physics.IgnoreCollision(*player, *zone, false);
    physics.Step();
    EXPECT_THAT(TriggerRecorder::Take(), ElementsAre("Zone.Enter(Player)", "Player.Enter(Zone)"));
    // Ignoring a pair that is already touching ends the contact, and the next step delivers the
    // exits.
    physics.IgnoreCollision(*zone, *player);
    physics.Step();
    EXPECT_THAT(TriggerRecorder::Take(), ElementsAre("Zone.Exit(Player)", "Player.Exit(Zone)"));
    physics.SetContactFilter(nullptr);
}

// Checks the contacts found by the step against a direct shape test of every ordered pair.
TEST_F(TriggerContactTest, ContactsMatchTheShapesInACrowd) {
    std::mt19937 random(3);
    std::uniform_real_distribution<float> place(0, 12);
    std::uniform_real_distribution<float> size(0.2f, 4);
    std::vector<Collider2D*> all;
    for (int i = 0; i < 80; ++i) {
        const Vector3 position{place(random), place(random), 0};
        // Boxes are flattened to a quarter of the drawn height, which mixes thin shapes with the
        // circles.
        Collider2D* collider =
            i % 2 ? static_cast<Collider2D*>(Box("B", position, {size(random), size(random) / 4}))
                  : Circle("C", position, size(random) / 2);
        // Indices 0, 3, 6 and so on become triggers, so the crowd holds pairs with two, one and no
        // trigger.
        collider->SetTrigger(i % 3 == 0);
        all.push_back(collider);
    }
    // A box without a usable position must touch nothing and must not disturb the contacts of the
    // rest.
    all[5]->GetTransform().SetPosition({std::numeric_limits<float>::quiet_NaN(), 0, 0});
    physics.Step();

    int touching = 0;
    for (Collider2D* a : all) {
        // Visits each pair in both orders, so the answer must also be symmetric. A contact is
        // counted twice: more than 20 means more than 10 touching pairs.
        for (Collider2D* b : all) {
            if (a == b)
                continue;
            const bool expected = (a->IsTrigger() || b->IsTrigger()) && a != all[5] && b != all[5] &&
                                  a->GetWorldShape().Overlaps(b->GetWorldShape());
            EXPECT_EQ(physics.IsTouching(*a, *b), expected);
            touching += expected;
        }
    }
    // Without this the test would also pass if nothing overlapped.
    EXPECT_GT(touching, 20) << "the crowd should have contacts to compare";
    // Even a query at the misplaced box's own centre must find nothing.
    EXPECT_EQ(physics.OverlapPoint(all[5]->GetWorldShape().center), nullptr);
}

}  // namespace
}  // namespace Engine::Testing
