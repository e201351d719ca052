#pragma once
// RuntimeVariables: the live global variables, the custom text tokens and the log of spoken lines; a
// game-wide service on the persistent engine object, found with KickStarter::runtimeVariables().
//
// Storage: the globals are copied from the variables manager at start-up of the persistent engine.
// Loading a save, importing data and reading the options-linked values write into the existing GVar
// objects, and a restart copies the definitions into them again, so a GVar* from GetGlobalVars() stays
// valid while this component lives (unless a new variables manager with another number of variables
// is switched in and the game restarted, which rebuilds the list).
//
// Content may set `textEventTokenKeys`: the keys K of tokens "[K:value]" that listeners of
// OnRequestTextTokenReplacement replace.

#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "tavo/kernel/services/PersistentService.h"
#include "tavo/variables/CustomToken.h"
#include "tavo/variables/GVar.h"
#include "tavo/variables/SpeechLog.h"
#include "tavo/variables/VarPreset.h"

namespace Tavo {

struct MainData;

class RuntimeVariables final : public Engine::Component, public IPersistentService {
public:
    std::vector<std::string> textEventTokenKeys;

    // The live global variables.
    std::span<GVar> GetGlobalVars() { return globalVars_; }
    std::span<const GVar> GetGlobalVars() const { return globalVars_; }

    // --- Start-up ------------------------------------------------------------------------------------
    // TransferFromManager, then AssignOptionsLinkedVariabes, then LinkAllValues.
    void OnInitPersistentEngine() override;
    // The globals become copies of the manager's definitions (with their translations built); nothing
    // happens without a variables manager.
    void TransferFromManager();
    // When the active profile's options hold linked values: the speech log is cleared, those values
    // are assigned to the options-linked globals, and every global is uploaded.
    void AssignOptionsLinkedVariabes();
    // Every global linked to the options or to custom code reads its link (updateLinkOnStart) or
    // writes it.
    void LinkAllValues();

    // --- Presets -------------------------------------------------------------------------------------
    // Every global with an entry in the preset takes the entry's integer, float, text and vector
    // values, in that order, and is uploaded; options-linked globals are left alone when
    // ignoreOptionLinked is on.
    void AssignFromPreset(const VarPreset& varPreset, bool ignoreOptionLinked);
    // The same with the variables manager's preset of that ID; nothing when there is none.
    void AssignFromPreset(int varPresetID, bool ignoreOptionLinked);
    // The variables manager's preset of that ID; nullptr when none.
    const VarPreset* GetPreset(int varPresetID) const;

    // --- Custom tokens -------------------------------------------------------------------------------
    // Replaces the token with that ID (the new one goes to the end of the list).
    void SetCustomToken(int id, const std::string& replacementText);
    void ClearCustomTokens() { customTokens_.clear(); }
    const std::vector<CustomToken>& GetCustomTokens() const { return customTokens_; }
    // Every "[token:" + ID + "]" replaced by its token's text, token by token in list order.
    std::string ConvertCustomTokens(const std::string& text) const;
    // ID + ":" + escaped text per token, joined by "|".
    std::string GetCustomTokensAsString() const;
    // For a non-empty text: the tokens are replaced by the saved ones. A record without ":" or with an
    // ID that is not a number is skipped with a warning.
    void AssignCustomTokensFromString(const std::string& tokenData);

    // --- Saving --------------------------------------------------------------------------------------
    // The speech log is cleared, the saved values are written into the globals (only the
    // options-linked ones when fromOptions) and every global is uploaded.
    void AssignVariables(const std::string& runtimeVariablesData, bool fromOptions);
    // Every global reads its link, then runtimeVariablesData (the globals not linked to the options)
    // and customTokenData are written.
    void SaveMainData(MainData& mainData);
    // AssignVariables(runtimeVariablesData, false) and AssignCustomTokensFromString(customTokenData).
    void LoadMainData(const MainData& mainData);

    // --- Speech log ----------------------------------------------------------------------------------
    // A copy of the log, oldest first.
    std::vector<SpeechLog> GetSpeechLog() const { return speechLines_; }
    void ClearSpeechLog() { speechLines_.clear(); }
    // Appends the line; a line with an ID of 0 or more first removes the earlier entry of that ID.
    void AddToSpeechLog(const SpeechLog& line);

    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    void UploadAll();

    std::vector<GVar> globalVars_;
    std::vector<CustomToken> customTokens_;
    std::vector<SpeechLog> speechLines_;
};

}  // namespace Tavo
