/*
 * Holds the translations of the game's text at run time and answers lookups by line ID and
 * language index. OnInitPersistentEngine copies the language list from the speech settings, builds
 * speechLinesDictionary from the catalogue and then applies the configured CSV imports, in that
 * order. Index 0 is the original text and index n reads translationText[n - 1], so a line keeps
 * one translation fewer than there are languages; LoadAssetBundle and CreateLanguage uphold this.
 * The chosen text and voice languages live in Options, not here, and the record of spoken lines
 * reaches save games through the registered share.
 */
#include "tavo/localisation/RuntimeLanguages.h"

#include <algorithm>
#include <fstream>

#include "engine/scene/ContentStore.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/MainData.h"
#include "tavo/kernel/Resources.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/localisation/LanguagesSaveShare.h"
#include "tavo/localisation/TranslationGrid.h"
#include "tavo/save/Options.h"
#include "tavo/save/SaveSystem.h"

namespace Tavo {

namespace {

const SpeechManager* LanguagesSpeechSettings() {
    return KickStarter::speechManager();
}

bool LanguagesTypeIsTranslatable(const SpeechManager& settings, Tavo_TextType type) {
    // The types are flags in one mask, so a type counts as translatable when its bit is set.
    return (settings.translatableTextTypes & TextTypeFlag(type)) != 0;
}

}  // namespace

void TranslationImport::VisitFields(Engine::FieldVisitor& v) {
    v.Field("file", file);
    v.Field("languageName", languageName);
    v.Field("newTextColumn", newTextColumn);
    v.Field("ignoreEmptyCells", ignoreEmptyCells);
    v.Field("isRTL", isRTL);
}

// The share keeps a reference to this object, so it must not be used once this object is gone;
// OnDestroy takes it off the save system.
RuntimeLanguages::RuntimeLanguages() : saveShare_(std::make_unique<LanguagesSaveShare>(*this)) {}

RuntimeLanguages::~RuntimeLanguages() = default;

// The dictionary is cleared first because LoadAssetBundle may otherwise keep a filled one, and the
// languages must be transferred before it because their number sets the length of each translation
// list. Imports come last, as a rebuild would discard them.
void RuntimeLanguages::OnInitPersistentEngine() {
    TransferFromManager();
    speechLinesDictionary.clear();
    LoadAssetBundle(GetVoiceLanguage());
    for (const TranslationImport& entry : importOnStart)
        ImportRuntimeTranslation(entry.file, entry.languageName, entry.newTextColumn, entry.ignoreEmptyCells,
                                 entry.isRTL);
    // Set here too, since without a successful import nothing else passes the count on.
    if (auto* options = KickStarter::options<Options>())
        options->languageCount = static_cast<int>(languages.size());
    // The shareRegistered_ flag keeps a repeated initialisation from registering the share twice.
    if (auto* saveSystem = KickStarter::saveSystem<SaveSystem>(); saveSystem && !shareRegistered_) {
        saveSystem->RegisterShare(*saveShare_, SaveShareOrder::Languages);
        shareRegistered_ = true;
    }
}

void RuntimeLanguages::OnDestroy() {
    if (shareRegistered_) {
        if (auto* saveSystem = KickStarter::saveSystem<SaveSystem>())
            saveSystem->UnregisterShare(*saveShare_);
        shareRegistered_ = false;
    }
}

// Without speech settings the current lists stay as they are. Otherwise there is at least one
// language afterwards, and one right-to-left flag for each: missing flags become false and surplus
// ones are cut.
void RuntimeLanguages::TransferFromManager() {
    const SpeechManager* settings = LanguagesSpeechSettings();
    if (!settings)
        return;
    languages = settings->languages;
    languageIsRightToLeft = settings->languageIsRightToLeft;
    if (languages.empty())
        languages.push_back("Original");
    languageIsRightToLeft.resize(languages.size(), false);
}

void RuntimeLanguages::LoadAssetBundle(int language) {
    (void)language;
    const SpeechManager* settings = LanguagesSpeechSettings();
    if (!settings)
        return;
    // Unless files are referenced directly, a filled dictionary is kept, and with it any imported
    // translations. It has to be cleared beforehand to force a rebuild.
    if (settings->referenceSpeechFiles != ReferenceSpeechFiles::ByDirectReference &&
        !speechLinesDictionary.empty())
        return;
    speechLinesDictionary.clear();
    // Every line carries one translation per further language, so imports and lookups never meet
    // lists of different lengths; a translation the catalogue lacks reads as the original text.
    const std::size_t translations = languages.empty() ? 0 : languages.size() - 1;
    for (const SpeechLine& line : settings->lines) {
        if (!LanguagesTypeIsTranslatable(*settings, line.textType))
            continue;
        SpeechLine copy = line;
        // With three languages a line needs two translations: "Hello" with only {"Bonjour"}
        // becomes {"Bonjour", "Hello"}, and a third entry would be cut.
        if (copy.translationText.size() > translations)
            copy.translationText.resize(translations);
        while (copy.translationText.size() < translations)
            copy.translationText.push_back(copy.text);
        speechLinesDictionary[line.lineID] = std::move(copy);
    }
}

// --- Lookups -----------------------------------------------------------------------------------------------

std::string RuntimeLanguages::GetTranslation(const std::string& originalText, int lineID,
                                             int language) const {
    // Language 0 and empty texts need no lookup, so they return before the checks that log.
    if (language == 0 || originalText.empty())
        return originalText;
    if (lineID == -1 || language < 1) {
        TavoDebug::Log("Cannot find translation for '" + originalText +
                           "' because the text has not been added to the Speech Manager.",
                       this);
        return originalText;
    }
    const auto found = speechLinesDictionary.find(lineID);
    if (found != speechLinesDictionary.end()) {
        const std::vector<std::string>& translations = found->second.translationText;
        // Language 2 reads element 1. An index past the end gives an empty string, not the
        // original; GetDisplayText turns that back into the written text.
        if (static_cast<std::size_t>(language - 1) < translations.size())
            return translations[static_cast<std::size_t>(language - 1)];
        TavoDebug::LogWarning("A translation is being requested that does not exist!", this);
        return {};
    }
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings || settings->showDebugLogs != ShowDebugLogs::Never) {
        // A line that the settings know but LoadAssetBundle left out for its text type gives no
        // warning.
        const SpeechManager* speech = LanguagesSpeechSettings();
        // Menus ask every frame: each missing line is reported once.
        if ((!speech || !speech->GetLine(lineID)) && reportedMissingLines_.insert(lineID).second)
            TavoDebug::LogWarning("Cannot find translation for '" + originalText +
                                      "' because it's Line ID (" + std::to_string(lineID) +
                                      ") was not found in the Speech Manager.",
                                  this);
    }
    return originalText;
}

