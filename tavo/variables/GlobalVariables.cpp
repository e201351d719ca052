/*
 * Reads and writes the live globals held by RuntimeVariables, looking each one up by ID or label
 * on every call. Typed getters go through Found, which can download the linked value before it is
 * read, and typed setters go through SetAndUpload, which uploads after the write. Nothing is
 * cached here, so a lookup always sees the current list. The bulk calls walk that same list in
 * order.
 */
#include "tavo/variables/GlobalVariables.h"

#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/variables/RuntimeVariables.h"
#include "tavo/variables/VariableLists.h"

namespace Tavo {
namespace {

// The variable, refreshed when asked; nullptr with the warning when it is missing.
GVar* Found(int id, bool synchronise) {
    // The refresh happens inside the lookup, so the caller reads the value as it stands after any
    // download.
    GVar* variable = GlobalVariables::GetVariable(id, synchronise);
    if (!variable)
        TavoDebug::LogWarning("Variable with ID=" + std::to_string(id) + " not found!");
    return variable;
}

// Shared body of the typed setters: find the variable, let the callable write it, then upload. The
// callable runs before this returns, which is why the string and vector setters can capture their
// argument by reference.
template <class Set>
void SetAndUpload(int id, bool synchronise, Set set) {
    // Looks up without a refresh, since a download just before the write would fetch a value that
    // is about to be replaced.
    if (GVar* variable = Found(id, false)) {
        set(*variable);
        // The upload must follow the write, or the link would receive the old value.
        if (synchronise)
            variable->Upload(VariableLocation::Global);
    }
}

}  // namespace

std::span<GVar> GlobalVariables::GetAllVars() {
    RuntimeVariables* runtime = KickStarter::runtimeVariables();
    // An empty span lets the loops and lookups below run without a null check of their own.
    return runtime ? runtime->GetGlobalVars() : std::span<GVar>();
}

// Both lookups return a pointer into the live list, so a change made through it changes the global
// itself. Such a change reaches the link only when the caller also calls Upload.
GVar* GlobalVariables::GetVariable(int _id, bool synchronise) {
    GVar* variable = FindVariable(GetAllVars(), _id);
    if (variable && synchronise)
        variable->Download(VariableLocation::Global);
    return variable;
}

GVar* GlobalVariables::GetVariable(std::string_view _name, bool synchronise) {
    GVar* variable = FindVariable(GetAllVars(), _name);
    if (variable && synchronise)
        variable->Download(VariableLocation::Global);
    return variable;
}

int GlobalVariables::GetIntegerValue(int _id, bool synchronise) {
    const GVar* variable = Found(_id, synchronise);
    return variable ? variable->IntegerValue() : 0;
}

bool GlobalVariables::GetBooleanValue(int _id, bool synchronise) {
    const GVar* variable = Found(_id, synchronise);
    // The null test comes first, so a missing variable gives false without being dereferenced.
    return variable && variable->BooleanValue();
}

float GlobalVariables::GetFloatValue(int _id, bool synchronise) {
    const GVar* variable = Found(_id, synchronise);
    return variable ? variable->FloatValue() : 0.0f;
}

Engine::Vector3 GlobalVariables::GetVector3Value(int _id, bool synchronise) {
    const GVar* variable = Found(_id, synchronise);
    return variable ? variable->Vector3Value() : Engine::Vector3::Zero();
}

std::string GlobalVariables::GetStringValue(int _id, bool synchronise, int languageNumber) {
    const GVar* variable = Found(_id, synchronise);
    return variable ? variable->GetValue(languageNumber) : std::string();
}

std::string GlobalVariables::GetPopupValue(int _id, bool synchronise, int languageNumber) {
    const GVar* variable = Found(_id, synchronise);
    // The integer value doubles as the index of the chosen label.
    return variable ? variable->GetPopUpForIndex(variable->val, languageNumber) : std::string();
}

void GlobalVariables::SetIntegerValue(int _id, int _value, bool synchronise) {
    SetAndUpload(_id, synchronise, [_value](GVar& variable) { variable.SetIntegerValue(_value); });
}

void GlobalVariables::SetBooleanValue(int _id, bool _value, bool synchronise) {
    SetAndUpload(_id, synchronise, [_value](GVar& variable) { variable.SetBooleanValue(_value); });
}

void GlobalVariables::SetStringValue(int _id, const std::string& _value, bool synchronise) {
    SetAndUpload(_id, synchronise, [&_value](GVar& variable) { variable.SetTextValue(_value); });
}

void GlobalVariables::SetFloatValue(int _id, float _value, bool synchronise) {
    SetAndUpload(_id, synchronise, [_value](GVar& variable) { variable.SetFloatValue(_value); });
}

void GlobalVariables::SetVector3Value(int _id, const Engine::Vector3& _value, bool synchronise) {
    SetAndUpload(_id, synchronise, [&_value](GVar& variable) { variable.SetVector3Value(_value); });
}

void GlobalVariables::SetPopupValue(int _id, int _value, bool synchronise) {
    // A pop-up stores its choice as an integer, so this does the same as SetIntegerValue.
    SetAndUpload(_id, synchronise, [_value](GVar& variable) { variable.SetIntegerValue(_value); });
}

void GlobalVariables::BackupAll() {
    for (GVar& variable : GetAllVars())
        variable.BackupValue();
}

// Each options-linked global saves the full linked set, so three such globals cause three saves of
// the same set.
void GlobalVariables::UploadAll() {
    for (GVar& variable : GetAllVars())
        variable.Upload(VariableLocation::Global);
}

// Has an effect only on custom-script globals. GVar::Upload calls this before it saves the options
// set.
void GlobalVariables::DownloadAll() {
    for (GVar& variable : GetAllVars())
        variable.Download(VariableLocation::Global);
}

}  // namespace Tavo
