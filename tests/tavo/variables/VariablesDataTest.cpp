// The variable save text: exact strings, round trips with escaping, malformed pieces, options-linked
// globals, and what loading does to the live variables (events, stable storage).

#include <gtest/gtest.h>

#include "engine/log/ScopedLogCapture.h"
#include "tavo/kernel/MainData.h"
#include "tavo/variables/SavedText.h"
#include "tavo/variables/VariablesData.h"
#include "tests/tavo/variables/VariablesFixture.h"

namespace {

using namespace Tavo;
using TavoTest::EventRecorder;
using TavoTest::Var;

// Records are saved in the order of these definitions, not by ID, so pop-up 4 comes last. Tests
// that index into copies rely on the same order.
class VariablesDataTest : public TavoTest::VariablesFixture {
protected:
    // Boolean 0, integer 3, string 5, vector 7, float 9, pop-up 4 (three labels).
    VariablesDataTest() {
        manager.vars = {Var(0, VariableType::Boolean), Var(3, VariableType::Integer),
                        Var(5, VariableType::String),  Var(7, VariableType::Vector3),
                        Var(9, VariableType::Float),   Var(4, VariableType::PopUp)};
        manager.vars[5].popUps = {"a", "b", "c"};
        Start();
    }
};

TEST_F(VariablesDataTest, WritesTheRecordsExactly) {
    Global(0).SetBooleanValue(true);
    Global(3).SetIntegerValue(12);
    Global(5).SetTextValue("a:b");
    Global(7).SetVector3Value({1, 2.5f, 0});
    Global(9).SetFloatValue(0.1f);
    Global(4).SetIntegerValue(2);
    // The form depends on the type: a boolean is written as 1, a string carries its line ID as a
    // third field (-1 here), a vector is split by commas, and a pop-up is saved as its number, not
    // its label.
    EXPECT_EQ(CreateVariablesData(GlobalVariables::GetAllVars(), false, VariableLocation::Global),
              "0:1|3:12|5:a*COLON*b:-1|7:1,2.5,0|9:0.1|4:2");
    EXPECT_EQ(CreateVariablesData({}, false, VariableLocation::Local), "");
}

TEST_F(VariablesDataTest, FloatsAreWrittenWithTheShortestTextThatReadsBack) {
    struct Case {
        float value;
        const char* text;
    };
    // 2.0 needs no decimal point, while a third needs eight digits before the text reads back as
    // the same float.
    for (const Case& testCase : std::vector<Case>{{0.1f, "9:0.1"},
                                                  {1.5f, "9:1.5"},
                                                  {2.0f, "9:2"},
                                                  {-0.25f, "9:-0.25"},
                                                  {1.0f / 3.0f, "9:0.33333334"}}) {
        GVar variable = Var(9, VariableType::Float);
        variable.floatVal = testCase.value;
        const std::string data = CreateVariablesData({&variable, 1}, false, VariableLocation::Local);
        EXPECT_EQ(data, testCase.text);
        // A new variable receives the text, so the value compared below can only have come from
        // the record.
        GVar loaded = Var(9, VariableType::Float);
        AssignVariablesData(data, {&loaded, 1}, false);
        EXPECT_EQ(loaded.floatVal, testCase.value) << data;
    }
}

TEST_F(VariablesDataTest, TextsRoundTripThroughTheEscapes) {
    EXPECT_EQ(PrepareStringForSaving("x|y:z"), "x*PIPE*y*COLON*z");
    EXPECT_EQ(PrepareStringForLoading("x*PIPE*y*COLON*z"), "x|y:z");

    // The second argument is the line ID, which becomes the record's third field.
    Global(5).SetStringValue("x|y:z", 4);
    // These components include a negative, a fraction that binary floats cannot hold exactly and a
    // very large number; all must come back bit for bit equal in value, not merely close.
    Global(7).SetVector3Value({-1.5f, 0.1f, 1e20f});
    const std::string saved =
        CreateVariablesData(GlobalVariables::GetAllVars(), false, VariableLocation::Global);
    EXPECT_NE(saved.find("5:x*PIPE*y*COLON*z:4"), std::string::npos) << saved;

    // This puts the definitions' values back, and the check after it proves the text is gone
    // before the load restores it.
    runtime->TransferFromManager();
    ASSERT_EQ(Global(5).textVal, "");
    runtime->AssignVariables(saved, false);
    EXPECT_EQ(Global(5).textVal, "x|y:z");
    EXPECT_EQ(Global(5).textValLineID, 4);
    EXPECT_TRUE(Global(7).vector3Val.ExactlyEquals({-1.5f, 0.1f, 1e20f}));
    // Saving the loaded state must give the same text again, which covers the globals not checked
    // one by one.
    EXPECT_EQ(CreateVariablesData(GlobalVariables::GetAllVars(), false, VariableLocation::Global), saved);

    // A text that held an escape before it was saved loads with the character in its place.
    Global(5).SetTextValue("a*PIPE*b");
    // Saving does not escape an escape already in the text, so "a*PIPE*b" and "a|b" produce the
    // same record and cannot be told apart on loading.
    runtime->AssignVariables(
        CreateVariablesData(GlobalVariables::GetAllVars(), false, VariableLocation::Global), false);
    EXPECT_EQ(Global(5).textVal, "a|b");
}

TEST_F(VariablesDataTest, MalformedPiecesAreSkippedWithAWarningNamingTheText) {
    struct Case {
        const char* data;
        int warnings;
        int integer3;  // the integer variable 3 afterwards (7 before)
        int boolean0;  // the boolean variable 0 afterwards (1 before)
        std::string text5;
        Engine::Vector3 vector7;
    };
    const Engine::Vector3 start{1, 1, 1};
    // A piece without a readable ID is skipped whole. An unreadable value still counts: "3:abc"
    // stores 0, "7:1,2" zeroes the vector, "7:1,x,3" zeroes only the middle component, and
    // "5:text:x" keeps the text. An unknown ID such as 99 and a string without a line ID pass
    // without a warning.
    const std::vector<Case> cases = {
        {"3:12|junk|0:0", 1, 12, 0, "start", start},
        {"x:5|3:12", 1, 12, 1, "start", start},  // never written into variable 0
        {":5", 1, 7, 1, "start", start},
        {"3:abc", 1, 0, 1, "start", start},
        {"3:12|", 1, 12, 1, "start", start},
        {"7:1,2", 1, 7, 1, "start", Engine::Vector3::Zero()},
        {"7:1,x,3", 1, 7, 1, "start", {1, 0, 3}},
        {"5:text", 0, 7, 1, "text", start},
        {"5:text:x", 1, 7, 1, "text", start},
        {"99:5|3:8", 0, 8, 1, "start", start},
        {"", 0, 7, 1, "start", start},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.data);
        // The same live globals serve every case, so they are reset first, to values that are not
        // zero; a value that was zeroed then differs from one left alone.
        Global(3).val = 7;
        Global(0).val = 1;
        Global(5).textVal = "start";
        Global(7).vector3Val = start;
        Engine::ScopedLogCapture capture;
        runtime->AssignVariables(testCase.data, false);
        EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), testCase.warnings);
        if (testCase.warnings > 0 && *testCase.data) {
            // The warning quotes the complete saved text rather than the bad piece, so the search
            // is for all of the data in quotes.
            EXPECT_EQ(capture.Count(Engine::LogLevel::Warning, std::string("'") + testCase.data + "'"), 1);
        }
        EXPECT_EQ(Global(3).val, testCase.integer3);
        EXPECT_EQ(Global(0).val, testCase.boolean0);
        EXPECT_EQ(Global(5).textVal, testCase.text5);
        EXPECT_TRUE(Global(7).vector3Val.ExactlyEquals(testCase.vector7));
    }
}

