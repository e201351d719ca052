// The stored texts: the scene record and the scene part of a save game as exact strings, records
// whose strings hold "|" or the delimiter, and the array texts.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tavo/levelstorage/LevelDataText.h"
#include "tavo/levelstorage/RememberArrays.h"
#include "tavo/levelstorage/SingleLevelData.h"

namespace {

using namespace Tavo;

// Checks the stored text formats directly, without a running game. Scene records go out to text
// and come back through the same pair of functions a save game uses, damaged records are refused
// or read in part, and the array texts are converted in both directions. The strings are compared
// exactly, so a change in field order, number format or escaping fails here.
TEST(RememberTexts, TheScenePartIsEachSceneRecordJoinedByTheRoomDelimiter) {
    SingleLevelData first;
    first.sceneNumber = 1;
    first.allScriptData = {{5, R"({"objectID":5,"savePrevented":false,"newName":"Door"})"}};
    TransformData box;
    box.objectID = 7;
    // A float that has no exact binary form; it must be written as the short "0.1" and not with
    // its rounding digits.
    box.LocX = 0.1f;
    first.allTransformData = {box};
    first.localVariablesData = "0:3";
    SingleLevelData second;
    second.sceneNumber = 2;
    const std::string text = SerializeAllRoomData({first, second});
    // The object's record is itself JSON, stored as a string inside the scene record, hence the
    // escaped quotes. Fields that were not set appear with their defaults, such as a scale of 1.0
    // and a parentPlayerID of -1.
    EXPECT_EQ(
        text,
        R"({"allScriptData":[{"objectID":5,"data":"{\"objectID\":5,\"savePrevented\":false,\"newName\":\"Door\"}"}],)"
        R"("allTransformData":[{"objectID":7,"savePrevented":false,"LocX":0.1,"LocY":0.0,"LocZ":0.0,"RotX":0.0,)"
        R"("RotY":0.0,"RotZ":0.0,"ScaleX":1.0,"ScaleY":1.0,"ScaleZ":1.0,"bringBack":false,"linkedPrefabID":0,)"
        R"("parentID":0,"parentIsNPC":false,"parentIsPlayer":false,"heldHand":1,"parentPlayerID":-1}],)"
        R"("sceneNumber":1,"navMesh":0,"playerStart":0,"sortingMap":0,"tintMap":0,"onLoadCutscene":0,)"
        R"("onStartCutscene":0,"activeLists":"","localVariablesData":"0:3"})"
        R"(|ROOMDELIMITER|{"allScriptData":[],"allTransformData":[],"sceneNumber":2,"navMesh":0,"playerStart":0,)"
        R"("sortingMap":0,"tintMap":0,"onLoadCutscene":0,"onStartCutscene":0,"activeLists":"",)"
        R"("localVariablesData":""})");
    // No scenes give an empty text, without a delimiter.
    EXPECT_EQ(SerializeAllRoomData({}), "");
    const std::vector<SingleLevelData> back = DeserializeAllRoomData(text, "a test");
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].ToText(), first.ToText());
    EXPECT_EQ(back[1].sceneNumber, 2);
}

TEST(RememberTexts, StringsHoldingPipesOrTheDelimiterReadBackWhole) {
    SingleLevelData data;
    data.sceneNumber = 4;
    // The delimiter sits inside a string here, so cutting the text wherever it appears would break
    // the record.
    data.localVariablesData = "0:a|ROOMDELIMITER|b||c";
    data.allScriptData = {{9, R"({"newName":"x|ROOMDELIMITER|y \"quoted\""})"}};
    const std::vector<SingleLevelData> back =
        DeserializeAllRoomData(SerializeAllRoomData({data, data}), "a test");
    ASSERT_EQ(back.size(), 2u);
    // The second record is checked because it is whole only if the delimiters inside the first
    // were not taken as its end.
    EXPECT_EQ(back[1].localVariablesData, data.localVariablesData);
    EXPECT_EQ(back[1].allScriptData[0].data, data.allScriptData[0].data);
}

