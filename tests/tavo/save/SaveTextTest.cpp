// The save text, file names, keys and the new-ID rule as exact strings, and the record formats.

#include <gtest/gtest.h>

#include <cmath>

#include "tavo/save/SaveData.h"
#include "tavo/save/SaveSystem.h"
#include "tavo/save/SaveText.h"
#include "tavo/save/file/SaveLocation.h"
#include "tavo/save/format/FileFormatHandler.h"
#include "tavo/save/options/OptionsData.h"

namespace {

using namespace Tavo;

TEST(SaveTextTest, ExactStrings) {
    SaveLocation plain;
    plain.prefix = "Game";
    plain.extension = ".savj";
    SaveLocation profiles = plain;
    profiles.useProfiles = true;
    profiles.activeProfileID = 1;

    // A profile argument of -1 means the active profile, here 1, while 4 overrides it; with
    // profiles off the name has no profile part. In merged text "||" divides the main half from
    // the scene half, so a "||" inside either half is written as a token. An empty scene half
    // still leaves the divider at the end.
    struct Case {
        std::string got;
        std::string expected;
    } cases[] = {
        {plain.GetSaveFilename(3, -1), "Game_3.savj"},
        {profiles.GetSaveFilename(3, -1), "Game_3_1.savj"},
        {profiles.GetSaveFilename(3, 4), "Game_3_4.savj"},
        {plain.GetSaveFilename(3, -1, kScreenshotExtension), "Game_3.jpg"},
        {"Tavo_" + OptionsKeyName("My Game") + "_0", "Tavo_My_Game_0"},
        {OptionsKeyName(""), "Profile"},
        {MergeData("Json{\"a\":\"x||y\"}", "s||t"), "Json{\"a\":\"x*DOUBLEPIPE*y\"}||s*DOUBLEPIPE*t"},
        {MergeData("Json{}", ""), "Json{}||"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected);

    // Splitting must undo the merge exactly, turning the tokens back into "||" only after the
    // divider has been found.
    const std::optional<SaveTextHalves> halves =
        SplitSaveText("Json{\"a\":\"x*DOUBLEPIPE*y\"}||s*DOUBLEPIPE*t");
    ASSERT_TRUE(halves);
    EXPECT_EQ(halves->mainText, "Json{\"a\":\"x||y\"}");
    EXPECT_EQ(halves->sceneText, "s||t");
    // An empty scene half is valid and differs from a missing divider, which gives no result at
    // all.
    const std::optional<SaveTextHalves> emptyScene = SplitSaveText("Json{}||");
    ASSERT_TRUE(emptyScene);
    EXPECT_EQ(emptyScene->sceneText, "");
    EXPECT_FALSE(SplitSaveText("Json{}"));
}

TEST(SaveTextTest, NewSaveIDRule) {
    // Builds the list in the order given, so a case can present IDs unsorted. Only ID 0 gets the
    // flag set to true.
    const auto ids = [](std::initializer_list<int> list) {
        std::vector<SaveFile> files;
        for (int id : list)
            files.emplace_back(id, 0, "", "", id == 0, nullptr, "", 0);
        return files;
    };
    // The expected ID is the lowest free one counting from 1: 1, 2, 4 leaves 3, and 0, 1, 2 also
    // gives 3. ID 0 is not handed out, even for an empty list.
    EXPECT_EQ(SaveSystem::ChooseNewSaveID(ids({1, 2, 4})), 3);
    EXPECT_EQ(SaveSystem::ChooseNewSaveID(ids({0, 1, 2})), 3);
    EXPECT_EQ(SaveSystem::ChooseNewSaveID(ids({})), 1);
    // A list ordered by time must not give an ID that is already taken.
    EXPECT_EQ(SaveSystem::ChooseNewSaveID(ids({1, 3, 2})), 4);
    EXPECT_EQ(SaveSystem::ChooseNewSaveID(ids({0})), 1);
}

// The values are chosen to be awkward: separators inside strings, an empty string, a negative
// number and an enum. 0.5 and -3.25 are exact in binary floating point, so rounding cannot blur a
// comparison.
SaveData SampleSaveData() {
    SaveData data;
    data.mainData.currentPlayerID = 2;
    data.mainData.timeScale = 0.5f;
    data.mainData.runtimeVariablesData = "3:7|4:a*PIPE*b";
    data.mainData.selectedInventoryID = 6;
    data.mainData.persistentScriptData = {{11, "x||y"}, {12, ""}};
    PlayerData& player = data.playerData.emplace_back();
    player.playerID = 2;
    player.currentScene = 1;
    player.currentSceneName = "Second";
    player.playerLocX = -3.25f;
    player.inventoryData = "7:1:#";
    player.tempTeleportPlayerStartMethod = TeleportPlayerStartMethod::EnteredHere;
    data.contentVersion = "Game 1";
    return data;
}

// The record is taken by value so that the visitor has a modifiable object even when the caller
// passes a temporary. The same VisitFields serves reading and writing, which keeps the two in
// step.
std::string WriteSaveDataWith(const IFileFormatHandler& format, SaveData data) {
    return format.Serialize([&data](Engine::FieldVisitor& v) { data.VisitFields(v); });
}

TEST(SaveTextTest, JsonAndBinaryGiveBackTheRecord) {
    for (const IFileFormatHandler* format : {&JsonFormatHandler(), &BinaryFormatHandler()}) {
        const std::string text = WriteSaveDataWith(*format, SampleSaveData());
        SaveData read;
        std::string error;
        ASSERT_TRUE(format->Deserialize(
            text, [&read](Engine::FieldVisitor& v) { read.VisitFields(v); }, error))
            << format->GetSaveMethod() << ": " << error;
        // Writing the record again and comparing the texts covers every visited field without an
        // equality operator. A field that VisitFields left out would be missing from both texts,
        // so the checks below look at two values directly.
        EXPECT_EQ(WriteSaveDataWith(*format, read), text) << format->GetSaveMethod();
        EXPECT_EQ(read.playerData.at(0).currentSceneName, "Second");
        EXPECT_EQ(read.mainData.persistentScriptData.at(0).data, "x||y");
    }
    const std::string json = WriteSaveDataWith(JsonFormatHandler(), SampleSaveData());
    EXPECT_TRUE(json.starts_with("{\"mainData\":{\"currentPlayerID\":2,\"timeScale\":0.5,")) << json;
}

TEST(SaveTextTest, FormatIsChosenByTheLeadingMethodOnly) {
    // The addresses are compared, so each accessor has to return the same handler object on every
    // call. XML is accepted with its method label or with a bare XML declaration, but JSON without
    // its label gets no handler.
    EXPECT_EQ(HandlerForText("Json{}"), &JsonFormatHandler());
    EXPECT_EQ(HandlerForText("BinaryVFNCAQ=="), &BinaryFormatHandler());
    EXPECT_EQ(HandlerForText("XML<SaveData/>"), &XmlFormatHandler());
    EXPECT_EQ(HandlerForText("<?xml version=\"1.0\"?><SaveData/>"), &XmlFormatHandler());
    // A label that mentions XML does not make a JSON save an XML one.
    EXPECT_EQ(HandlerForText("Json{\"label\":\"<?xml version\"}"), &JsonFormatHandler());
    EXPECT_EQ(HandlerForText("{\"mainData\":{}}"), nullptr);
}

TEST(SaveTextTest, XmlIsRead) {
    // The text holds just some of the fields, and the enum is spelled by name rather than as a
    // number.
    const std::string text =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><SaveData><mainData><currentPlayerID>4</currentPlayerID>"
        "<timeScale>0.25</timeScale><runtimeVariablesData>3:9</runtimeVariablesData><persistentScriptData>"
        "<ScriptData><objectID>5</objectID><data>d</data></ScriptData></persistentScriptData></mainData>"
        "<playerData><PlayerData><playerID>4</playerID><currentScene>1</currentScene>"
        "<tempTeleportPlayerStartMethod>BasedOnPrevious</tempTeleportPlayerStartMethod></PlayerData></"
        "playerData>"
        "</SaveData>";
    SaveData read;
    std::string error;
    ASSERT_TRUE(XmlFormatHandler().Deserialize(
        text, [&read](Engine::FieldVisitor& v) { read.VisitFields(v); }, error))
        << error << error;
    EXPECT_EQ(read.mainData.currentPlayerID, 4);
    EXPECT_FLOAT_EQ(read.mainData.timeScale, 0.25f);
    EXPECT_EQ(read.mainData.runtimeVariablesData, "3:9");
    ASSERT_EQ(read.mainData.persistentScriptData.size(), 1u);
    EXPECT_EQ(read.mainData.persistentScriptData[0].objectID, 5);
    ASSERT_EQ(read.playerData.size(), 1u);
    EXPECT_EQ(read.playerData[0].currentScene, 1);
    // previousScene is not in the text, so it must come out as -1 and not as 0, which could be
    // taken for a scene index.
    EXPECT_EQ(read.playerData[0].previousScene, -1);
    EXPECT_FALSE(XmlFormatHandler().CanWrite());
}

// Every truncation of a binary record, and flipped counts, are refused without a crash.
TEST(SaveTextTest, BrokenBinaryRecordsAreRefused) {
    const std::string text = WriteSaveDataWith(BinaryFormatHandler(), SampleSaveData());
    // Base64 packs three bytes into four characters, so steps of four cut between whole groups and
    // leave the record reader to notice the missing data. The first cut is the empty text. Adding
    // 4 to cut, rather than taking it from the unsigned size, avoids wrapping round on a short
    // text.
    for (std::size_t cut = 0; cut + 4 < text.size(); cut += 4) {
        SaveData read;
        std::string error;
        EXPECT_FALSE(BinaryFormatHandler().Deserialize(
            text.substr(0, cut), [&read](Engine::FieldVisitor& v) { read.VisitFields(v); }, error))
            << cut;
        EXPECT_FALSE(error.empty());
    }
    SaveData read;
    std::string error;
    // "VFNC" + "/////" decodes to a wrong header followed by huge counts.
    EXPECT_FALSE(BinaryFormatHandler().Deserialize(
        "VFNCAf////8=", [&read](Engine::FieldVisitor& v) { read.VisitFields(v); }, error));
    // This text differs from the one above in a single character, and here the message must
    // mention the version.
    EXPECT_FALSE(BinaryFormatHandler().Deserialize(
        "VFNCAv////8=", [&read](Engine::FieldVisitor& v) { read.VisitFields(v); }, error));
    EXPECT_NE(error.find("version"), std::string::npos) << error;
}

// Out-of-range languages fall back to 0 instead of the nearest end: with a limit of 3, both -2 and
// 5 become 0. Volumes do go to the nearest end, so 3 becomes 1 and -1 becomes 0. NaN compares
// false with everything and would slip through plain range checks, so it has to become 0.9. The
// save ID 50 is reset to -1, and the default label counts from one, so profile 4 reads "Profile
// 5".
TEST(SaveTextTest, OptionsAreClamped) {
    OptionsData data;
    data.language = -2;
    data.voiceLanguage = 5;
    data.sfxVolume = NAN;
    data.musicVolume = 3.0f;
    data.speechVolume = -1.0f;
    data.lastSaveID = 50;
    data.Clamp(3);
    EXPECT_EQ(data.language, 0);
    EXPECT_EQ(data.voiceLanguage, 0);
    EXPECT_FLOAT_EQ(data.sfxVolume, 0.9f);
    EXPECT_FLOAT_EQ(data.musicVolume, 1.0f);
    EXPECT_FLOAT_EQ(data.speechVolume, 0.0f);
    EXPECT_EQ(data.lastSaveID, -1);
    EXPECT_EQ(OptionsData(4).label, "Profile 5");
}

}  // namespace
