/*
 * Stores a variable's value, tells the event manager when a setter changes it, and renders it as
 * text in a chosen language. Boolean, Integer and PopUp share one integer field, and the other
 * types have fields of their own. Translations sit in a cache that is filled on first use, and
 * both the text and the label look-ups read from it. Pop-up labels come from the variable's own
 * list or from a shared set held by the variables manager.
 */
#include "tavo/variables/GVar.h"

#include <algorithm>

#include "engine/math/MathUtil.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/variables/SavedText.h"
#include "tavo/variables/VariableNumbers.h"
#include "tavo/variables/VariablesManager.h"
#include "tavo/variables/services/VariableLanguages.h"

namespace Tavo {
namespace {

// Null when there is no variables manager, which callers treat as a set without labels.
const PopUpLabelData* SharedLabelSet(int popUpID) {
    const VariablesManager* manager = KickStarter::variablesManager();
    return manager ? manager->GetPopUpLabelData(popUpID) : nullptr;
}

}  // namespace

GVar::GVar(std::span<const int> idsInUse) {
    // The lowest free ID, whatever the order of the list.
    while (std::find(idsInUse.begin(), idsInUse.end(), id) != idsInUse.end())
        ++id;
    // With the IDs 0, 1 and 3 in use, the new ID is 2 and the label "Variable 3".
    label = "Variable " + std::to_string(id + 1);
}

GVar GVar::CopyOf(const GVar& source) {
    GVar copy = source;
    // Taken from the current values and not from the source's backups, so a restore before the
    // first BackupValue brings back the starting value.
    copy.backupVal = source.val;
    copy.backupFloatVal = source.floatVal;
    return copy;
}

// --- Values ----------------------------------------------------------------------------------------

void GVar::SetIntegerValue(int value) {
    if (type == VariableType::PopUp) {
        const int count = GetNumPopUpValues();
        // With three labels 7 becomes 2 and -1 becomes 0. The case without labels is kept apart
        // because std::clamp needs an upper bound that is not below the lower one.
        value = count > 0 ? std::clamp(value, 0, count - 1) : 0;
    }
    // Compared after the clamp, so a request that ends on the current label is not announced. The
    // store comes before the announcement so that listeners read the new value; the other setters
    // keep this order too.
    const bool changed = val != value;
    val = value;
    if (changed)
        AnnounceChange();
}

void GVar::SetBooleanValue(bool value) {
    const int stored = value ? 1 : 0;
    const bool changed = val != stored;
    val = stored;
    if (changed)
        AnnounceChange();
}

void GVar::SetFloatValue(float value) {
    const bool changed = !Engine::MathUtil::Approximately(floatVal, value);
    // Stored even when the difference is too small to be announced.
    floatVal = value;
    if (changed)
        AnnounceChange();
}

void GVar::SetTextValue(const std::string& value) {
    const bool changed = textVal != value;
    textVal = value;
    if (changed)
        AnnounceChange();
}

void GVar::SetVector3Value(const Engine::Vector3& value) {
    const bool changed = vector3Val != value;
    vector3Val = value;
    if (changed)
        AnnounceChange();
}

void GVar::SetStringValue(const std::string& newValue, int newLineID) {
    SetTextValue(newValue);
    if (newLineID >= 0 && type == VariableType::String) {
        // The ID must be in place before the rebuild, which reads it through TranslationLineID.
        textValLineID = newLineID;
        CreateRuntimeTranslations();
    }
}

void GVar::AnnounceChange() {
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnVariableChange(this);
}

// --- Text forms ------------------------------------------------------------------------------------

std::string GVar::GetValue(int languageNumber) const {
    if (!canTranslate)
        languageNumber = 0;
    switch (type) {
        case VariableType::Boolean:
            return val == 1 ? "True" : "False";
        case VariableType::Integer:
            return std::to_string(val);
        case VariableType::String:
            // Language 0 has no entry in the list, so language 1 reads entry 0. A missing or empty
            // translation falls back to the text as written.
            if (languageNumber > 0) {
                const std::vector<std::string>& translations = GetTranslations();
                const auto index = static_cast<std::size_t>(languageNumber - 1);
                if (index < translations.size() && !translations[index].empty())
                    return translations[index];
            }
            return textVal;
        case VariableType::Float:
            return FormatDisplayFloat(floatVal);
        case VariableType::PopUp:
            return GetPopUpForIndex(val, languageNumber);
        case VariableType::Vector3:
            return "(" + FormatDisplayFloat(vector3Val.x) + ", " + FormatDisplayFloat(vector3Val.y) + ", " +
                   FormatDisplayFloat(vector3Val.z) + ")";
    }
    return {};
}

std::string GVar::GetPopUpForIndex(int index, int languageNumber) const {
    if (index < 0)
        return {};
    if (languageNumber > 0 && canTranslate) {
        const std::vector<std::string>& translations = GetTranslations();
        const auto language = static_cast<std::size_t>(languageNumber - 1);
        if (language < translations.size() && !translations[language].empty()) {
            // One translation holds the whole label list joined by "]", so "Maid]Cook" at index 1
            // gives "Cook". Once a translated list exists, an index beyond it gives an empty
            // string and not the untranslated label.
            const std::vector<std::string_view> labels = SplitSavedText(translations[language], ']');
            const auto position = static_cast<std::size_t>(index);
            return position < labels.size() ? std::string(labels[position]) : std::string();
        }
    }
    // A shared set takes the place of the own labels completely: if it is missing, popUps is not
    // used instead.
    if (popUpID > 0) {
        const PopUpLabelData* set = SharedLabelSet(popUpID);
        return set ? set->GetValue(index) : std::string();
    }
    const auto position = static_cast<std::size_t>(index);
    return position < popUps.size() ? popUps[position] : std::string();
}

int GVar::GetNumPopUpValues() const {
    if (popUpID > 0) {
        const PopUpLabelData* set = SharedLabelSet(popUpID);
        return set ? set->Length() : 0;
    }
    return static_cast<int>(popUps.size());
}

std::string GVar::GetPopUpsString() const {
    std::string joined;
    for (std::size_t i = 0; i < popUps.size(); ++i) {
        if (i > 0)
            joined += ']';
        // The separator is the one GetPopUpForIndex splits translations at, so a label must not
        // contain "]" itself.
        joined += popUps[i];
    }
    return joined;
}

// --- Backups ---------------------------------------------------------------------------------------

void GVar::BackupValue() {
    // Both numbers are copied whatever the type, which covers Boolean, Integer, PopUp and Float.
    backupVal = val;
    backupFloatVal = floatVal;
}

void GVar::RestoreBackupValue() {
    val = backupVal;
    floatVal = backupFloatVal;
}

// --- Translations ----------------------------------------------------------------------------------

bool GVar::HasTranslations() const {
    return (type == VariableType::String || type == VariableType::PopUp) && canTranslate;
}

int GVar::TranslationLineID() const {
    if (type == VariableType::String)
        return textValLineID;
    // The variable's own label list has its own line. With a shared set the line belongs to the
    // set, and counts only if the set can be translated.
    if (popUpID < 1)
        return popUpsLineID;
    const PopUpLabelData* set = SharedLabelSet(popUpID);
    return set && set->CanTranslate() ? set->LineID() : -1;
}

void GVar::CreateRuntimeTranslations() {
    // Reset first, because BuildTranslations leaves the flag alone when the languages service is
    // missing, and the next GetTranslations must then try again.
    translationsBuilt_ = false;
    BuildTranslations();
}

void GVar::BuildTranslations() const {
    runtimeTranslations_.clear();
    if (!HasTranslations()) {
        // An empty cache counts as built here. If type or canTranslate is changed later,
        // CreateRuntimeTranslations has to be called to fill it.
        translationsBuilt_ = true;
        return;
    }
    const auto* languages = KickStarter::runtimeLanguages<IVariableLanguages>();
    if (!languages)
        return;
    // Set before the look-up, so a variable without a line or without translations keeps its empty
    // result and does not ask the service on each use.
    translationsBuilt_ = true;
    const int lineID = TranslationLineID();
    if (lineID < 0)
        return;
    if (std::optional<std::vector<std::string>> translations = languages->GetTranslations(lineID))
        runtimeTranslations_ = std::move(*translations);
}

const std::vector<std::string>& GVar::GetTranslations() const {
    if (!translationsBuilt_)
        BuildTranslations();
    // Refers to the cache itself, so a later rebuild or copy of translations changes what the
    // caller sees.
    return runtimeTranslations_;
}

void GVar::TakeTranslationsFrom(const GVar& source) {
    if (source.HasTranslations()) {
        // Goes through the getter so that a source whose cache is not built yet builds it first.
        runtimeTranslations_ = source.GetTranslations();
    } else {
        runtimeTranslations_.clear();
    }
    // Marked as built even when empty, or the next use would load the translations of this
    // variable's own line over the copied state.
    translationsBuilt_ = true;
}

// --- Translatable text -----------------------------------------------------------------------------

std::string GVar::GetTranslatableString(int index) const {
    (void)index;
    if (type == VariableType::String)
        return textVal;
    // These are the own labels even when popUpID selects a shared set, in step with
    // GetTranslationID, which gives popUpsLineID.
    if (type == VariableType::PopUp)
        return GetPopUpsString();
    return {};
}

int GVar::GetTranslationID(int index) const {
    (void)index;
    return type == VariableType::String ? textValLineID : popUpsLineID;
}

// The backups and the translation cache are run-time state and are not visited.
void GVar::VisitFields(Engine::FieldVisitor& v) {
    v.Field("id", id);
    v.Field("label", label);
    v.Field("type", type);
    v.Field("val", val);
    v.Field("floatVal", floatVal);
    v.Field("textVal", textVal);
    v.Field("popUps", popUps);
    v.Field("vector3Val", vector3Val);
    v.Field("link", link);
    v.Field("pmVar", pmVar);
    v.Field("updateLinkOnStart", updateLinkOnStart);
    v.Field("canTranslate", canTranslate);
    v.Field("popUpID", popUpID);
    v.Field("textValLineID", textValLineID);
    v.Field("popUpsLineID", popUpsLineID);
}

}  // namespace Tavo
