/*
 * Pairs each enum value with its text name, and serves these tables both to the engine's
 * EnumTraits and to the two name functions.
 */
#include "tavo/variables/VariableEnums.h"

namespace Engine {

std::span<const EnumName> EnumTraits<Tavo::VariableType>::Names() {
    // Static storage keeps the returned span valid after the call.
    static constexpr EnumName names[] = {{0, "Boolean"}, {1, "Integer"}, {2, "String"},
                                         {3, "Float"},   {4, "PopUp"},   {5, "Vector3"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::VariableLocation>::Names() {
    static constexpr EnumName names[] = {{0, "Global"}, {1, "Local"}, {2, "Component"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::VarLink>::Names() {
    static constexpr EnumName names[] = {
        {0, "None"}, {1, "PlaymakerVariable"}, {2, "OptionsData"}, {3, "CustomScript"}};
    return names;
}

}  // namespace Engine

namespace Tavo {
namespace {

template <class E>
const char* NameOf(E value) {
    // Searching for the number, rather than using it as an index, makes a value outside the table,
    // such as 9, end in "" instead of reading past the array.
    for (const Engine::EnumName& entry : Engine::EnumTraits<E>::Names()) {
        if (entry.value == static_cast<int>(value))
            return entry.name;
    }
    return "";
}

}  // namespace

const char* VariableTypeName(VariableType type) {
    return NameOf(type);
}

const char* VariableLocationName(VariableLocation location) {
    return NameOf(location);
}

}  // namespace Tavo