std::string RuntimeLanguages::GetTranslation(const std::string& originalText, int lineID, int language,
                                             Tavo_TextType textType) const {
    const SpeechManager* settings = LanguagesSpeechSettings();
    // Untranslatable types return here without a log entry, since LoadAssetBundle keeps their
    // lines out of the dictionary on purpose.
    if (settings && !LanguagesTypeIsTranslatable(*settings, textType))
        return originalText;
    return GetTranslation(originalText, lineID, language);
}

std::string RuntimeLanguages::GetCurrentLanguageText(int lineID) const {
    const int language = GetTextLanguage();
    // The caller passes no original text, so an unknown line gives an empty string, where
    // GetTranslation would give back its argument.
    if (language < 0 || lineID < 0)
        return {};
    const auto found = speechLinesDictionary.find(lineID);
    if (found == speechLinesDictionary.end()) {
        TavoDebug::LogWarning("Cannot find translation for line ID " + std::to_string(lineID) +
                                  " because it was not found in the Speech Manager.",
                              this);
        return {};
    }
    if (language == 0)
        return found->second.text;
    const std::vector<std::string>& translations = found->second.translationText;
    if (static_cast<std::size_t>(language - 1) < translations.size())
        return translations[static_cast<std::size_t>(language - 1)];
    TavoDebug::LogWarning("A translation is being requested that does not exist!", this);
    return {};
}