TEST_F(VariablesDataTest, LoadingAnnouncesChangedValuesOnTheLiveVariables) {
    Global(3).SetIntegerValue(12);
    const std::string saved =
        CreateVariablesData(GlobalVariables::GetAllVars(), false, VariableLocation::Global);
    GVar* live = &Global(3);
    // The saved text holds 12, so moving the live value to 2 makes global 3 the only one that the
    // load changes. That is why six records raise a single event.
    live->SetIntegerValue(2);

    EventRecorder recorder;
    recorder.Record(EventManager::OnVariableChange);
    runtime->AssignVariables(saved, false);
    ASSERT_EQ(recorder.Count("OnVariableChange"), 1);
    // The event's argument is compared with the object taken before the load, which shows that
    // listeners get the live variable and not a temporary copy.
    EXPECT_EQ(recorder.Calls()[0].args[0], EventRecorder::Text(live));
    // The object handed out before the load is still the live variable, holding the loaded value.
    EXPECT_EQ(live, GlobalVariables::GetVariable(3));
    EXPECT_EQ(live->val, 12);
    // It backed up the value it held before the load, as a fresh copy would.
    EXPECT_EQ(live->backupVal, 2);

    // A restart copies the definitions into the same objects.
    runtime->OnInitPersistentEngine();
    EXPECT_EQ(live, GlobalVariables::GetVariable(3));
    EXPECT_EQ(live->val, 0);
}

