/*
 * Writes variables as records of ID, ":" and value joined by "|", and reads such text back into an
 * existing list. The text holds no types, so the type each variable has while loading decides how
 * its field is read. Loading splits the text into records and then fields, finds variables by ID
 * and assigns through their setters. A malformed record or number costs only itself and a warning,
 * and the rest still loads. UnloadVariablesData takes the same path on copies.
 */
#include "tavo/variables/VariablesData.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/serial/NumberText.h"
#include "tavo/variables/SavedText.h"

namespace Tavo {
namespace {

constexpr std::string_view kWhat = "variable data";

// The overload for two pairs sorts the index; the two that take an int let equal_range search it
// by a bare ID.
struct IDLess {
    bool operator()(const std::pair<int, GVar*>& a, const std::pair<int, GVar*>& b) const {
        return a.first < b.first;
    }
    bool operator()(const std::pair<int, GVar*>& a, int id) const { return a.first < id; }
    bool operator()(int id, const std::pair<int, GVar*>& b) const { return id < b.first; }
};

std::string ValueText(const GVar& variable) {
    switch (variable.type) {
        case VariableType::Float:
            return Engine::FormatFloat(variable.floatVal);
        case VariableType::String:
            return PrepareStringForSaving(variable.textVal) + ":" + Engine::FormatInt(variable.textValLineID);
        case VariableType::Vector3:
            return PrepareStringForSaving(Engine::FormatFloat(variable.vector3Val.x) + "," +
                                          Engine::FormatFloat(variable.vector3Val.y) + "," +
                                          Engine::FormatFloat(variable.vector3Val.z));
        case VariableType::Boolean:
        case VariableType::Integer:
        case VariableType::PopUp:
            break;
    }
    return Engine::FormatInt(variable.val);
}

// One saved record's fields, and the whole text for warnings.
struct Record {
    std::string_view text;
    std::string_view piece;
    std::vector<std::string_view> fields;
};

// A number field; 0 (with a warning) when it does not parse.
template <class T, class Parse>
T NumberOr0(const Record& record, std::string_view field, Parse parse) {
    if (std::optional<T> value = parse(field))
        return *value;
    WarnSkippedPiece(kWhat, record.piece, record.text,
                     "'" + std::string(field) + "' is not a number, 0 is used");
    return T{};
}

Engine::Vector3 VectorFrom(const Record& record) {
    // `parts` holds views, so the restored text needs a named variable that outlives them.
    const std::string vectorText = PrepareStringForLoading(record.fields[1]);
    const std::vector<std::string_view> parts = SplitSavedText(vectorText, ',');
    if (parts.size() != 3) {
        WarnSkippedPiece(kWhat, record.piece, record.text,
                         "a vector needs three numbers, the zero vector is used");
        return Engine::Vector3::Zero();
    }
    const auto parse = [](std::string_view text) { return Engine::ParseFloat(text); };
    // Each component falls back on its own: "1,x,3" gives (1, 0, 3).
    return {NumberOr0<float>(record, parts[0], parse), NumberOr0<float>(record, parts[1], parse),
            NumberOr0<float>(record, parts[2], parse)};
}

// The third field of a text record; -1 (no line) when it is missing or, with a warning, not a number.
int LineIDFrom(const Record& record) {
    // A record such as "3:Hello" ends here, without a warning.
    if (record.fields.size() < 3)
        return -1;
    if (std::optional<int> lineID = Engine::ParseInt(record.fields[2]))
        return *lineID;
    WarnSkippedPiece(kWhat, record.piece, record.text,
                     "the line ID '" + std::string(record.fields[2]) + "' is not a number, no line is used");
    return -1;
}

// The record must have at least two fields, which the caller checks, because field 1 is read here
// without a test.
void AssignRecord(const Record& record, GVar& variable) {
    const auto parseFloat = [](std::string_view text) { return Engine::ParseFloat(text); };
    switch (variable.type) {
        case VariableType::Vector3:
            variable.SetVector3Value(VectorFrom(record));
            return;
        case VariableType::Float:
            variable.SetFloatValue(NumberOr0<float>(record, record.fields[1], parseFloat));
            return;
        case VariableType::String:
            variable.SetStringValue(PrepareStringForLoading(record.fields[1]), LineIDFrom(record));
            return;
        case VariableType::Boolean:
        case VariableType::Integer:
        case VariableType::PopUp:
            variable.SetIntegerValue(NumberOr0<int>(
                record, record.fields[1], [](std::string_view text) { return Engine::ParseInt(text); }));
            return;
    }
}

}  // namespace

std::string CreateVariablesData(std::span<const GVar> vars, bool isOptionsData, VariableLocation location) {
    std::string data;
    for (const GVar& variable : vars) {
        // Only the global scope is divided: variables linked to OptionsData are written when
        // `isOptionsData` is true, the others when it is false. For the other locations the flag
        // has no effect and the whole list is written.
        if (location == VariableLocation::Global && (variable.link == VarLink::OptionsData) != isOptionsData)
            continue;
        // Each record contains at least its ":", so `data` is empty only before the first one.
        // Integers 1 and 5 with the values 1 and 20 give "1:1|5:20".
        if (!data.empty())
            data += '|';
        data += Engine::FormatInt(variable.id);
        data += ':';
        data += ValueText(variable);
    }
    return data;
}

void AssignVariablesData(const std::string& data, std::span<GVar> vars, bool fromOptions) {
    // This stands before the early return because it is done even without data, and before the
    // assignments so that BackupValue runs while the variables still hold their values from before
    // the load.
    for (GVar& variable : vars) {
        variable.BackupValue();
        variable.CreateRuntimeTranslations();
    }
    if (data.empty())
        return;
    // Saved lists can hold hundreds of variables; an index keeps loading linear in their number.
    std::vector<std::pair<int, GVar*>> byID;
    byID.reserve(vars.size());
    // The pointers stay valid because only the index is sorted; the variables themselves do not
    // move.
    for (GVar& variable : vars)
        byID.emplace_back(variable.id, &variable);
    std::stable_sort(byID.begin(), byID.end(), IDLess{});
    // Fields are split while still escaped, so a ":" that belongs to a text is not taken for a
    // separator.
    for (std::string_view piece : SplitSavedText(data, '|')) {
        Record record{data, piece, SplitSavedText(piece, ':')};
        // A text that ends in "|" gives an empty last piece, which has one field and is skipped
        // here.
        if (record.fields.size() < 2) {
            WarnSkippedPiece(kWhat, piece, data, "it has no value after an ID and ':'");
            continue;
        }
        const std::optional<int> id = Engine::ParseInt(record.fields[0]);
        if (!id) {
            WarnSkippedPiece(kWhat, piece, data, "its ID is not a number");
            continue;
        }
        // An ID that no variable has gives an empty range, so its record is dropped without a
        // warning.
        const auto [first, last] = std::equal_range(byID.begin(), byID.end(), *id, IDLess{});
        for (auto entry = first; entry != last; ++entry) {
            GVar& variable = *entry->second;
            if (!fromOptions || variable.link == VarLink::OptionsData)
                AssignRecord(record, variable);
        }
    }
}

std::vector<GVar> UnloadVariablesData(const std::string& data, std::span<const GVar> existingVars,
                                      bool fromOptions) {
    std::vector<GVar> copies;
    copies.reserve(existingVars.size());
    for (const GVar& variable : existingVars)
        copies.push_back(GVar::CopyOf(variable));
    // The loaded values go into the copies, which keep the order of `existingVars`; a variable
    // without a record keeps its copied value.
    AssignVariablesData(data, copies, fromOptions);
    return copies;
}

}  // namespace Tavo
