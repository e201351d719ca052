#pragma once
// RuntimeLanguages: the languages and translations at run time, a game-wide service on the
// persistent engine object (KickStarter::runtimeLanguages()).
//
// It copies the speech settings' language list and the catalogue lines of translatable types,
// answers what a text reads in a language (language 0 is the text as written, and no lookup is
// made for it), finds the speech audio of a line for the voice language, remembers the speak-once
// lines already spoken (saved with the game) and imports translation files (TranslationGrid.h).
//
// Data field: "importOnStart" (list of TranslationImport): translation files imported when the
// persistent engine starts, in order, so a game can keep its translations as files.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "tavo/kernel/services/LanguageServices.h"
#include "tavo/kernel/services/PersistentService.h"
#include "tavo/speech/SpeechManager.h"
#include "tavo/speech/SpokenLinesOwner.h"
#include "tavo/speech/SpokenOnceLines.h"
#include "tavo/variables/services/VariableLanguages.h"

namespace Tavo {

struct MainData;
class ISaveShare;

// One translation file to import: its resource name ("Languages/English"), the language it fills
// (made when unknown), the text column (1 or more), and whether empty cells leave lines alone.
struct TranslationImport {
    std::string file;
    std::string languageName;
    int newTextColumn = 1;
    bool ignoreEmptyCells = true;
    bool isRTL = false;

    void VisitFields(Engine::FieldVisitor& visitor);
};

class RuntimeLanguages final : public Engine::Component,
                               public IPersistentService,
                               public IVariableLanguages,
                               public ITextLanguages,
                               public ISpokenLinesOwner {
public:
    RuntimeLanguages();
    ~RuntimeLanguages() override;

    // Data.
    std::vector<TranslationImport> importOnStart;

    // Runtime state.
    std::map<int, SpeechLine> speechLinesDictionary;
    std::vector<std::string> languages;
    std::vector<bool> languageIsRightToLeft;
    SpokenOnceLines spokenOnceSpeechLineIDs;

    const std::vector<std::string>& Languages() const { return languages; }

    // Language lists from the speech settings, the catalogue, the save share, the start imports.
    void OnInitPersistentEngine() override;
    void TransferFromManager();
    // Builds the catalogue copy (always rebuilt with direct references, otherwise once).
    void LoadAssetBundle(int language);

    // --- Lookups ---------------------------------------------------------------------------------
    std::string GetTranslation(const std::string& originalText, int lineID, int language) const;
    // As above, but a text type that is not translatable reads as written.
    std::string GetTranslation(const std::string& originalText, int lineID, int language,
                               Tavo_TextType textType) const;
    std::string GetCurrentLanguageText(int lineID) const override;
    std::optional<std::vector<std::string>> GetTranslations(int lineID) const override;
    void UpdateRuntimeTranslation(int lineID, int languageIndex, const std::string& translationText);

    // --- Importing -------------------------------------------------------------------------------
    // Imports the resource file named `resourceName`; false (with a message naming the file) when
    // it is missing, too large, or cannot be used.
    bool ImportRuntimeTranslation(const std::string& resourceName, const std::string& languageName,
                                  int newTextColumn, bool ignoreEmptyCells, bool isRTL);
    // The same for a text already read; `sourceName` names it in messages.
    bool ImportTranslationText(const std::string& sourceName, const std::string& text,
                               const std::string& languageName, int newTextColumn, bool ignoreEmptyCells,
                               bool isRTL);
    // Appends a language: every catalogue line gets one more translation, its original text.
    void CreateLanguage(const std::string& name, bool isRTL);
    // Puts column `column` of every row but the header into translation `i` of its line. Rows with
    // an ID cell that is not a whole integer, or with too few cells, are skipped with a warning
    // naming `sourceName` and the row.
    void ProcessTranslationFile(int i, const std::string& sourceName, const std::string& csvText, int column,
                                bool ignoreEmptyCells);
    // Every "[break]" becomes a line break.
    static std::string AddLineBreaks(std::string text);

    bool LanguageReadsRightToLeft(int languageIndex);
    bool LanguageReadsRightToLeft(const std::string& languageName);

    // --- ITextLanguages --------------------------------------------------------------------------
    std::string GetDisplayText(const std::string& text, int lineID, Tavo_TextType type) const override;
    int GetTextLanguage() const override;
    std::string GetVoiceResourceName(const std::string& originalName) const override;
    // True when the line may be spoken now; a speak-once line is refused the second time.
    bool MarkLineAsSpoken(int lineID);
    SpokenOnceLines& SpokenLines() override { return spokenOnceSpeechLineIDs; }
    std::vector<std::string> GetLanguageNames() const override { return languages; }
    void SetTextLanguage(int language) override;

    // --- Saving ----------------------------------------------------------------------------------
    // spokenLinesData: the spoken speak-once IDs joined by ":" (pieces that are not line IDs are
    // left out when loading).
    void SaveMainData(MainData& mainData) const;
    void LoadMainData(const MainData& mainData);

    void OnDestroy() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    int GetVoiceLanguage() const;
    std::unique_ptr<ISaveShare> saveShare_;
    bool shareRegistered_ = false;
    mutable std::set<int> reportedMissingLines_;
};

}  // namespace Tavo
