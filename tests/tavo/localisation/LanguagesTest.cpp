// Runtime languages: the translation file format, lookups by line ID, importing translation files
// (good and broken), the option language reaching speech lines and menu labels, and the saved
// speak-once lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/ScopedLogCapture.h"
#include "tavo/characters/Char.h"
#include "tavo/conversations/Conversation.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/MainData.h"
#include "tavo/kernel/services/InteractionServices.h"
#include "tavo/localisation/RuntimeLanguages.h"
#include "tavo/localisation/TranslationGrid.h"
#include "tavo/menus/Menu.h"
#include "tavo/menus/MenuElement.h"
#include "tavo/menus/PlayerMenus.h"
#include "tavo/save/Options.h"
#include "tavo/speech/Dialog.h"
#include "tavo/speech/Speech.h"
#include "tests/tavo/support/FrameworkFixture.h"

namespace TavoTest {
namespace {

using Tavo::CSVReader;
using Tavo::RuntimeLanguages;

// LF, CR LF and a lone CR each end one row, and a comma stays inside its field because only the
// pipe separates. A break at the very end of the text opens no further row, but an empty line
// between two rows is kept as a row with one empty field. A pipe at the end of a line leaves an
// empty last field, and the UTF-8 byte order mark never reaches the first cell.
TEST(TranslationGridTest, RowsSplitAtEveryLineBreakKindAndFieldsAtPipes) {
    struct GridCase {
        std::string text;
        std::vector<std::vector<std::string>> rows;
    };
    const GridCase cases[] = {
        {"ID|Text\n1|a, b", {{"ID", "Text"}, {"1", "a, b"}}},
        {"ID|Text\r\n1|x\r2|y\n", {{"ID", "Text"}, {"1", "x"}, {"2", "y"}}},
        {"\xEF\xBB\xBFID|T\n3|", {{"ID", "T"}, {"3", ""}}},
        {"ID\n\n4|z", {{"ID"}, {""}, {"4", "z"}}},
        {"", {}},
    };
    for (const GridCase& c : cases)
        EXPECT_EQ(CSVReader::SplitCsvGrid(c.text), c.rows) << c.text;
    // The rows differ in width, two fields and then three. The result is 3, so the count is not
    // simply taken from the header row.
    EXPECT_EQ(CSVReader::ColumnCount(CSVReader::SplitCsvGrid("a|b\nc|d|e")), 3u);
}

TEST(TranslationGridTest, AnIdIsAnIntegerOnlyWhenTheWholeCellIs) {
    EXPECT_EQ(CSVReader::ParseID("12"), 12);
    EXPECT_EQ(CSVReader::ParseID(" 7 "), 7);
    // A bad cell yields no value rather than the part that could be read: "12x" is not 12, and
    // "1.5" is not 1. 99999999999 is beyond a 32-bit int and is refused instead of wrapping round.
    for (const char* bad : {"x12", "12x", "1 2", "", "  ", "99999999999", "1.5"})
        EXPECT_FALSE(CSVReader::ParseID(bad).has_value()) << bad;
}

// Each test gets the localisation game with its Start scene open and two frames run, plus pointers
// to the language service and the options. Language 0 is the original text and language 1 is
// English. Tests that add a language find it at index 2.
class LanguagesTest : public FrameworkFixture {
protected:
    void SetUp() override {
        // A failed ASSERT here ends SetUp and GoogleTest skips the test body, so the tests can use
        // both pointers without checking them.
        ASSERT_TRUE(OpenContent("localisation/game"));
        ASSERT_TRUE(OpenScene("Start"));
        RunFrames(2);
        languages = Tavo::KickStarter::runtimeLanguages<RuntimeLanguages>();
        options = Tavo::KickStarter::options<Tavo::Options>();
        ASSERT_NE(languages, nullptr);
        ASSERT_NE(options, nullptr);
    }
    void TearDown() override {
        // TearDown also runs after a SetUp that stopped early, when options may still be null.
        // Setting language 0 again undoes what a test chose; the voice language is not covered.
        if (options)
            options->SetLanguage(0);
    }
    RuntimeLanguages* languages = nullptr;
    Tavo::Options* options = nullptr;
};

TEST_F(LanguagesTest, LookupsFollowTheLanguageAndReportWhatIsMissing) {
    ASSERT_EQ(languages->Languages(), (std::vector<std::string>{"Japanese", "English"}));
    EXPECT_EQ(options->languageCount, 2);
    // A line without a translation of its own reads as its original text in English.
    EXPECT_EQ(languages->GetTranslation("訳のない台詞。", 12, 1), "訳のない台詞。");
    {
        // This inner capture counts only the lookups in the original language. Those return the
        // text they were given without a warning, even for the line ID -1.
        Engine::ScopedLogCapture log;
        EXPECT_EQ(languages->GetTranslation("時計が止まっている。", 10, 0), "時計が止まっている。");
        EXPECT_EQ(languages->GetTranslation("時計", -1, 0), "時計");
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
    }
    EXPECT_EQ(languages->GetTranslation("時計が止まっている。", 10, 1), "The clock has stopped.");
    Engine::ScopedLogCapture log;
    // With two languages only the indices 0 and 1 exist. An index past the end gives an empty
    // string, unlike an unknown line ID, which gives back the original text.
    EXPECT_EQ(languages->GetTranslation("時計が止まっている。", 10, 3), "");
    EXPECT_TRUE(log.Contains("A translation is being requested that does not exist!"));
    // A line ID of -1 means the text has no entry to look up, so it comes back as written in
    // English too.
    EXPECT_EQ(languages->GetTranslation("手紙", -1, 1), "手紙");
    EXPECT_EQ(languages->GetTranslation("無い", 77, 1), "無い");
    EXPECT_TRUE(log.Contains("because it's Line ID (77) was not found in the Speech Manager."));
    const int warnings = log.Count(Engine::LogLevel::Warning);
    EXPECT_EQ(languages->GetTranslation("無い", 77, 1), "無い");  // reported once, not every frame
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), warnings);
    // Index 0 is the original text, which an update may not overwrite, so the call only logs its
    // complaint.
    languages->UpdateRuntimeTranslation(10, 0, "ignored");
    EXPECT_TRUE(log.Contains("The language index must be greater than zero."));
}

