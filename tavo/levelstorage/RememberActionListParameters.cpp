/*
 * Saves and restores an action list's parameters as one opaque text, which the list itself writes
 * and reads.
 */
#include "tavo/levelstorage/RememberActionListParameters.h"

#include "tavo/actions/ActionList.h"

namespace Tavo {

std::string RememberActionListParameters::SaveData() {
    RememberRecord record = NewRecord();
    auto* list = GetComponent<ActionList>();
    record.Set("paramData", list ? list->GetParameterData() : std::string());
    return record.Text();
}

void RememberActionListParameters::LoadData(const std::string& stringData) {
    const std::optional<RememberRecord> record = ReadRecord(stringData, "ActionListParamData", {"paramData"});
    std::string data;
    auto* list = GetComponent<ActionList>();
    // ReadRecord runs even without a list, so savePrevented is still restored; empty paramData
    // leaves the parameters unchanged.
    if (record && list && record->Get("paramData", data) && list->useParameters && !data.empty())
        list->SetParameterData(data);
}

}  // namespace Tavo