TEST(RememberTexts, HostileSceneRecordsAreRefusedOrReadWithTheirGoodPartsOnly) {
    struct Case {
        const char* what;
        std::string text;
        bool read;
    };
    // A record needs a whole scene number that fits an int; 4294967296 is 2 to the power of 32,
    // one more than 32 bits can hold. Other fields are lenient: a value of the wrong kind leaves
    // the default in place.
    const Case cases[] = {
        {"empty", "", false},
        {"not an object", "[1,2]", false},
        {"no scene number", R"({"navMesh":3})", false},
        {"scene number of the wrong kind", R"({"sceneNumber":"2"})", false},
        {"scene number beyond an int", R"({"sceneNumber":4294967296})", false},
        {"text after the record", R"({"sceneNumber":2} {"sceneNumber":3})", false},
        {"fields of the wrong kind keep their defaults",
         R"({"sceneNumber":2,"navMesh":"x","playerStart":1.5,"activeLists":7,"allTransformData":{}})", true},
        {"an entry without a constant ID is skipped",
         R"({"sceneNumber":2,"allScriptData":[{"data":"a"},{"objectID":1.5,"data":"b"},{"objectID":4,"data":"c"}]})",
         true},
        {"escapes", R"({"sceneNumber":2,"allScriptData":[{"objectID":4,"data":"\u00e9\ud83d\ude00\"\\"}]})",
         true},
    };
    // The readable rows are built to share one result: scene 2, default fields, and at most one
    // object record, with ID 4.
    for (const Case& c : cases) {
        const std::optional<SingleLevelData> data = SingleLevelData::FromText(c.text, "a test");
        ASSERT_EQ(data.has_value(), c.read) << c.what;
        if (!data)
            continue;
        EXPECT_EQ(data->sceneNumber, 2) << c.what;
        EXPECT_EQ(data->navMesh, 0) << c.what;
        EXPECT_EQ(data->playerStart, 0) << c.what;
        EXPECT_EQ(data->activeLists, "") << c.what;
        EXPECT_TRUE(data->allTransformData.empty()) << c.what;
        EXPECT_LE(data->allScriptData.size(), 1u) << c.what;
        for (const ScriptData& script : data->allScriptData)
            EXPECT_EQ(script.objectID, 4) << c.what;
    }
    // Index 8 is the "escapes" row, so a row added ahead of it shifts this number.
    const std::optional<SingleLevelData> escaped = SingleLevelData::FromText(cases[8].text, "a test");
    ASSERT_TRUE(escaped && escaped->allScriptData.size() == 1);
    EXPECT_EQ(escaped->allScriptData[0].data, "\xc3\xa9\xf0\x9f\x98\x80\"\\");
    // Cut short at every byte: never a crash, never a record.
    SingleLevelData full;
    full.sceneNumber = 6;
    full.allScriptData = {{5, R"({"objectID":5,"newName":"Door"})"}};
    const std::string text = full.ToText();
    // Stops one short of the full length, so each piece lacks at least the closing brace.
    for (std::size_t length = 0; length < text.size(); ++length)
        EXPECT_FALSE(SingleLevelData::FromText(text.substr(0, length), "a test").has_value()) << length;
}

TEST(RememberTexts, ArrayTextsEscapeTheirElements) {
    EXPECT_EQ(ArrayToString(std::vector<bool>{true, false}), "True|False");
    EXPECT_EQ(ArrayToString(std::vector<std::string>{"a|b", "c:d"}), "a*PIPE*b|c*COLON*d");
    EXPECT_EQ(StringToStringArray("a*PIPE*b|c*COLON*d"), (std::vector<std::string>{"a|b", "c:d"}));
    // "no" reads as true here; of the three words, just "False" gives false.
    EXPECT_EQ(StringToBoolArray("True|no|False"), (std::vector<bool>{true, true, false}));
    EXPECT_TRUE(StringToIntArray("").empty());
    // An unreadable number is dropped and not replaced by 0, so the elements after it move up: "3"
    // lands at index 1.
    EXPECT_EQ(StringToIntArray("1|x|3"), (std::vector<int>{1, 3}));
    EXPECT_EQ(StringToFloatArray("0.5|2"), (std::vector<float>{0.5f, 2.0f}));
}

}  // namespace
