/*
 * Holds the steps shared by remembering components: starting a record, checking a stored one
 * before use and reporting problems. A derived SaveData begins with NewRecord, and its LoadData
 * begins with ReadRecord and stops on nullopt.
 */
#include "tavo/levelstorage/Remember.h"

#include "tavo/kernel/TavoDebug.h"

namespace Tavo {

void Remember::VisitFields(Engine::FieldVisitor& v) {
    ConstantID::VisitFields(v);
    v.Field("savePrevented", savePrevented);
}

RememberRecord Remember::NewRecord() const {
    RememberRecord record;
    record.Set("objectID", constantID);
    record.Set("savePrevented", savePrevented);
    return record;
}

std::optional<RememberRecord> Remember::ReadRecord(const std::string& text, std::string_view recordName,
                                                   std::initializer_list<std::string_view> requiredKeys) {
    std::optional<RememberRecord> record = RememberRecord::Parse(text);
    bool complete = record.has_value();
    // Missing keys reveal a record of another kind. The && also keeps `record` from being
    // dereferenced after a failed parse.
    for (std::string_view key : requiredKeys)
        complete = complete && record->Has(key);
    if (!complete) {
        TavoDebug::LogWarning("The stored data of '" + GetSceneObject().GetName() + "' (constant ID " +
                                  std::to_string(constantID) + ") is not a " + std::string(recordName) +
                                  " record, so it was not loaded: " + text,
                              this);
        return std::nullopt;
    }
    // The stored flag replaces the component's own before it is tested, so the stored value
    // decides, and a prevented record leaves the flag set.
    record->Get("savePrevented", savePrevented);
    if (savePrevented)
        return std::nullopt;
    return record;
}

void Remember::WarnRecordProblem(std::string_view recordName, const std::string& problem) const {
    TavoDebug::LogWarning("The stored " + std::string(recordName) + " of '" + GetSceneObject().GetName() +
                              "' (constant ID " + std::to_string(constantID) + ") " + problem,
                          this);
}

}  // namespace Tavo
