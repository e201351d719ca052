// Parameters: new IDs, setting values, token snapshots, saved forms, the assign helpers, bulk
// assignment, the run-list Action's parameter passing and the parameter-set and -check Actions.

#include <gtest/gtest.h>

#include <set>

#include "engine/scene/ContentStore.h"
#include "tavo/actions/SetParametersBase.h"
#include "tavo/actions/library/actionList/ActionParamCheck.h"
#include "tavo/actions/library/actionList/ActionParamSet.h"
#include "tavo/actions/library/actionList/ActionRunActionList.h"
#include "tavo/actions/library/engine/ActionPause.h"
#include "tavo/kernel/ConstantID.h"
#include "tavo/variables/GlobalVariables.h"
#include "tests/tavo/actions/ActionsTestSupport.h"

namespace TavoTest {
namespace {

using Tavo::ActionParameter;
using Tavo::ParameterType;

// Sets the type directly, so the other values stay as the constructor left them and a test fills
// in just the one it needs.
ActionParameter Typed(int id, ParameterType type) {
    ActionParameter parameter(id);
    parameter.parameterType = type;
    return parameter;
}

class ParameterTest : public ActionsFixture {};

// IDs count from 0 and labels from 1: with 0, 1 and 2 taken, the new ID is 3 and the label says 4.
// The integer starts at -1, which keeps "not set" apart from a real 0.
TEST_F(ParameterTest, ANewParameterTakesTheFirstFreeIDAndItsLabel) {
    const std::vector<int> ids = {0, 1, 2};
    const ActionParameter parameter = ActionParameter::NewForList(ids);
    EXPECT_EQ(parameter.ID, 3);
    EXPECT_EQ(parameter.label, "Parameter 4");
    EXPECT_EQ(parameter.intValue, -1);
}

// A parameter holds one value at a time, so setting the float puts the integer back to -1 and the
// text back to empty. The reference kind is a setting and not a value, so it has to survive.
TEST_F(ParameterTest, SettingAValueResetsTheOtherValuesButNotTheReferenceKind) {
    ActionParameter parameter = Typed(0, ParameterType::Float);
    parameter.intValue = 4;
    parameter.stringValue = "x";
    parameter.objectParameterReferences = Tavo::ObjectParameterReferences::ReferenceSceneInstance;
    parameter.SetValue(2.5f);
    EXPECT_EQ(parameter.floatValue, 2.5f);
    EXPECT_EQ(parameter.intValue, -1);
    EXPECT_EQ(parameter.stringValue, "");
    EXPECT_EQ(parameter.objectParameterReferences, Tavo::ObjectParameterReferences::ReferenceSceneInstance);
}

TEST_F(ParameterTest, AStringTakesTheTokenValuesAtTheMomentOfSetting) {
    ActionParameter parameter = Typed(0, ParameterType::String);
    // Global variable 3 still holds "Holmes" here, and the token is replaced during this call. The
    // change on the next line comes too late to alter the stored text.
    parameter.SetValue(std::string("Detective [var:3]"));
    Tavo::GlobalVariables::SetStringValue(3, "Poirot");
    EXPECT_EQ(parameter.stringValue, "Detective Holmes");
}

// Checks both directions against a fixed text, so a change of format that still reads back its own
// output is caught as well.
TEST_F(ParameterTest, SavedFormsReadBack) {
    Engine::SceneObject* door = Engine::World::Instance().FindObject("Door");
    ASSERT_NE(door, nullptr);
    // Loaded through the content store, because the saved form is just the resource name and
    // reading it back has to find the same asset by that name.
    Engine::Asset* asset = GetRuntime().Content()->Load<Tavo::ActionListAsset>("Lists/Door");
    struct Case {
        ParameterType type;
        std::function<void(ActionParameter&)> set;
        std::string saved;
        std::function<bool(const ActionParameter&)> readBack;
    };
    // The text row shows the escaping: a pipe and a colon become words in the saved form and turn
    // back into characters on loading. The float row compares exactly, so "0.1" has to give the
    // same float. The scene object is saved as its Constant ID.
    const Case cases[] = {
        {ParameterType::Integer, [](ActionParameter& p) { p.intValue = 7; }, "7",
         [](const ActionParameter& p) { return p.intValue == 7; }},
        {ParameterType::Boolean, [](ActionParameter& p) { p.intValue = 1; }, "1",
         [](const ActionParameter& p) { return p.intValue == 1; }},
        {ParameterType::Float, [](ActionParameter& p) { p.floatValue = 0.1f; }, "0.1",
         [](const ActionParameter& p) { return p.floatValue == 0.1f; }},
        {ParameterType::String, [](ActionParameter& p) { p.stringValue = "a|b:c"; }, "a*PIPE*b*COLON*c",
         [](const ActionParameter& p) { return p.stringValue == "a|b:c"; }},
        {ParameterType::Vector3,
         [](ActionParameter& p) {
             p.vector3Value = {1.5f, 0.0f, -2.0f};
         },
         "1.5,0,-2",
         [](const ActionParameter& p) { return p.vector3Value == Engine::Vector3(1.5f, 0.0f, -2.0f); }},
        {ParameterType::SceneObject, [door](ActionParameter& p) { p.sceneObjectValue = door; }, "1234",
         [door](const ActionParameter& p) { return p.sceneObjectValue.Get() == door; }},
        {ParameterType::AssetObject, [asset](ActionParameter& p) { p.objectValue.Set(asset); }, "Lists/Door",
         [asset](const ActionParameter& p) { return p.objectValue.Get() == asset; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Tavo::ParameterTypeName(c.type));
        ActionParameter parameter = Typed(0, c.type);
        c.set(parameter);
        EXPECT_EQ(parameter.GetSaveData(), c.saved);
        // Loading goes into a new parameter, so the value read back can only come from the saved
        // text.
        ActionParameter loaded = Typed(0, c.type);
        loaded.LoadData(c.saved);
        EXPECT_TRUE(c.readBack(loaded));
    }
}

// A resource name goes through the same escaping as a String value: "A:B|C" becomes
// "A*COLON*B*PIPE*C", and the slash stays as it is.
TEST_F(ParameterTest, AnAssetNameIsEscapedLikeEveryOtherText) {
    Tavo::ActionListAsset asset;
    asset.SetResourceName("Lists/A:B|C");
    ActionParameter parameter = Typed(0, ParameterType::AssetObject);
    parameter.objectValue.Set(&asset);
    EXPECT_EQ(parameter.GetSaveData(), "Lists/A*COLON*B*PIPE*C");
}

// Text that cannot be read gives an empty value without failing: 0 for a number, not the -1 of an
// unset integer, a zero vector, and no object for an ID that nothing carries.
TEST_F(ParameterTest, SavedTextThatDoesNotParseGivesTheEmptyValue) {
    ActionParameter number = Typed(0, ParameterType::Integer);
    number.LoadData("seven");
    EXPECT_EQ(number.intValue, 0);
    ActionParameter vector = Typed(0, ParameterType::Vector3);
    // Set away from zero first, so the check shows that a vector with two of its three parts
    // clears the old value and does not fill in x and y.
    vector.vector3Value = {1, 1, 1};
    vector.LoadData("1,2");
    EXPECT_EQ(vector.vector3Value, Engine::Vector3());
    ActionParameter object = Typed(0, ParameterType::SceneObject);
    object.LoadData("999");
    EXPECT_EQ(object.sceneObjectValue.Get(), nullptr);
}

// An object is saved by its Constant ID, so one without an ID has nothing to write. The empty text
// has to come with a warning that names the object.
TEST_F(ParameterTest, AnObjectWithoutConstantIDIsSavedAsNothingWithAWarning) {
    Engine::ScopedLogCapture log;
    ActionParameter parameter = Typed(0, ParameterType::SceneObject);
    parameter.sceneObjectValue = Engine::World::Instance().FindObject("MainCamera");
    EXPECT_EQ(parameter.GetSaveData(), "");
    EXPECT_TRUE(
        log.Contains("Could not save parameter data for 'MainCamera' as it has no Constant ID number."));
}

// The helpers return the parameter's value when the ID exists and the type fits, and otherwise the
// Action's own field, passed as the last argument.
TEST_F(ParameterTest, TheAssignHelpersTakeOnlyParametersOfTheRightType) {
    Tavo::ParameterList parameters = {Typed(0, ParameterType::Boolean), Typed(1, ParameterType::Integer),
                                      Typed(2, ParameterType::Float)};
    parameters[0].intValue = 2;
    parameters[1].intValue = 9;
    parameters[2].floatValue = 0.5f;
    using Tavo::Action;
    // The field passed in is the opposite of the expected answer, so the result must come from the
    // parameter. Only 1 counts as true: the stored 2 gives False, and the 1 set next gives True.
    EXPECT_EQ(Action::AssignBoolean(&parameters, 0, Tavo::BoolValue::True), Tavo::BoolValue::False);
    parameters[0].intValue = 1;
    EXPECT_EQ(Action::AssignBoolean(&parameters, 0, Tavo::BoolValue::False), Tavo::BoolValue::True);
    EXPECT_EQ(Action::AssignInteger(&parameters, 1, 3), 9);
    EXPECT_EQ(Action::AssignInteger(&parameters, 2, 3), 3);  // a Float parameter leaves the field
    EXPECT_EQ(Action::AssignFloat(&parameters, 2, 1.0f), 0.5f);
    EXPECT_EQ(Action::AssignFloat(&parameters, 5, 1.0f), 1.0f);  // no such parameter
    // A list without parameters passes null, which has to behave like an unknown ID.
    EXPECT_EQ(Action::AssignInteger(nullptr, 1, 3), 3);
}

// Shows that parameter values replace the fields before an Action starts, for a number and for a
// token in text.
TEST_F(ParameterTest, ActionsOfAListReadItsParametersBeforeTheyRun) {
    auto& list = MakeList("Parameters", {Wait(5.0f), Comment("Door [param:1]")});
    list.useParameters = true;
    list.parameters = {Typed(0, ParameterType::Float), Typed(1, ParameterType::String)};
    list.parameters[0].floatValue = 0.2f;
    list.parameters[1].stringValue = "open";
    // The cast relies on Wait creating an ActionPause. Linking it to parameter 0 replaces its 5
    // seconds with 0.2.
    static_cast<Tavo::ActionPause&>(*list.actions[0]).parameterID = 0;
    InfoLog info;
    list.Interact();
    // Three steps of 0.1 seconds pass the 0.2 second wait but not the 5 second one, so the comment
    // appears only if the parameter was used.
    RunFrames(3, 0.1);
    EXPECT_TRUE(info.Contains("Door open"));
}

TEST_F(ParameterTest, SendingASceneObjectWithoutConstantIDToAnAssetWarnsAndSendsIDZero) {
    Engine::ScopedLogCapture log;
    Engine::SceneObject* camera = Engine::World::Instance().FindObject("MainCamera");
    Tavo::ParameterList receiving = {Typed(0, ParameterType::SceneObject)};
    Tavo::ParameterList sending = {Typed(0, ParameterType::SceneObject)};
    sending[0].sceneObjectValue = camera;
    Tavo::SetParametersBase::BulkAssignParameterValues(receiving, sending, true, false);
    // The reference itself still arrives, so the receiver works while the camera is loaded; what
    // is lost is the ID, which is sent as 0.
    EXPECT_EQ(receiving[0].sceneObjectValue.Get(), camera);
    EXPECT_EQ(receiving[0].intValue, 0);
    EXPECT_TRUE(log.Contains("MainCamera requires a ConstantID script component!"));
}

TEST_F(ParameterTest, TheRunActionSetsParametersAndInSetParametersOnlyModeStartsNothing) {
    // Would set global variable 0 to 1 if the asset ran, so that variable staying 0 proves that
    // nothing was started.
    auto& asset = MakeAsset("Target", {SetGlobal(0, 1, true)});
    asset.useParameters = true;
    asset.parameters = {Typed(0, ParameterType::Integer), Typed(1, ParameterType::String)};
    auto run = std::make_shared<Tavo::ActionRunActionList>();
    run->listSource = Tavo::ActionListSource::AssetFile;
    run->invActionList.Set(&asset);
    run->runMode = Tavo::RunMode::SetParametersOnly;
    // One value for an asset with two parameters is the mismatch that the warning reports. The
    // value that does have a partner is still passed on, hence the 42.
    run->localParameters = {Typed(0, ParameterType::Integer)};
    run->localParameters[0].intValue = 42;
    // Has one entry for each local parameter; -1 links it to no parameter of the caller, so its
    // own value is sent.
    run->parameterIDs = {-1};
    Engine::ScopedLogCapture log;
    auto& caller = MakeList("Caller", {run}, Tavo::ActionListType::RunInBackground);
    caller.Interact();
    EXPECT_EQ(asset.GetParameter(0)->intValue, 42);
    EXPECT_EQ(GlobalInt(0), 0);
    EXPECT_EQ(
        log.Count(Engine::LogLevel::Warning,
                  "Parameter mismatch detected - please check the 'ActionList: Run' Action for its parameter "
                  "values."),
        1);
    Frame();
    caller.Interact();
    // The same Action object ran twice under one log capture, so a count that is still 1 shows
    // that it remembers having warned.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Parameter mismatch detected"), 1);  // only once
}

// Both ends are included, so 1 to 3 must give exactly 1, 2 and 3. With even, independent draws,
// the chance that 60 of them miss one of the values is about 3 * (2/3)^60, far below one in a
// billion.
TEST_F(ParameterTest, ARandomIntegerSetByTheParameterActionStaysWithinBothEnds) {
    auto& list = MakeList("Random", {});
    list.useParameters = true;
    list.parameters = {Typed(0, ParameterType::Integer)};
    auto set = std::make_shared<Tavo::ActionParamSet>();
    set->changeOwn = true;
    set->parameterID = 0;
    set->setParamMethod = Tavo::SetParamMethod::Random;
    set->intValue = 1;
    set->intValueMax = 3;
    // Set after the list was created empty, which is enough because the list reads its Actions
    // when it is started.
    list.actions = {set};
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) {
        list.Interact();
        // Read straight after Interact, since the Action finishes within that call.
        seen.insert(list.parameters[0].intValue);
        Frame();
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

TEST_F(ParameterTest, TheParameterCheckComparesByType) {
    struct Case {
        const char* name;
        ParameterType type;
        std::function<void(ActionParameter&)> value;
        std::function<void(Tavo::ActionParamCheck&)> condition;
        bool expected;
    };
    // Some rows lean on the fixture or on defaults: "[var:3]" is replaced by "Holmes" before the
    // comparison, and the boolean row expects a failure because 1 equals the check's default
    // value. A GlobalVariable parameter keeps the variable's ID in its integer, so IDs are
    // compared and not the variables' contents.
    const Case cases[] = {
        {"integer more than", ParameterType::Integer, [](ActionParameter& p) { p.intValue = 3; },
         [](Tavo::ActionParamCheck& c) {
             c.intCondition = Tavo::IntCondition::MoreThan;
             c.intValue = 2;
         },
         true},
        {"string with a token", ParameterType::String, [](ActionParameter& p) { p.stringValue = "Holmes"; },
         [](Tavo::ActionParamCheck& c) { c.stringValue = "[var:3]"; }, true},
        {"boolean not equal", ParameterType::Boolean, [](ActionParameter& p) { p.intValue = 1; },
         [](Tavo::ActionParamCheck& c) { c.boolCondition = Tavo::BoolCondition::NotEqualTo; }, false},
        {"float approximately", ParameterType::Float, [](ActionParameter& p) { p.floatValue = 0.1f; },
         [](Tavo::ActionParamCheck& c) { c.floatValue = 0.1f; }, true},
        {"vector length", ParameterType::Vector3,
         [](ActionParameter& p) {
             p.vector3Value = {3, 4, 0};
         },
         [](Tavo::ActionParamCheck& c) {
             // The length of (3, 4, 0) is 5, just above the 4.9 given here. For this condition the
             // limit is read from floatValue.
             c.vectorCondition = Tavo::VectorCondition::MagnitudeGreaterThan;
             c.floatValue = 4.9f;
         },
         true},
        {"global variable by ID", ParameterType::GlobalVariable, [](ActionParameter& p) { p.intValue = 2; },
         [](Tavo::ActionParamCheck& c) { c.compareVariableID = 2; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal().clear();
        auto check = std::make_shared<Tavo::ActionParamCheck>();
        check->parameterID = 0;
        c.condition(*check);
        check->resultActionTrue = Tavo::ResultAction::Skip;
        // The "false" probe is at position 1 and the "true" probe at position 2, so a passing
        // check jumps over the first. The "false" probe stops the list to keep the other from
        // writing as well.
        check->skipActionTrue = 2;
        check->resultActionFail = Tavo::ResultAction::Skip;
        check->skipActionFail = 1;
        auto& list =
            MakeList("Check", {check, WithEnd(Probe("false"), Tavo::ResultAction::Stop), Probe("true")});
        list.useParameters = true;
        list.parameters = {Typed(0, c.type)};
        c.value(list.parameters[0]);
        list.Interact();
        // Checked before the next frame, so the check and the probe it leads to have to run within
        // Interact.
        EXPECT_EQ(Journal(), std::vector<std::string>{c.expected ? "true" : "false"});
        Frame();
    }
}

// The list has no parameter 4, so there is nothing to compare. Neither branch is taken: the list
// stops before the probe, and the warning says why.
TEST_F(ParameterTest, TheParameterCheckStopsTheListWithoutItsParameter) {
    Engine::ScopedLogCapture log;
    auto check = std::make_shared<Tavo::ActionParamCheck>();
    check->parameterID = 4;
    auto& list = MakeList("Check", {check, Probe("next")});
    list.Interact();
    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(log.Contains("Cannot check state of variable since it cannot be found!"));
}

TEST_F(ParameterTest, AListTakingItsActionsFromAnAssetSharesTheAssetsParametersWhenSynchronised) {
    auto& asset = MakeAsset("Shared", {Probe("0")});
    asset.useParameters = true;
    asset.parameters = {Typed(0, ParameterType::Integer)};
    Engine::SceneObject* object = Engine::World::Instance().CreateObject("FromAsset");
    // Kept inactive while the component is added and set up, because the list takes its Actions
    // from the asset on waking and needs the source and asset fields by then.
    object->SetActive(false);
    auto* list = object->AddComponent<Tavo::Cutscene>();
    list->source = Tavo::ActionListSource::AssetFile;
    list->assetFile.Set(&asset);
    object->SetActive(true);  // awakes: takes the asset's Actions
    // The elements are pointers, so equality means that the list and the asset hold the same
    // Action objects and not copies.
    EXPECT_EQ(list->actions, asset.actions);
    // While synchronised, the list hands out the asset's own parameter, so a write through the
    // list shows up in the asset.
    list->GetParameter(0)->intValue = 8;
    EXPECT_EQ(asset.GetParameter(0)->intValue, 8);
    list->syncParamValues = false;
    // With synchronising off, this gives the list its own copies. The 9 written next stays in the
    // list and the asset keeps its 8.
    list->DownloadParameters();
    list->GetParameter(0)->intValue = 9;
    EXPECT_EQ(asset.GetParameter(0)->intValue, 8);
}

}  // namespace
}  // namespace TavoTest