TEST_F(LanguagesTest, ImportingANewLanguageFillsEveryLineThenTheRowsOfTheFile) {
    // A name not yet in the list is appended, so French becomes index 2 after Japanese and
    // English. The file's column 1 holds its texts, column 0 being the line IDs.
    ASSERT_TRUE(languages->ImportRuntimeTranslation("Languages/French", "French", 1, true, false));
    ASSERT_EQ(languages->Languages().size(), 3u);
    EXPECT_EQ(languages->GetTranslation("時計が止まっている。", 10, 2), "L'horloge s'est arrêtée.");
    EXPECT_EQ(languages->GetTranslation("探偵", 20, 2), "Détective\nprivé");
    // Lines the file does not name keep their original text in the new language.
    EXPECT_EQ(languages->GetTranslation("再開", 21, 2), "再開");
    // Every line has as many translations as there are further languages.
    for (const auto& [id, line] : languages->speechLinesDictionary)
        EXPECT_EQ(line.translationText.size(), 2u) << id;

    // A second column of the same file updates a known language; its empty cell is left alone.
    ASSERT_TRUE(languages->ImportRuntimeTranslation("Languages/French", "English", 2, true, true));
    // English is already known, so it keeps index 1 and its texts are replaced. The German
    // sentence from column 2 makes it plain which column was read.
    EXPECT_EQ(languages->GetTranslation("時計が止まっている。", 10, 1), "Die Uhr steht.");
    EXPECT_EQ(languages->GetTranslation("探偵", 20, 1), "Detective");
    // The last argument of the import sets the reading direction: true here, false when French was
    // imported.
    EXPECT_TRUE(languages->LanguageReadsRightToLeft("English"));
    EXPECT_FALSE(languages->LanguageReadsRightToLeft("Klingon"));  // language 0's flag
    // Index 9 is outside the list of languages and reads as left to right instead of failing.
    EXPECT_FALSE(languages->LanguageReadsRightToLeft(9));
}

