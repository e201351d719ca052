/*
 * Owns the live globals, the custom tokens and the speech log, and moves them between the
 * variables manager, the options and the saved game. At start-up the definitions are copied first,
 * the options values are laid over them, and the links are then read or written. Later bulk
 * changes follow one pattern: write values into the existing objects, then upload them. Saving
 * runs the other way, downloading links before the text is built.
 */
#include "tavo/variables/RuntimeVariables.h"

#include <algorithm>

#include "engine/serial/NumberText.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/MainData.h"
#include "tavo/variables/SavedText.h"
#include "tavo/variables/VariableLists.h"
#include "tavo/variables/VariablesData.h"
#include "tavo/variables/VariablesManager.h"
#include "tavo/variables/services/VariableOptions.h"

namespace Tavo {

// --- Start-up --------------------------------------------------------------------------------------

void RuntimeVariables::OnInitPersistentEngine() {
    // The order matters: copying the definitions later would wipe out the options values, and
    // linking earlier would upload defaults over the saved ones.
    TransferFromManager();
    AssignOptionsLinkedVariabes();
    LinkAllValues();
}

void RuntimeVariables::TransferFromManager() {
    const VariablesManager* manager = KickStarter::variablesManager();
    if (!manager)
        return;
    // Writing into the existing objects keeps every GVar* handed out valid across a restart.
    if (globalVars_.size() == manager->vars.size()) {
        for (std::size_t i = 0; i < globalVars_.size(); ++i)
            globalVars_[i] = GVar::CopyOf(manager->vars[i]);
    } else {
        globalVars_.clear();
        // Reserving up front means the list is filled without reallocating.
        globalVars_.reserve(manager->vars.size());
        for (const GVar& definition : manager->vars)
            globalVars_.push_back(GVar::CopyOf(definition));
    }
    // Runs after either branch, since both have just replaced the variables' contents with fresh
    // copies.
    for (GVar& variable : globalVars_)
        variable.CreateRuntimeTranslations();
    WarnAboutDuplicateIDs(globalVars_, manager);
}

void RuntimeVariables::AssignOptionsLinkedVariabes() {
    const auto* options = KickStarter::options<IVariableOptions>();
    if (!options)
        return;
    const std::string linkedVariables = options->GetLinkedVariables();
    if (linkedVariables.empty())
        return;
    ClearSpeechLog();
    // The last argument limits the assignment to options-linked globals, so the others keep the
    // definitions just copied in.
    AssignVariablesData(linkedVariables, globalVars_, true);
    // Uploads only once every value is in place. One options upload saves the whole linked set, so
    // uploading during the assignment would store defaults for the variables not yet reached.
    UploadAll();
}

void RuntimeVariables::LinkAllValues() {
    for (GVar& variable : globalVars_) {
        if (variable.link != VarLink::OptionsData && variable.link != VarLink::CustomScript)
            continue;
        // For an options link the download does nothing, because AssignOptionsLinkedVariabes has
        // already brought those values in. For custom code it raises the download event.
        if (variable.updateLinkOnStart) {
            variable.Download(VariableLocation::Global);
        } else {
            variable.Upload(VariableLocation::Global);
        }
    }
}

void RuntimeVariables::UploadAll() {
    for (GVar& variable : globalVars_)
        variable.Upload(VariableLocation::Global);
}

// --- Presets ---------------------------------------------------------------------------------------

void RuntimeVariables::AssignFromPreset(const VarPreset& varPreset, bool ignoreOptionLinked) {
    for (GVar& variable : globalVars_) {
        // The test sits outside the entry loop, so a skipped global is neither changed nor
        // uploaded.
        if (ignoreOptionLinked && variable.link == VarLink::OptionsData)
            continue;
        for (const PresetValue& value : varPreset.presetValues) {
            if (value.id != variable.id)
                continue;
            variable.SetIntegerValue(value.val);
            variable.SetFloatValue(value.floatVal);
            variable.SetTextValue(value.textVal);
            variable.SetVector3Value(value.vector3Val);
            // Uploads once per matching entry, after all four values are set, so the link never
            // sees a half-applied entry.
            variable.Upload(VariableLocation::Global);
        }
    }
}

void RuntimeVariables::AssignFromPreset(int varPresetID, bool ignoreOptionLinked) {
    if (const VarPreset* preset = GetPreset(varPresetID))
        AssignFromPreset(*preset, ignoreOptionLinked);
}

const VarPreset* RuntimeVariables::GetPreset(int varPresetID) const {
    const VariablesManager* manager = KickStarter::variablesManager();
    return manager ? manager->GetPreset(varPresetID) : nullptr;
}

// --- Custom tokens ---------------------------------------------------------------------------------

void RuntimeVariables::SetCustomToken(int id, const std::string& replacementText) {
    // At most one token is erased, which is enough as long as tokens are added through this
    // method, since it keeps IDs unique.
    const auto existing = std::find_if(customTokens_.begin(), customTokens_.end(),
                                       [id](const CustomToken& token) { return token.ID == id; });
    if (existing != customTokens_.end())
        customTokens_.erase(existing);
    // The replacement goes to the end, which changes the conversion order: with tokens 1, 2 and 3,
    // setting 1 again gives 2, 3, 1.
    customTokens_.emplace_back(id, replacementText);
}

std::string RuntimeVariables::ConvertCustomTokens(const std::string& text) const {
    // Text without a token marker is returned before any key is built or searched for.
    if (text.find("[token:") == std::string::npos)
        return text;
    std::string result = text;
    // Each token works on the result of the ones before it. If token 1's text is "[token:2]" and
    // token 2 comes later in the list, that text is expanded too; in the opposite order it stays
    // as it is.
    for (const CustomToken& token : customTokens_) {
        const std::string key = "[token:" + Engine::FormatInt(token.ID) + "]";
        for (std::size_t found = result.find(key); found != std::string::npos;
             found = result.find(key, found)) {
            result.replace(found, key.size(), token.replacementText);
            // Continues after the inserted text. Without this step, a token whose text contains
            // its own key would be replaced forever.
            found += token.replacementText.size();
        }
    }
    return result;
}

std::string RuntimeVariables::GetCustomTokensAsString() const {
    std::string data;
    for (const CustomToken& token : customTokens_) {
        if (!data.empty())
            data += '|';
        // The text is escaped because '|' and ':' separate the records and fields. Tokens 1 and 2
        // with the texts Ann and Rome give "1:Ann|2:Rome".
        data += Engine::FormatInt(token.ID) + ":" + token.GetSafeReplacementText();
    }
    return data;
}

void RuntimeVariables::AssignCustomTokensFromString(const std::string& tokenData) {
    if (tokenData.empty())
        return;
    customTokens_.clear();
    // Records are handled one by one, so a bad one is skipped with a warning and the rest still
    // load.
    for (std::string_view record : SplitSavedText(tokenData, '|')) {
        const std::vector<std::string_view> fields = SplitSavedText(record, ':');
        if (fields.size() < 2) {
            WarnSkippedPiece("custom token data", record, tokenData, "it has no text after an ID and ':'");
            continue;
        }
        const std::optional<int> id = Engine::ParseInt(fields[0]);
        if (!id) {
            WarnSkippedPiece("custom token data", record, tokenData, "its ID is not a number");
            continue;
        }
        CustomToken token;
        token.ID = *id;
        // The field is only a view into the saved text, so it is copied into a string before the
        // escaping is undone.
        token.SetSafeReplacementText(std::string(fields[1]));
        customTokens_.push_back(std::move(token));
    }
}

// --- Saving ----------------------------------------------------------------------------------------

void RuntimeVariables::AssignVariables(const std::string& runtimeVariablesData, bool fromOptions) {
    // Logged lines belong to the session being replaced, so they go before the loaded values
    // arrive.
    ClearSpeechLog();
    AssignVariablesData(runtimeVariablesData, globalVars_, fromOptions);
    UploadAll();
}

void RuntimeVariables::SaveMainData(MainData& mainData) {
    // Custom code may hold newer values than the globals do, so they are fetched before the text
    // is built.
    for (GVar& variable : globalVars_)
        variable.Download(VariableLocation::Global);
    // The false leaves out the options-linked globals, which are stored with the options instead;
    // loading a save therefore does not bring back old settings.
    mainData.runtimeVariablesData = CreateVariablesData(globalVars_, false, VariableLocation::Global);
    mainData.customTokenData = GetCustomTokensAsString();
}

void RuntimeVariables::LoadMainData(const MainData& mainData) {
    AssignVariables(mainData.runtimeVariablesData, false);
    AssignCustomTokensFromString(mainData.customTokenData);
}

// --- Speech log ------------------------------------------------------------------------------------

void RuntimeVariables::AddToSpeechLog(const SpeechLog& line) {
    // A negative ID marks a line without an identity, so such lines are kept even when repeated. A
    // repeated line with ID 5 moves to the end instead of appearing twice.
    if (line.lineID >= 0) {
        const auto earlier =
            std::find_if(speechLines_.begin(), speechLines_.end(),
                         [&line](const SpeechLog& logged) { return logged.lineID == line.lineID; });
        if (earlier != speechLines_.end())
            speechLines_.erase(earlier);
    }
    speechLines_.push_back(line);
}

// Only the token keys are visited. The globals, tokens and log are runtime state, and the first
// two are saved through SaveMainData.
void RuntimeVariables::VisitFields(Engine::FieldVisitor& v) {
    Engine::Component::VisitFields(v);
    v.Field("textEventTokenKeys", textEventTokenKeys);
}

}  // namespace Tavo
