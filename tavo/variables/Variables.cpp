/*
 * Looks up an object's own variables and keeps them in step with their links: a look-up downloads
 * the variable it found before returning it, and Start makes the first exchange for the whole
 * list.
 */
#include "tavo/variables/Variables.h"

#include "tavo/kernel/KickStarter.h"
#include "tavo/variables/VariableLists.h"
#include "tavo/variables/services/VariableLanguages.h"

namespace Tavo {

GVar* Variables::GetVariable(int _id) {
    // The explicit span picks the non-const overload; the bare vector would be ambiguous between
    // the two that take an ID.
    GVar* variable = FindVariable(std::span<GVar>(vars), _id);
    if (variable)
        variable->Download(VariableLocation::Component, this);
    return variable;
}

GVar* Variables::GetVariable(std::string_view _name) {
    GVar* variable = FindVariable(std::span<GVar>(vars), _name);
    if (variable)
        variable->Download(VariableLocation::Component, this);
    return variable;
}

GVar* Variables::GetVariable(int _id, VariableType _type) {
    GVar* variable = GetVariable(_id);
    // The link has been read by now, even when the type differs and nullptr comes back.
    return variable && variable->type == _type ? variable : nullptr;
}

GVar* Variables::GetVariable(std::string_view _name, VariableType _type) {
    GVar* variable = GetVariable(_name);
    return variable && variable->type == _type ? variable : nullptr;
}

void Variables::Start() {
    if (KickStarter::runtimeLanguages<IVariableLanguages>()) {
        for (GVar& variable : vars)
            variable.CreateRuntimeTranslations();
    }
    WarnAboutDuplicateIDs(vars, this);
    // Translations and the duplicate check also run after a load, so they stand before this
    // return. MarkRememberedStateLoaded must be called before Start to have an effect.
    if (rememberedStateLoaded_)
        return;
    for (GVar& variable : vars) {
        if (variable.updateLinkOnStart) {
            variable.Download(VariableLocation::Component, this);
        } else {
            variable.Upload(VariableLocation::Component, this);
        }
    }
}

void Variables::VisitFields(Engine::FieldVisitor& v) {
    Engine::Component::VisitFields(v);
    v.Field("vars", vars);
}

}  // namespace Tavo