TEST_F(LanguagesTest, BrokenRowsAreReportedWithTheFileAndRowAndSkipped) {
    Engine::ScopedLogCapture log;
    // Bad rows do not make the import fail. It returns true and reports each of them in the log.
    ASSERT_TRUE(languages->ImportRuntimeTranslation("Languages/Broken", "English", 1, true, false));
    EXPECT_TRUE(log.Contains("Error importing translation (ID:x12) on row #1."));
    EXPECT_TRUE(log.Contains("Broken.txt"));
    // Columns count from 0, so a row with one field has its ID but nothing in column 1.
    EXPECT_TRUE(log.Contains("(ID:10) on row #2: the row has 1 fields, column 1 is missing."));
    // The good rows still land; the bad ones change nothing.
    EXPECT_EQ(languages->GetTranslation("一度だけ言う。", 11, 1), "Only once, in another tongue.");
    EXPECT_EQ(languages->GetTranslation("時計が止まっている。", 10, 1), "The clock has stopped.");

    struct BadImport {
        std::string text;
        int column;
        const char* message;
    };
    // Column 0 would be the ID column itself, column 3 lies beyond the two columns 0 and 1, and
    // the last text is one byte over the size limit.
    const BadImport cases[] = {
        {"ID|Text\n10|x", 0, "newTextColumn must be greater than zero"},
        {"ID|Text\n10|x", 3, "does not have enough columns - searching for column index 3"},
        {std::string(CSVReader::maxFileBytes + 1, 'a'), 1, "is larger than"},
    };
    for (const BadImport& c : cases) {
        // A fresh capture for each case keeps a message logged by one case from satisfying the
        // check of the next.
        Engine::ScopedLogCapture caseLog;
        // The text is handed over directly, so no resource called memo.txt is needed; the name
        // serves to identify the source in the messages.
        languages->ImportTranslationText("memo.txt", c.text, "English", c.column, true, false);
        EXPECT_TRUE(caseLog.Contains(c.message)) << c.message;
        EXPECT_TRUE(caseLog.Contains("memo.txt")) << c.message;
    }
    EXPECT_EQ(languages->GetTranslation("時計が止まっている。", 10, 1), "The clock has stopped.");
    // A resource that cannot be found returns false, whereas a file with broken rows still returns
    // true.
    EXPECT_FALSE(languages->ImportRuntimeTranslation("Languages/Missing", "English", 1, true, false));
    EXPECT_TRUE(log.Contains("Languages/Missing"));
}

TEST_F(LanguagesTest, SwitchingTheLanguageChangesSubtitlesAndMenuLabels) {
    auto* dialog = Tavo::KickStarter::dialog<Tavo::Dialog>();
    ASSERT_NE(dialog, nullptr);
    Engine::SceneObject* detective = Engine::World::Instance().FindObject("Detective");
    ASSERT_NE(detective, nullptr);
    Tavo::MenuElement* caption = Tavo::PlayerMenus::GetElementWithName("Hud", "Caption");
    Tavo::MenuElement* resume = Tavo::PlayerMenus::GetElementWithName("Hud", "Resume");
    Tavo::MenuElement* cycle = Tavo::PlayerMenus::GetElementWithName("Hud", "Language");
    ASSERT_TRUE(caption && resume && cycle);

    // The line is started by its ID alone; its text comes from the speech lines in the current
    // option language.
    Tavo::Speech* japanese = dialog->StartDialog(detective, 10, false, true);
    ASSERT_NE(japanese, nullptr);
    EXPECT_EQ(japanese->log.fullText, "時計が止まっている。");
    EXPECT_EQ(resume->GetLabel(0, 0), "再開");
    RunFrames(1);
    EXPECT_EQ(caption->GetLabel(0, 0), "探偵");
    EXPECT_EQ(cycle->GetLabel(0, 0), "言語 : Japanese");

    // The language cycle sets the option language.
    cycle->ProcessClick(*dynamic_cast<Tavo::Menu*>(Tavo::KickStarter::playerMenus()->GetMenuWithName("Hud")),
                        0, Tavo::MouseState::SingleClick);
    // One click moves the cycle from its first value, language 0, to the next.
    EXPECT_EQ(options->GetLanguage(), 1);
    // The line is started again and the new speech is the one checked, as it is created after the
    // switch.
    Tavo::Speech* english = dialog->StartDialog(detective, 10, false, true);
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(english->log.fullText, "The clock has stopped.");
    EXPECT_EQ(resume->GetLabel(0, 0), "Resume");
    RunFrames(1);
    EXPECT_EQ(caption->GetLabel(0, 0), "Detective");
    // Only the value after the colon differs from before; the cycle's own caption reads the same
    // in both languages.
    EXPECT_EQ(cycle->GetLabel(0, 0), "言語 : English");
}

TEST_F(LanguagesTest, DialogueOptionsSpeakerNamesAndTranslatedTokensFollowTheLanguage) {
    Engine::SceneObject* holder = Engine::World::Instance().CreateObject("Questions");
    auto* conversation = holder->AddComponent<Tavo::Conversation>();
    conversation->options.emplace_back(1, "犯行時刻は？", true);
    // The line ID ties the option to its translations. The second option is left without one, so
    // its label must stay the same after the switch.
    conversation->options.back().lineID = 40;
    conversation->options.emplace_back(2, "もう十分だ", true);  // no line ID: as written
    Engine::SceneObject* speakerObject = Engine::World::Instance().CreateObject("Inspector");
    auto* inspector = speakerObject->AddComponent<Tavo::Char>();
    inspector->SetName("探偵", 41);
    auto* dialog = Tavo::KickStarter::dialog<Tavo::Dialog>();
    ASSERT_NE(dialog, nullptr);

    EXPECT_EQ(conversation->GetOptionName(0), "犯行時刻は？");
    // This overload takes the text together with a line ID. The text still contains its raw token,
    // as the conversion of the original is left to the caller.
    Tavo::Speech* japanese = dialog->StartDialog(speakerObject, "[var:0]を探す。", true, 42);
    ASSERT_NE(japanese, nullptr);
    EXPECT_EQ(japanese->SpeakerName(), "探偵");

    options->SetLanguage(1);
    // The translation's own tokens are converted, as the original's are by the speech Action.
    EXPECT_EQ(conversation->GetOptionName(0), "When did it happen? (Find the <b>key</b>)");
    // Without a line ID there is nothing to look up, so the Japanese label is shown in English as
    // well.
    EXPECT_EQ(conversation->GetOptionName(1), "もう十分だ");
    Tavo::Speech* english = dialog->StartDialog(speakerObject, "[var:0]を探す。", true, 42);
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(english->SpeakerName(), "The detective");
    EXPECT_EQ(english->FullText(), "Time to Find the <b>key</b>.");
}

