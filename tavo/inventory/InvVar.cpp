/*
 * Copies, displays and merges property values. A definition or item value is duplicated with
 * CopyOf, shown scaled by the number of items held, or combined with another through
 * TransferValues, which ends by rebuilding the cached translations.
 */
#include "tavo/inventory/InvVar.h"

#include <cstdint>
#include <limits>

#include "tavo/variables/VariableNumbers.h"

namespace Tavo {

namespace {

// Adding in 64 bits avoids signed overflow: 2147483647 + 1 is clamped back to 2147483647.
int SaturatingAdd(int a, int b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

}  // namespace

InvVar InvVar::CopyOf(const InvVar& source) {
    InvVar copy = source;
    // Replaces only the GVar part, whose backups are then fresh; the category limit from the line
    // above stays.
    static_cast<GVar&>(copy) = GVar::CopyOf(source);
    return copy;
}

std::string InvVar::GetDisplayValue(int languageNumber, int itemCount) const {
    switch (type) {
        case VariableType::Integer:
            // In 64 bits, so a large count cannot overflow.
            return std::to_string(static_cast<std::int64_t>(val) * itemCount);
        case VariableType::Float:
            return FormatDisplayFloat(floatVal * static_cast<float>(itemCount));
        case VariableType::Boolean:
        case VariableType::String:
        case VariableType::PopUp:
        case VariableType::Vector3:
            return GetValue(languageNumber);
    }
    // Reached only when type holds none of the listed values.
    return {};
}

void InvVar::TransferValues(const InvVar& other, bool addValues) {
    textVal = other.textVal;
    popUps = other.popUps;
    vector3Val = other.vector3Val;
    textValLineID = other.textValLineID;
    popUpsLineID = other.popUpsLineID;
    if (addValues) {
        val = SaturatingAdd(val, other.val);
        floatVal += other.floatVal;
    } else {
        val = other.val;
        floatVal = other.floatVal;
    }
    // Has to come last, since it works from the text and line IDs assigned above.
    CreateRuntimeTranslations();
}

void InvVar::VisitFields(Engine::FieldVisitor& v) {
    GVar::VisitFields(v);
    v.Field("limitToCategories", limitToCategories);
    v.Field("categoryIDs", categoryIDs);
}

}  // namespace Tavo