std::optional<std::vector<std::string>> RuntimeLanguages::GetTranslations(int lineID) const {
    if (lineID == -1)
        return std::nullopt;
    const auto found = speechLinesDictionary.find(lineID);
    // nullopt means the line is unknown; a known line in a game with one language gives an empty
    // list instead.
    if (found == speechLinesDictionary.end())
        return std::nullopt;
    return found->second.translationText;
}

void RuntimeLanguages::UpdateRuntimeTranslation(int lineID, int languageIndex,
                                                const std::string& translationText) {
    if (languageIndex < 1) {
        TavoDebug::LogWarning("The language index must be greater than zero.", this);
        return;
    }
    // Only an existing slot is overwritten and none is added, so the lists keep their common
    // length. An ID that is not in the dictionary, or an index beyond the list, is ignored without
    // a message.
    const auto found = speechLinesDictionary.find(lineID);
    if (found == speechLinesDictionary.end())
        return;
    std::vector<std::string>& translations = found->second.translationText;
    if (static_cast<std::size_t>(languageIndex - 1) < translations.size())
        translations[static_cast<std::size_t>(languageIndex - 1)] = translationText;
}

// --- Importing ---------------------------------------------------------------------------------------------

bool RuntimeLanguages::ImportRuntimeTranslation(const std::string& resourceName,
                                                const std::string& languageName, int newTextColumn,
                                                bool ignoreEmptyCells, bool isRTL) {
    Engine::ContentStore* store = ResourceStore();
    const std::vector<Engine::ResourceFile> files =
        store ? store->Files(resourceName) : std::vector<Engine::ResourceFile>{};
    if (files.empty()) {
        TavoDebug::LogWarning(
            "Cannot import translation file '" + resourceName + "': there is no such resource.", this);
        return false;
    }
    // Only the first file under that resource name is used.
    const Engine::ResourceFile& file = files.front();
    std::ifstream in(file.path, std::ios::binary);
    if (!in) {
        TavoDebug::LogWarning(
            "Cannot import translation file '" + file.path.string() + "': it cannot be read.", this);
        return false;
    }
    std::string text;
    // Room for one byte more than allowed shows up an oversized file without reading all of it. A
    // shorter file leaves the stream in a failed state, but gcount still tells how much was read.
    text.resize(CSVReader::maxFileBytes + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > CSVReader::maxFileBytes) {
        TavoDebug::LogWarning("Cannot import translation file '" + file.path.string() +
                                  "': it is larger than " + std::to_string(CSVReader::maxFileBytes) +
                                  " bytes.",
                              this);
        return false;
    }
    return ImportTranslationText(file.path.string(), text, languageName, newTextColumn, ignoreEmptyCells,
                                 isRTL);
}

bool RuntimeLanguages::ImportTranslationText(const std::string& sourceName, const std::string& text,
                                             const std::string& languageName, int newTextColumn,
                                             bool ignoreEmptyCells, bool isRTL) {
    // The checks up to newTextColumn come before CreateLanguage, so an import that they reject
    // leaves the language list untouched.
    if (text.empty())
        return false;
    if (text.size() > CSVReader::maxFileBytes) {
        TavoDebug::LogWarning("Cannot import translation file '" + sourceName + "': it is larger than " +
                                  std::to_string(CSVReader::maxFileBytes) + " bytes.",
                              this);
        return false;
    }
    if (newTextColumn < 1) {
        TavoDebug::LogError("Error importing language from " + sourceName +
                                " - newTextColumn must be greater than zero, as the first column is reserved "
                                "for ID numbers.",
                            this);
        return false;
    }
    const auto known = std::find(languages.begin(), languages.end(), languageName);
    if (known == languages.end()) {
        // The new language is the last one, so its index is size - 1, taken after CreateLanguage
        // has grown the list. The iterator known must not be used after this call, as push_back
        // can invalidate it.
        CreateLanguage(languageName, isRTL);
        ProcessTranslationFile(static_cast<int>(languages.size()) - 1, sourceName, text, newTextColumn,
                               ignoreEmptyCells);
        TavoDebug::Log("Created new language " + languageName, this);
    } else {
        const auto index = static_cast<std::size_t>(known - languages.begin());
        // There may be fewer flags than languages, so the list is filled up before the flag at
        // index is written.
        languageIsRightToLeft.resize(languages.size(), false);
        languageIsRightToLeft[index] = isRTL;
        ProcessTranslationFile(static_cast<int>(index), sourceName, text, newTextColumn, ignoreEmptyCells);
        TavoDebug::Log("Updated language " + languageName, this);
    }
    if (auto* options = KickStarter::options<Options>())
        options->languageCount = static_cast<int>(languages.size());
    return true;
}