TEST_F(LanguagesTest, SpeechAudioFollowsTheVoiceLanguageAndFallsBackToTheOriginal) {
    auto* settings = Tavo::KickStarter::speechManager();
    ASSERT_NE(settings, nullptr);
    // The name is used here only as a resource that exists and has no counterpart in an English
    // folder.
    EXPECT_EQ(languages->GetVoiceResourceName("Languages/French"), "Languages/French");  // voice language 0
    // The voice language is an option of its own. The tests of subtitles and labels set only the
    // text language.
    options->SetVoiceLanguage(1);
    EXPECT_EQ(languages->GetVoiceResourceName("Languages/French"),
              "Languages/French");  // audio not translated
    settings->translateAudio = true;
    // No English recording: the original one plays.
    EXPECT_EQ(languages->GetVoiceResourceName("Languages/French"), "Languages/French");
    // With the fallback off, a recording that is not there gives an empty name and a log entry.
    // The name searched for has the language inserted before its last part: Languages/French
    // becomes Languages/English/French.
    settings->fallbackAudio = false;
    {
        Engine::ScopedLogCapture log;
        EXPECT_EQ(languages->GetVoiceResourceName("Languages/French"), "");
        EXPECT_TRUE(log.Contains("Audio file 'Languages/English/French' was not found in the resources."));
    }
    // A recording of the voice language is found under its language's folder.
    EXPECT_EQ(languages->GetVoiceResourceName("Speech/Detective10"), "Speech/English/Detective10");
    // TearDown resets only the text language, so the test puts back the two manager settings and
    // the voice language itself.
    settings->translateAudio = false;
    settings->fallbackAudio = true;
    options->SetVoiceLanguage(0);
}

TEST_F(LanguagesTest, SpeakOnceLinesAreRefusedTheSecondTimeAndSurviveTheSaveText) {
    // A line without an ID cannot be remembered, so it may always be spoken.
    EXPECT_TRUE(languages->MarkLineAsSpoken(-1));
    EXPECT_TRUE(languages->MarkLineAsSpoken(11));
    EXPECT_FALSE(languages->MarkLineAsSpoken(11));
    EXPECT_TRUE(languages->MarkLineAsSpoken(10));  // not speak-once: never remembered
    EXPECT_TRUE(languages->MarkLineAsSpoken(10));

    Tavo::MainData saved;
    languages->SaveMainData(saved);
    EXPECT_EQ(saved.spokenLinesData, "11");
    // The saved text is a list of IDs joined by colons. Reading it skips "x", which is no number,
    // and -3, which is negative, and so keeps 12 and 41.
    saved.spokenLinesData = "12:x:-3:41";
    languages->LoadMainData(saved);
    EXPECT_EQ(languages->spokenOnceSpeechLineIDs.IDs(), (std::vector<int>{12, 41}));
    EXPECT_TRUE(languages->MarkLineAsSpoken(11));  // the loaded memory replaced the old one
    saved.spokenLinesData.clear();
    languages->LoadMainData(saved);
    EXPECT_TRUE(languages->spokenOnceSpeechLineIDs.IDs().empty());

    // The scene's speech goes through the same memory.
    auto* dialog = Tavo::KickStarter::dialog<Tavo::Dialog>();
    ASSERT_NE(dialog, nullptr);
    Engine::SceneObject* detective = Engine::World::Instance().FindObject("Detective");
    EXPECT_NE(dialog->StartDialog(detective, 11, false, true), nullptr);
    // A refused line starts no speech, and StartDialog reports that with a null pointer. Callers
    // must check for it.
    EXPECT_EQ(dialog->StartDialog(detective, 11, false, true), nullptr);
    EXPECT_EQ(languages->spokenOnceSpeechLineIDs.IDs(), (std::vector<int>{11}));
}

}  // namespace
}  // namespace TavoTest
