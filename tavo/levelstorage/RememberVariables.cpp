/*
 * Saves and restores the values of the Variables component beside it, keeping them in step with
 * what they are linked to. Saving downloads each variable before the text is built, and loading
 * uploads each one after the text is assigned; swapping either pair would work with old values.
 */
#include "tavo/levelstorage/RememberVariables.h"

#include "tavo/variables/Variables.h"
#include "tavo/variables/VariablesData.h"

namespace Tavo {

std::string RememberVariables::SaveData() {
    RememberRecord record = NewRecord();
    std::string data;
    if (auto* variables = GetComponent<Variables>()) {
        for (GVar& variable : variables->vars)
            variable.Download(VariableLocation::Component, variables);
        data = CreateVariablesData(variables->vars, false, VariableLocation::Component);
    }
    record.Set("variablesData", data);
    return record.Text();
}

void RememberVariables::LoadData(const std::string& stringData) {
    const std::optional<RememberRecord> record = ReadRecord(stringData, "VariablesData", {"variablesData"});
    std::string data;
    auto* variables = GetComponent<Variables>();
    if (!record || !record->Get("variablesData", data) || !variables)
        return;
    loadedData = true;
    AssignVariablesData(data, variables->vars, false);
    for (GVar& variable : variables->vars)
        variable.Upload(VariableLocation::Component, variables);
    // Comes last, so the mark is set when the values are already assigned and uploaded.
    variables->MarkRememberedStateLoaded();
}

}  // namespace Tavo
