// Triggers: both detection methods, what may set them off, and handing the object to a parameter.

#include <gtest/gtest.h>

#include "engine/physics2d/BoxCollider2D.h"
#include "tavo/actions/Tavo_Trigger.h"
#include "tavo/kernel/EventManager.h"
#include "tests/tavo/actions/ActionsTestSupport.h"
#include "tests/tavo/support/EventRecorder.h"

namespace TavoTest {
namespace {

using Tavo::Tavo_Trigger;

// Sets triggers off in two ways, matching their detection method. Position triggers work as frames
// run, so those tests move an object and let frames pass; collision triggers get their enter and
// exit calls straight from the test, without a physics contact. A trigger made here runs a
// background list that adds one to global 0, so that global counts the firings. Objects carry no
// collider until a test adds one.
class TriggerTest : public ActionsFixture {
protected:
    Tavo_Trigger& MakeTrigger(Tavo::TriggerDetectionMethod method) {
        Engine::SceneObject* object = Engine::World::Instance().CreateObject("Trigger");
        object->AddComponent<Engine::BoxCollider2D>()->SetTrigger(true);
        auto* trigger = object->AddComponent<Tavo_Trigger>();
        trigger->detectionMethod = method;
        trigger->actionListType = Tavo::ActionListType::RunInBackground;
        // The last argument makes the change relative: a second firing leaves 2 and not 1, which
        // the entering test relies on.
        trigger->actions = {SetGlobal(0, 1, true)};
        return *trigger;
    }
    Engine::SceneObject& MakeObject(const std::string& name, const std::string& tag = "Untagged") {
        Engine::SceneObject* object = Engine::World::Instance().CreateObject(name);
        object->SetTag(tag);
        return *object;
    }
};

TEST_F(TriggerTest, APositionTriggerOnEnteringFiresOnceUntilTheObjectHasLeft) {
    Tavo_Trigger& trigger = MakeTrigger(Tavo::TriggerDetectionMethod::TransformPosition);
    Engine::SceneObject& ball = MakeObject("Ball");
    // This position lies outside the trigger, while the origin and (0.2, 0.2) further down lie
    // inside it.
    ball.GetTransform().SetPosition({5, 5, 0});
    trigger.obsToDetect = {&ball};
    RunFrames(2);
    EXPECT_EQ(GlobalInt(0), 0);
    ball.GetTransform().SetPosition({0, 0, 0});
    // Three frames inside must count once, because the trigger fires on the change from outside to
    // inside and not for each frame spent there.
    RunFrames(3);
    EXPECT_EQ(GlobalInt(0), 1);
    ball.GetTransform().SetPosition({5, 0, 0});
    // The absence has to be noticed by a frame. If the ball went out and came back between two
    // frames, the trigger would see no change and the count would stay at 1.
    RunFrames(2);
    ball.GetTransform().SetPosition({0.2f, 0.2f, 0});
    RunFrames(2);
    EXPECT_EQ(GlobalInt(0), 2);
}

TEST_F(TriggerTest, APositionTriggerOnLeavingFiresWhenTheObjectGoesOut) {
    Tavo_Trigger& trigger = MakeTrigger(Tavo::TriggerDetectionMethod::TransformPosition);
    trigger.triggerType = 2;
    Engine::SceneObject& ball = MakeObject("Ball");
    trigger.obsToDetect = {&ball};
    // The ball begins at the origin, inside the trigger. These frames let the trigger take note of
    // that before the ball moves out, and show that being inside does not fire it.
    RunFrames(2);
    EXPECT_EQ(GlobalInt(0), 0);
    ball.GetTransform().SetPosition({5, 5, 0});
    RunFrames(2);
    EXPECT_EQ(GlobalInt(0), 1);
}

TEST_F(TriggerTest, ATriggerForCutscenesFiresOnlyWhileGameplayIsBlocked) {
    EventRecorder events;
    events.Record(Tavo::EventManager::OnRunTrigger);
    Tavo_Trigger& trigger = MakeTrigger(Tavo::TriggerDetectionMethod::PhysicsCollision);
    trigger.triggerReacts = Tavo::TriggerReacts::OnlyDuringCutscenes;
    trigger.detects = Tavo::TriggerDetects::AnyObjectWithTag;
    // Tags are separated by a semicolon, so the object tagged Cat matches the second entry.
    trigger.detectComponent = "Dog;Cat";
    Engine::SceneObject& cat = MakeObject("Cat", "Cat");
    auto* collider = cat.AddComponent<Engine::BoxCollider2D>();
    trigger.OnTriggerEnter(*collider);
    EXPECT_EQ(GlobalInt(0), 0);

    // This list is left at the fixture's default type and waits for a second, so gameplay stays
    // blocked during the calls that follow.
    auto& cutscene = MakeList("Cutscene", {Wait(1.0f)});
    cutscene.Interact();
    trigger.OnTriggerEnter(*collider);
    EXPECT_EQ(GlobalInt(0), 1);
    trigger.OnTriggerExit(*collider);  // an entering trigger ignores leaving
    EXPECT_EQ(GlobalInt(0), 1);
    // Of the three calls so far, one came too early and one was an exit, so a single run is
    // reported.
    EXPECT_EQ(events.Count("OnRunTrigger"), 1);

    Engine::SceneObject& stone = MakeObject("Stone");
    // No frame has passed since the cutscene began, so gameplay is still blocked and only the
    // missing tag can hold the trigger back.
    trigger.OnTriggerEnter(*stone.AddComponent<Engine::BoxCollider2D>());
    EXPECT_EQ(GlobalInt(0), 1);
}

TEST_F(TriggerTest, TheObjectThatSetsItOffGoesIntoTheFirstParameter) {
    Engine::ScopedLogCapture log;
    Tavo_Trigger& trigger = MakeTrigger(Tavo::TriggerDetectionMethod::PhysicsCollision);
    trigger.detects = Tavo::TriggerDetects::AnyObject;
    trigger.useParameters = true;
    trigger.parameters = {Tavo::ActionParameter(0)};
    Engine::SceneObject& ball = MakeObject("Ball");
    trigger.OnTriggerEnter(*ball.AddComponent<Engine::BoxCollider2D>());
    EXPECT_EQ(trigger.parameters[0].sceneObjectValue.Get(), &ball);

    // An Integer parameter cannot take a scene object, so the next entry must log a warning that
    // gives the parameter's index and label.
    trigger.parameters[0].parameterType = Tavo::ParameterType::Integer;
    Frame();
    trigger.OnTriggerEnter(*ball.GetComponent<Engine::BoxCollider2D>());
    EXPECT_TRUE(log.Contains(
        "Cannot set the value of parameter 0 ('Parameter 1') as it is not of the type 'Game Object'."));
}

TEST_F(TriggerTest, TurningATriggerOffDisablesItsCollider) {
    Tavo_Trigger& trigger = MakeTrigger(Tavo::TriggerDetectionMethod::PhysicsCollision);
    // Checking the state first shows that the later false comes from TurnOff and not from the way
    // the trigger was made.
    EXPECT_TRUE(trigger.IsOn());
    trigger.TurnOff();
    EXPECT_FALSE(trigger.IsOn());
}

}  // namespace
}  // namespace TavoTest