void RuntimeLanguages::CreateLanguage(const std::string& name, bool isRTL) {
    languages.push_back(name);
    // The language list has already grown, hence the - 1: going from two languages to three, the
    // flags are brought to two and the new one becomes the third. The original text then fills the
    // new translation slot of each line, so lines that the file does not cover read as written.
    languageIsRightToLeft.resize(languages.size() - 1, false);
    languageIsRightToLeft.push_back(isRTL);
    for (auto& [id, line] : speechLinesDictionary)
        line.translationText.push_back(line.text);
}

void RuntimeLanguages::ProcessTranslationFile(int i, const std::string& sourceName,
                                              const std::string& csvText, int column, bool ignoreEmptyCells) {
    const std::vector<std::vector<std::string>> grid = CSVReader::SplitCsvGrid(csvText);
    // Column 2 needs three cells, because column 0 holds the line ID.
    const auto needed = static_cast<std::size_t>(column) + 1;
    if (CSVReader::ColumnCount(grid) < needed) {
        TavoDebug::LogWarning(
            "Cannot import translation file, as it does not have enough columns - searching for column "
            "index " +
                std::to_string(column) + " (file: " + sourceName + ")",
            this);
        return;
    }
    // Row 0 is skipped as the heading row, and row numbers in the messages count from it, so #1 is
    // the first data row. A row that cannot be used is passed over and the rest still go in.
    for (std::size_t row = 1; row < grid.size(); ++row) {
        const std::vector<std::string>& cells = grid[row];
        if (cells.empty() || cells[0].empty())
            continue;
        const std::optional<int> id = CSVReader::ParseID(cells[0]);
        if (!id) {
            TavoDebug::LogWarning("Error importing translation (ID:" + cells[0] + ") on row #" +
                                      std::to_string(row) + ". (file: " + sourceName + ")",
                                  this);
            continue;
        }
        // Rows can differ in length, so the length is checked again before the cell is read.
        if (cells.size() < needed) {
            TavoDebug::LogWarning("Error importing translation (ID:" + cells[0] + ") on row #" +
                                      std::to_string(row) + ": the row has " + std::to_string(cells.size()) +
                                      " fields, column " + std::to_string(column) +
                                      " is missing. (file: " + sourceName + ")",
                                  this);
            continue;
        }
        const std::string& cell = cells[static_cast<std::size_t>(column)];
        if (ignoreEmptyCells && cell.empty())
            continue;
        UpdateRuntimeTranslation(*id, i, AddLineBreaks(cell));
    }
}

std::string RuntimeLanguages::AddLineBreaks(std::string text) {
    static constexpr std::string_view tag = "[break]";
    // In "a[break]b" the tag at 1 becomes a newline and the search goes on at 2, just past it.
    for (std::size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + 1))
        text.replace(at, tag.size(), "\n");
    return text;
}

bool RuntimeLanguages::LanguageReadsRightToLeft(int languageIndex) {
    // Guarantees the element 0 that the last line falls back on for an index out of range.
    if (languageIsRightToLeft.empty())
        languageIsRightToLeft.push_back(false);
    if (languageIndex >= 0 && static_cast<std::size_t>(languageIndex) < languageIsRightToLeft.size())
        return languageIsRightToLeft[static_cast<std::size_t>(languageIndex)];
    return languageIsRightToLeft[0];
}

