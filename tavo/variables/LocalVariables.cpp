/*
 * Holds one scene's variables and gives static access to them by ID or label. Each static getter
 * and setter calls GetVariable, which picks the component through Resolve and searches its list,
 * so the null handling sits in one place. Writes go straight into the stored objects with no link
 * traffic, unlike the global counterparts. Presets are applied by matching their entries to
 * variables by ID.
 */
#include "tavo/variables/LocalVariables.h"

#include "tavo/kernel/KickStarter.h"
#include "tavo/variables/VariableLists.h"

namespace Tavo {
namespace {

// An explicit component wins, and the current scene's is the fallback. The result can still be
// null when the scene has none, so callers check it.
LocalVariables* Resolve(LocalVariables* localVariables) {
    return localVariables ? localVariables : KickStarter::localVariables();
}

}  // namespace

void LocalVariables::OnInitGameEngine() {
    for (GVar& variable : localVars)
        variable.CreateRuntimeTranslations();
    // The component is passed along with its list as the subject of the warning. Repeated IDs
    // matter because presets and the getters match by ID.
    WarnAboutDuplicateIDs(localVars, this);
}

void LocalVariables::BackupAllValues() {
    for (GVar& variable : localVars)
        variable.BackupValue();
}

// Variables without an entry keep their values, and entries whose ID matches no variable are
// ignored. With variables 1 and 2 and a preset holding entries 2 and 7, only variable 2 changes.
void LocalVariables::AssignFromPreset(const VarPreset& varPreset) {
    for (GVar& variable : localVars) {
        // The search does not stop at the first match: if two entries share an ID, both are
        // applied and the later one is written last.
        for (const PresetValue& value : varPreset.presetValues) {
            if (value.id != variable.id)
                continue;
            // All four values are written whatever the variable's type, so no type check is needed
            // here.
            variable.SetIntegerValue(value.val);
            variable.SetFloatValue(value.floatVal);
            variable.SetTextValue(value.textVal);
            variable.SetVector3Value(value.vector3Val);
        }
    }
}

void LocalVariables::AssignFromPreset(int varPresetID) {
    // An unknown preset ID leaves every variable untouched.
    if (const VarPreset* preset = GetPreset(varPresetID))
        AssignFromPreset(*preset);
}

const VarPreset* LocalVariables::GetPreset(int varPresetID) const {
    return FindPreset(varPresets, varPresetID);
}

GVar* LocalVariables::GetVariable(int _id, LocalVariables* localVariables) {
    LocalVariables* owner = Resolve(localVariables);
    // Builds a span over the component's own vector, so the returned pointer refers to the stored
    // variable and not to a copy. Adding to or removing from localVars can invalidate it.
    return owner ? FindVariable(std::span<GVar>(owner->localVars), _id) : nullptr;
}

GVar* LocalVariables::GetVariable(std::string_view _name, LocalVariables* localVariables) {
    LocalVariables* owner = Resolve(localVariables);
    return owner ? FindVariable(std::span<GVar>(owner->localVars), _name) : nullptr;
}

// Takes no component argument, so it covers the current scene only; for another scene's component,
// read its localVars directly.
std::span<GVar> LocalVariables::GetAllVars() {
    LocalVariables* owner = KickStarter::localVariables();
    return owner ? std::span<GVar>(owner->localVars) : std::span<GVar>();
}

int LocalVariables::GetIntegerValue(int _id, LocalVariables* localVariables) {
    const GVar* variable = GetVariable(_id, localVariables);
    return variable ? variable->IntegerValue() : 0;
}

bool LocalVariables::GetBooleanValue(int _id, LocalVariables* localVariables) {
    const GVar* variable = GetVariable(_id, localVariables);
    // A missing variable and one that holds false give the same answer; call GetVariable to tell
    // them apart.
    return variable && variable->BooleanValue();
}

float LocalVariables::GetFloatValue(int _id, LocalVariables* localVariables) {
    const GVar* variable = GetVariable(_id, localVariables);
    return variable ? variable->FloatValue() : 0.0f;
}

Engine::Vector3 LocalVariables::GetVector3Value(int _id, LocalVariables* localVariables) {
    const GVar* variable = GetVariable(_id, localVariables);
    return variable ? variable->Vector3Value() : Engine::Vector3::Zero();
}

std::string LocalVariables::GetStringValue(int _id, LocalVariables* localVariables, int languageNumber) {
    const GVar* variable = GetVariable(_id, localVariables);
    return variable ? variable->GetValue(languageNumber) : std::string();
}

std::string LocalVariables::GetPopupValue(int _id, LocalVariables* localVariables, int languageNumber) {
    const GVar* variable = GetVariable(_id, localVariables);
    // The stored integer is the label index, passed on together with the language.
    return variable ? variable->GetPopUpForIndex(variable->val, languageNumber) : std::string();
}

void LocalVariables::SetIntegerValue(int _id, int _value, LocalVariables* localVariables) {
    if (GVar* variable = GetVariable(_id, localVariables))
        variable->SetIntegerValue(_value);
}

void LocalVariables::SetBooleanValue(int _id, bool _value, LocalVariables* localVariables) {
    if (GVar* variable = GetVariable(_id, localVariables))
        variable->SetBooleanValue(_value);
}

void LocalVariables::SetStringValue(int _id, const std::string& _value, LocalVariables* localVariables) {
    if (GVar* variable = GetVariable(_id, localVariables))
        variable->SetTextValue(_value);
}

void LocalVariables::SetFloatValue(int _id, float _value, LocalVariables* localVariables) {
    if (GVar* variable = GetVariable(_id, localVariables))
        variable->SetFloatValue(_value);
}

void LocalVariables::SetVector3Value(int _id, const Engine::Vector3& _value, LocalVariables* localVariables) {
    if (GVar* variable = GetVariable(_id, localVariables))
        variable->SetVector3Value(_value);
}

void LocalVariables::SetPopupValue(int _id, int _value, LocalVariables* localVariables) {
    // Writes the pop-up's index through the integer setter; no check against the number of labels
    // is made here.
    if (GVar* variable = GetVariable(_id, localVariables))
        variable->SetIntegerValue(_value);
}

// The base class's fields are visited first, then the two lists. The quoted names are the keys
// used in the scene data, so renaming one stops existing data from matching.
void LocalVariables::VisitFields(Engine::FieldVisitor& v) {
    Engine::Component::VisitFields(v);
    v.Field("localVars", localVars);
    v.Field("varPresets", varPresets);
}

}  // namespace Tavo
