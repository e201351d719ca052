#pragma once
// The enums of variables. Their integer values are written into saves and content and never change.

#include <span>

#include "engine/core/reflect/FieldVisitor.h"

namespace Tavo {

enum class VariableType : int { Boolean = 0, Integer = 1, String = 2, Float = 3, PopUp = 4, Vector3 = 5 };

// Which list a variable lives in.
enum class VariableLocation : int { Global = 0, Local = 1, Component = 2 };

// Where a variable mirrors its value. PlaymakerVariable names an external visual-scripting tool that
// is not part of this program: such a link reads and writes nothing. OptionsData mirrors into the
// active profile's stored options; CustomScript announces uploads and downloads through the event hub.
enum class VarLink : int { None = 0, PlaymakerVariable = 1, OptionsData = 2, CustomScript = 3 };

// "Boolean", "Integer", ...; "" for a value outside the enum.
const char* VariableTypeName(VariableType type);
// "Global", "Local", "Component"; "" for a value outside the enum.
const char* VariableLocationName(VariableLocation location);

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::VariableType> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::VariableLocation> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::VarLink> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
