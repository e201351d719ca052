// Presets for the globals and a scene's locals, and links: options-linked globals stored with the
// options and read back at the next start, custom-code links announced through the event hub.

#include <gtest/gtest.h>

#include "tavo/variables/Variables.h"
#include "tests/tavo/variables/VariablesFixture.h"

namespace {

using namespace Tavo;
using TavoTest::EventRecorder;
using TavoTest::TestOptions;
using TavoTest::Var;

// Four globals cover the cases a preset must tell apart. Preset 4 holds values for globals 0, 1
// and 3 but none for 2, and global 3 is linked to the options, so it can be left out of an
// assignment.
class PresetsTest : public TavoTest::VariablesFixture {
protected:
    PresetsTest() {
        manager.vars = {Var(0, VariableType::Integer), Var(1, VariableType::String),
                        Var(2, VariableType::Float), Var(3, VariableType::Integer)};
        manager.vars[0].val = 5;
        manager.vars[1].textVal = "a";
        manager.vars[3].link = VarLink::OptionsData;
        VarPreset preset;
        preset.ID = 4;
        // Each entry is built from the variable it stands for and then given a value unlike the
        // start value (9 against 5 here), so that an assignment shows.
        PresetValue first(manager.vars[0]);
        first.val = 9;
        PresetValue second(manager.vars[1]);
        second.textVal = "b";
        PresetValue linked(manager.vars[3]);
        linked.val = 7;
        preset.presetValues = {first, second, linked};
        manager.varPresets = {preset};
        // Starting comes last because the live globals are copies of the manager's definitions,
        // and those must be complete by then.
        Start();
    }
};

TEST_F(PresetsTest, AGlobalPresetSetsTheValuesItHoldsAndLeavesTheRest) {
    GlobalVariables::SetFloatValue(2, 0.5f);
    EventRecorder recorder;
    recorder.Record(EventManager::OnVariableChange);
    // The second argument leaves out options-linked globals. Of the three entries only 0 and 1 are
    // applied, which gives the two change events counted below; 2 has no entry and keeps 0.5.
    runtime->AssignFromPreset(4, true);
    EXPECT_EQ(Global(0).val, 9);
    EXPECT_EQ(Global(1).textVal, "b");
    EXPECT_EQ(Global(2).floatVal, 0.5f);
    EXPECT_EQ(Global(3).val, 0);  // linked to the options, left alone
    EXPECT_EQ(recorder.Count("OnVariableChange"), 2);

    // With false the linked global takes its entry too, and its new value goes straight to the
    // options as "ID:value", here "3:7".
    runtime->AssignFromPreset(4, false);
    EXPECT_EQ(Global(3).val, 7);
    EXPECT_EQ(TestOptions::storedLinkedVariables, "3:7");

    // An unknown preset changes nothing.
    GlobalVariables::SetIntegerValue(0, 1);
    // Global 0 was just moved from the preset's 9 to 1, so a preset applied by mistake would show.
    runtime->AssignFromPreset(99, false);
    EXPECT_EQ(Global(0).val, 1);
    EXPECT_EQ(runtime->GetPreset(99), nullptr);
}

TEST_F(PresetsTest, ALocalPresetSetsTheScenesVariables) {
    GVar door = Var(0, VariableType::Boolean);
    locals->localVars = {door};
    // The second argument lists the preset IDs already taken. With 0 and 2 in use the new preset
    // gets 1, the gap between them.
    VarPreset preset(locals->localVars, std::vector<int>{0, 2});
    EXPECT_EQ(preset.ID, 1);
    EXPECT_EQ(preset.label, "New preset");
    // Given the variable itself, this overload returns a reference, so the entry can be edited in
    // place. The overload taking an ID returns a pointer, which is null when the preset has no
    // such entry.
    preset.GetPresetValue(locals->localVars[0]).val = 1;
    locals->varPresets = {preset};

    locals->AssignFromPreset(1);
    EXPECT_TRUE(LocalVariables::GetBooleanValue(0));
    EXPECT_EQ(locals->GetPreset(0), nullptr);
}

TEST_F(PresetsTest, PresetEntriesAreMadeForVariablesThatHaveNone) {
    VarPreset preset;
    EXPECT_EQ(preset.GetPresetValue(0), nullptr);
    // Passing the whole list adds one entry for each of the four globals, starting from the value
    // it holds now, so entry 0 gets 5.
    preset.UpdateCollection(runtime->GetGlobalVars());
    ASSERT_EQ(preset.presetValues.size(), 4u);
    EXPECT_EQ(preset.GetPresetValue(0)->val, 5);
    // Global 1 already has an entry, so updating it again must not add a duplicate: the count
    // stays at 4.
    preset.UpdateCollection(Global(1));
    EXPECT_EQ(preset.presetValues.size(), 4u);
}

class LinksTest : public TavoTest::VariablesFixture {};

TEST_F(LinksTest, OptionsLinkedGlobalsAreStoredAndReadBackAtTheNextStart) {
    manager.vars = {Var(0, VariableType::Integer), Var(1, VariableType::String)};
    manager.vars[1].link = VarLink::OptionsData;
    // A string record is ID, text and line ID. Global 1 has an empty text and line ID -1, hence
    // "1::-1".
    Start();
    // A start with no stored options writes the start value out.
    EXPECT_EQ(TestOptions::storedLinkedVariables, "1::-1");

    // A plain colon would read as a field separator, so the text's own colon is stored as an
    // escape.
    GlobalVariables::SetStringValue(1, "Tokyo:Night");
    EXPECT_EQ(TestOptions::storedLinkedVariables, "1:Tokyo*COLON*Night:-1");
    // Without synchronising nothing is stored.
    GlobalVariables::SetStringValue(1, "unsaved", false);
    EXPECT_EQ(TestOptions::storedLinkedVariables, "1:Tokyo*COLON*Night:-1");

    // A new game starts from the definitions, then reads the stored options.
    runtime->AddToSpeechLog({"Hello", "", 1, ""});
    // The live text is "unsaved" at this point, so "Tokyo:Night" can only come from the stored
    // options.
    runtime->OnInitPersistentEngine();
    EXPECT_EQ(Global(1).textVal, "Tokyo:Night");
    EXPECT_EQ(Global(0).val, 0);
    EXPECT_TRUE(runtime->GetSpeechLog().empty());
}

TEST_F(LinksTest, CustomScriptLinksAnnounceUploadsAndDownloads) {
    manager.vars = {Var(0, VariableType::Integer), Var(1, VariableType::Integer)};
    manager.vars[0].link = VarLink::CustomScript;
    // This flag picks the direction at start: set, the variable is downloaded from its link; not
    // set, as for global 1, it is uploaded.
    manager.vars[0].updateLinkOnStart = true;
    manager.vars[1].link = VarLink::CustomScript;
    EventRecorder recorder;
    // Recording has to begin before Start, because the first link events are raised during it.
    recorder.Record(EventManager::OnUploadVariable);
    recorder.Record(EventManager::OnDownloadVariable);
    Start();
    // At start: the first reads its link, the second writes it.
    EXPECT_EQ(recorder.Names(), (std::vector<std::string>{"OnDownloadVariable", "OnUploadVariable"}));

    recorder.Clear();
    GlobalVariables::GetIntegerValue(0);
    GlobalVariables::SetIntegerValue(0, 3);
    // Three statements give two events. Getting the value downloads, setting it uploads, and this
    // upload announces nothing because a global is not linked under the Local location.
    GlobalVariables::GetVariable(0)->Upload(VariableLocation::Local);
    EXPECT_EQ(recorder.Names(), (std::vector<std::string>{"OnDownloadVariable", "OnUploadVariable"}));
    // The second argument is the Variables component that holds the variable, so it is "null" for
    // a global.
    EXPECT_EQ(recorder.Calls()[1].args, (std::vector<std::string>{EventRecorder::Text(&Global(0)), "null"}));

    // A global read for copying first reads its link.
    recorder.Clear();
    GVar target = Var(5, VariableType::Integer);
    target.CopyFromVariable(Global(0), VariableLocation::Global);
    EXPECT_EQ(recorder.Names(), (std::vector<std::string>{"OnDownloadVariable"}));
}

TEST_F(LinksTest, ComponentVariablesLinkAtStartUnlessTheirStateWasLoaded) {
    EventRecorder recorder;
    recorder.Record(EventManager::OnUploadVariable);
    recorder.Record(EventManager::OnDownloadVariable);
    GVar visits = Var(0, VariableType::Integer);
    visits.link = VarLink::CustomScript;

    Engine::SceneObject* fresh = Engine::World::Instance().CreateObject("Fresh", scene);
    auto* freshVariables = fresh->AddComponent<Variables>();
    freshVariables->vars = {visits};
    Engine::SceneObject* restored = Engine::World::Instance().CreateObject("Restored", scene);
    auto* restoredVariables = restored->AddComponent<Variables>();
    restoredVariables->vars = {visits};
    // The mark must be set before the frame below, in which the components start and handle their
    // links. Without it this object would upload as well and the list would hold two events.
    restoredVariables->MarkRememberedStateLoaded();
    GetRuntime().RunFrame(1.0 / 60.0);

    ASSERT_EQ(recorder.Names(), (std::vector<std::string>{"OnUploadVariable"}));
    EXPECT_EQ(recorder.Calls()[0].args[1], EventRecorder::Text(freshVariables));

    // Reading a component variable refreshes it from its link; the typed form checks the type.
    recorder.Clear();
    EXPECT_NE(freshVariables->GetVariable(0), nullptr);
    EXPECT_EQ(freshVariables->GetVariable("Variable 1", VariableType::String), nullptr);
    EXPECT_EQ(freshVariables->GetVariable(1), nullptr);
    // Three lookups give two downloads. The lookup by label finds the integer and refreshes it
    // before the wrong type makes the result null, while ID 1 finds nothing to refresh.
    EXPECT_EQ(recorder.Count("OnDownloadVariable"), 2);
}

}  // namespace
