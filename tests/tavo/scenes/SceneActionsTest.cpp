// The scene Actions, run directly: switching by name and to the previous scene, preloading, the
// scene and attribute conditions, and adding a sub-scene.

#include <gtest/gtest.h>

#include "engine/log/ScopedLogCapture.h"
#include "tavo/actions/library/scene/ActionSceneAdd.h"
#include "tavo/actions/library/scene/ActionSceneCheck.h"
#include "tavo/actions/library/scene/ActionSceneSwitch.h"
#include "tests/tavo/scenes/ScenesTestSupport.h"

namespace {

using namespace Tavo;
using SceneActionsTest = ScenesTest::ScenesFixture;

// Drives the scene Actions by hand, with no action list around them. Fields are set first, and
// AssignValues runs again whenever a scene name or number changes, before Run or CheckCondition.
// The active scene changes only as frames pass, so checks on it come after RunFrames. StartGame
// has to come first, since it opens Start (scene 0) and fills the fixture's changer and settings
// pointers.
TEST_F(SceneActionsTest, SwitchByNameStopsTheListAndANameOutsideTheBuildIsRefused) {
    StartGame();
    ActionScene action;
    action.chooseSceneBy = ChooseSceneBy::Name;
    action.sceneName = "Cellar";
    action.AssignValues(nullptr);
    {
        Engine::ScopedLogCapture capture;
        action.Run();
        EXPECT_TRUE(capture.Contains("The scene named 'Cellar' was not found in the Build settings."));
    }
    EXPECT_FALSE(changer->IsLoading());  // not silently sent to scene 0
    // End is what stops a list after a switch. The refused name began no load, so the list carries
    // on in the current scene.
    EXPECT_FALSE((action.End(ActionSequence{}).resultAction == ResultAction::Stop));

    action.sceneName = "Second";
    action.AssignValues(nullptr);
    action.Run();
    EXPECT_TRUE((action.End(ActionSequence{}).resultAction == ResultAction::Stop));
    RunFrames(4);
    EXPECT_EQ(ActiveName(), "Second");

    ActionSceneSwitchPrevious back;
    back.AssignValues(nullptr);
    back.Run();
    RunFrames(4);
    EXPECT_EQ(ActiveName(), "Start");
}

TEST_F(SceneActionsTest, PreloadingNeedsAsynchronousLoading) {
    StartGame();
    ActionScene action;
    action.sceneNumber = 1;
    action.onlyPreload = true;
    action.AssignValues(nullptr);
    Engine::ScopedLogCapture capture;
    action.Run();
    EXPECT_TRUE(capture.Contains(
        "To pre-load scenes, 'Load scenes asynchronously?' must be enabled in the Settings Manager."));
    // The same Action runs again with only the setting changed. It now preloads scene 1, and End
    // does not stop the list because the active scene is not being left.
    settings->useAsyncLoading = true;
    action.Run();
    RunFrames(5);
    EXPECT_EQ(changer->preloadSceneIndex, 1);
    EXPECT_FALSE((action.End(ActionSequence{}).resultAction == ResultAction::Stop));
}

// No change has been made since the start, so there is no previous scene to go to and no load may
// begin.
TEST_F(SceneActionsTest, SwitchPreviousWithNoPreviousSceneWarns) {
    StartGame();
    ActionSceneSwitchPrevious action;
    action.AssignValues(nullptr);
    Engine::ScopedLogCapture capture;
    action.Run();
    EXPECT_TRUE(capture.Contains(
        "Cannot load previous scene as there is no data stored - is this the first scene in the game?"));
    EXPECT_FALSE(changer->IsLoading());
}

TEST_F(SceneActionsTest, SceneCheckComparesTheCurrentOrPreviousScene) {
    StartGame();
    ActionSceneCheck check;
    check.chooseSceneBy = ChooseSceneBy::Name;
    check.sceneName = "Start";
    check.AssignValues(nullptr);
    EXPECT_TRUE(check.CheckCondition());
    check.intCondition = IntCondition::NotEqualTo;
    EXPECT_FALSE(check.CheckCondition());
    // Start becomes the previous scene and Second the current one. The name is still 'Start', so
    // EqualTo can hold only against Previous.
    ChangeAndWait(1);
    check.intCondition = IntCondition::EqualTo;
    check.sceneToCheck = ActionSceneCheck::SceneToCheck::Previous;
    EXPECT_TRUE(check.CheckCondition());
    check.chooseSceneBy = ChooseSceneBy::Number;
    check.sceneNumber = 1;
    check.sceneToCheck = ActionSceneCheck::SceneToCheck::Current;
    check.AssignValues(nullptr);
    EXPECT_TRUE(check.CheckCondition());
}

TEST_F(SceneActionsTest, AttributeChecksFollowTheAttributeType) {
    StartGame();
    struct Case {
        int attributeID;
        IntCondition intCondition;
        int intValue;
        float floatValue;
        const char* stringValue;
        bool checkCase;
        bool expected;
    };
    // The attribute's type picks which value field counts. Attribute 0 holds 35, so LessThan 40
    // passes and MoreThan 40 fails; attribute 3 holds 1.5, which is not more than itself. The two
    // 'calm' rows differ in checkCase alone: the stored text matches only when case is ignored.
    const Case cases[] = {
        {0, IntCondition::EqualTo, 35, 0, "", false, true},
        {0, IntCondition::LessThan, 40, 0, "", false, true},
        {0, IntCondition::MoreThan, 40, 0, "", false, false},
        {3, IntCondition::EqualTo, 0, 1.5f, "", false, true},
        {3, IntCondition::MoreThan, 0, 1.5f, "", false, false},
        {1, IntCondition::EqualTo, 0, 0, "calm", false, true},
        {1, IntCondition::EqualTo, 0, 0, "calm", true, false},
        {2, IntCondition::EqualTo, 0, 0, "", false, true},
    };
    for (const Case& c : cases) {
        ActionSceneCheckAttribute check;
        check.attributeID = c.attributeID;
        check.intCondition = c.intCondition;
        check.intValue = c.intValue;
        check.floatValue = c.floatValue;
        check.stringValue = c.stringValue;
        check.checkCase = c.checkCase;
        EXPECT_EQ(check.CheckCondition(), c.expected)
            << "attribute " << c.attributeID << " value " << c.intValue << " " << c.stringValue;
    }
    ActionSceneCheckAttribute missing;
    missing.attributeID = 77;
    Engine::ScopedLogCapture capture;
    EXPECT_FALSE(missing.CheckCondition());
    EXPECT_TRUE(capture.Contains("Cannot check state of attribute since it cannot be found!"));
}

TEST_F(SceneActionsTest, AddWaitsForTheSceneThenRemoveClosesIt) {
    StartGame();
    ActionSceneAdd add;
    add.sceneNumber = 3;
    add.AssignValues(nullptr);
    // A negative result means the Action is still waiting and must be run again. The second Run,
    // two frames on, finds the sub-scene open, clears isRunning and returns 0.
    EXPECT_LT(add.Run(), 0.0f);
    EXPECT_TRUE(add.isRunning);
    RunFrames(2);
    EXPECT_EQ(add.Run(), 0.0f);
    EXPECT_FALSE(add.isRunning);
    EXPECT_NE(changer->GetSubScene(3), nullptr);

    ActionSceneAdd remove;
    remove.sceneAddRemove = ActionSceneAdd::SceneAddRemove::Remove;
    remove.sceneNumber = 3;
    remove.AssignValues(nullptr);
    EXPECT_LT(remove.Run(), 0.0f);
    RunFrames(2);
    EXPECT_EQ(remove.Run(), 0.0f);
    EXPECT_EQ(changer->GetSubScene(3), nullptr);
}

}  // namespace
