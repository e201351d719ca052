/*
 * Stores the object's current name under newName and, on load, renames the object only when the
 * record holds that key as text.
 */
#include "tavo/levelstorage/RememberName.h"

namespace Tavo {

std::string RememberName::SaveData() {
    RememberRecord record = NewRecord();
    record.Set("newName", GetSceneObject().GetName());
    return record.Text();
}

void RememberName::LoadData(const std::string& stringData) {
    const std::optional<RememberRecord> record = ReadRecord(stringData, "NameData", {"newName"});
    std::string name;
    if (record && record->Get("newName", name))
        GetSceneObject().SetName(name);
}

}  // namespace Tavo