TEST_F(VariablesDataTest, UnloadingGivesLoadedCopiesAndLeavesTheOriginals) {
    Global(3).SetIntegerValue(4);
    // The result has a copy of each variable passed in, including those the text does not name, in
    // the same order: index 1 is global 3 and index 2 is global 5.
    const std::vector<GVar> copies =
        UnloadVariablesData("3:12|5:a*COLON*b", GlobalVariables::GetAllVars(), false);
    ASSERT_EQ(copies.size(), 6u);
    EXPECT_EQ(copies[1].val, 12);
    // The backup holds 4, the live value at the time of copying, before the record's 12 was put
    // in.
    EXPECT_EQ(copies[1].backupVal, 4);
    EXPECT_EQ(copies[2].textVal, "a:b");
    // The record for 5 has no third field, which leaves the line ID at -1.
    EXPECT_EQ(copies[2].textValLineID, -1);
    EXPECT_EQ(Global(3).val, 4);
}

class OptionsLinkedDataTest : public TavoTest::VariablesFixture {};

TEST_F(OptionsLinkedDataTest, OptionsLinkedGlobalsAreSavedOnlyWithTheOptions) {
    manager.vars = {Var(0, VariableType::Integer), Var(1, VariableType::Integer)};
    manager.vars[1].link = VarLink::OptionsData;
    Start();
    GlobalVariables::SetIntegerValue(0, 3);
    GlobalVariables::SetIntegerValue(1, 5);

    MainData mainData;
    runtime->SaveMainData(mainData);
    // The linked global 1 is missing from the save's own text; its value travels with the options
    // instead, so loading an older save does not bring back an older setting.
    EXPECT_EQ(mainData.runtimeVariablesData, "0:3");
    EXPECT_EQ(TavoTest::TestOptions::storedLinkedVariables, "1:5");
    // For globals the flag chooses one group or the other: true writes only the options-linked
    // ones, false only the rest.
    EXPECT_EQ(CreateVariablesData(GlobalVariables::GetAllVars(), true, VariableLocation::Global), "1:5");
    // With the Local location the link does not filter anything, so both records are written
    // although the flag is false.
    EXPECT_EQ(CreateVariablesData(GlobalVariables::GetAllVars(), false, VariableLocation::Local), "0:3|1:5");

    // Loading the options' text touches only the options-linked globals.
    runtime->AssignVariables("0:9|1:8", true);
    EXPECT_EQ(Global(0).val, 3);
    EXPECT_EQ(Global(1).val, 8);
}

TEST_F(OptionsLinkedDataTest, SaveAndLoadCarryTheCustomTokensAndClearTheSpeechLog) {
    manager.vars = {Var(0, VariableType::Integer)};
    Start();
    GlobalVariables::SetIntegerValue(0, 3);
    runtime->SetCustomToken(1, "a|b");
    runtime->AddToSpeechLog({"Hello", "Maid", 4, "Hello"});
    MainData mainData;
    runtime->SaveMainData(mainData);
    EXPECT_EQ(mainData.customTokenData, "1:a*PIPE*b");

    // The value and the tokens are wiped after saving, so 3 and "a|b" below must come from the
    // loaded data.
    GlobalVariables::SetIntegerValue(0, 0);
    runtime->ClearCustomTokens();
    runtime->LoadMainData(mainData);
    EXPECT_EQ(Global(0).val, 3);
    ASSERT_EQ(runtime->GetCustomTokens().size(), 1u);
    EXPECT_EQ(runtime->GetCustomTokens()[0].replacementText, "a|b");
    EXPECT_TRUE(runtime->GetSpeechLog().empty());
}

TEST_F(OptionsLinkedDataTest, TheSpeechLogKeepsTheLatestEntryOfEachLine) {
    runtime->AddToSpeechLog({"one", "", 4, ""});
    runtime->AddToSpeechLog({"narration", "", -1, ""});
    runtime->AddToSpeechLog({"narration again", "", -1, ""});
    runtime->AddToSpeechLog({"one again", "", 4, ""});
    std::vector<std::string> texts;
    for (const SpeechLog& line : runtime->GetSpeechLog())
        texts.push_back(line.fullText);
    EXPECT_EQ(texts, (std::vector<std::string>{"narration", "narration again", "one again"}));
}

}  // namespace