bool RuntimeLanguages::LanguageReadsRightToLeft(const std::string& languageName) {
    const auto found = std::find(languages.begin(), languages.end(), languageName);
    // An empty or unknown name is answered with the flag of language 0.
    if (languageName.empty() || found == languages.end())
        return LanguageReadsRightToLeft(0);
    return LanguageReadsRightToLeft(static_cast<int>(found - languages.begin()));
}

// --- ITextLanguages ----------------------------------------------------------------------------------------

int RuntimeLanguages::GetTextLanguage() const {
    const auto* options = KickStarter::options<Options>();
    return options ? options->GetLanguage() : 0;
}

int RuntimeLanguages::GetVoiceLanguage() const {
    const auto* options = KickStarter::options<Options>();
    return options ? options->GetVoiceLanguage() : 0;
}

std::string RuntimeLanguages::GetDisplayText(const std::string& text, int lineID, Tavo_TextType type) const {
    const int language = GetTextLanguage();
    // Covers a game without options too, since GetTextLanguage then gives 0.
    if (language <= 0 || lineID < 0 || text.empty())
        return text;
    std::string translated = GetTranslation(text, lineID, language, type);
    // A line with no text in the chosen language shows as written rather than vanishing.
    return translated.empty() ? text : translated;
}

std::string RuntimeLanguages::GetVoiceResourceName(const std::string& originalName) const {
    const SpeechManager* settings = LanguagesSpeechSettings();
    // Without settings, or when Speech is not a translatable type, the result is empty rather than
    // originalName.
    if (!settings || !LanguagesTypeIsTranslatable(*settings, Tavo_TextType::Speech))
        return {};
    const int voice = GetVoiceLanguage();
    // Voice 0 is the original language, and an index outside the list has no language name to
    // insert.
    if (voice < 1 || !settings->translateAudio || static_cast<std::size_t>(voice) >= languages.size())
        return originalName;
    // "Speech/Detective12" in language "English" is "Speech/English/Detective12".
    const std::size_t slash = originalName.find('/');
    // A name without a folder gets the language in front: "Detective12" becomes
    // "English/Detective12". Otherwise substr(slash) supplies the slash that follows the language.
    const std::string translated = slash == std::string::npos
                                       ? languages[static_cast<std::size_t>(voice)] + "/" + originalName
                                       : originalName.substr(0, slash + 1) +
                                             languages[static_cast<std::size_t>(voice)] +
                                             originalName.substr(slash);
    Engine::ContentStore* store = ResourceStore();
    // Without a store nothing can be checked, so the translated name is returned as it is.
    if (!store || store->Exists(translated))
        return translated;
    if (settings->fallbackAudio && store->Exists(originalName))
        return originalName;
    TavoDebug::LogWarning("Audio file '" + translated + "' was not found in the resources.", this);
    return {};
}

void RuntimeLanguages::SetTextLanguage(int language) {
    // An index outside the list is refused here, before it reaches Options; 0 to languages.size()
    // - 1 is accepted.
    if (language < 0 || static_cast<std::size_t>(language) >= languages.size()) {
        TavoDebug::LogWarning(
            "Could not set language to index: " + std::to_string(language) + " - does this language exist?",
            this);
        return;
    }
    if (auto* options = KickStarter::options<Options>())
        options->SetLanguage(language);
}

bool RuntimeLanguages::MarkLineAsSpoken(int lineID) {
    return spokenOnceSpeechLineIDs.MarkLineAsSpoken(lineID, LanguagesSpeechSettings());
}

// --- Saving ------------------------------------------------------------------------------------------------

void RuntimeLanguages::SaveMainData(MainData& mainData) const {
    // LoadMainData reads the same text back; LanguagesSaveShare calls both.
    mainData.spokenLinesData = spokenOnceSpeechLineIDs.SaveText();
}

void RuntimeLanguages::LoadMainData(const MainData& mainData) {
    spokenOnceSpeechLineIDs.LoadText(mainData.spokenLinesData);
}

void RuntimeLanguages::VisitFields(Engine::FieldVisitor& v) {
    Component::VisitFields(v);
    // The languages and lines are not visited, as OnInitPersistentEngine rebuilds them from the
    // speech settings.
    v.Field("importOnStart", importOnStart);
}

}  // namespace Tavo
