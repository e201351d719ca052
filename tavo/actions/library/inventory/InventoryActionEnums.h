/*
 * Defines the option sets of the inventory and container Actions and declares an EnumTraits
 * specialisation for each, which links an enum to its name table. A new enum needs its values, a
 * specialisation and a Names definition.
 */
#pragma once
// The choices of the inventory and container Actions, with the integer values content stores.

#include <span>

#include "engine/core/reflect/FieldVisitor.h"

namespace Tavo {

// The numbers are written out because saved content depends on them. Putting a new choice in the
// middle and renumbering would make a stored 2 mean something other than Replace.
enum class InvAction : int { Add = 0, Remove = 1, Replace = 2 };
enum class InvCheckType : int { CarryingSpecificItem = 0, NumberOfItemsCarrying = 1 };
enum class SelectedCheckMethod : int { SpecificItem = 0, InSpecificCategory = 1, NoneSelected = 2 };
enum class InventorySelectType : int { SelectItem = 0, DeselectActive = 1 };
enum class CraftingMethod : int { ClearRecipe = 0, CreateRecipe = 1 };
enum class SetVarAsPropertyMethod : int { SpecificItem = 0, SelectedItem = 1 };
enum class ContainerAction : int { Add = 0, Remove = 1, RemoveAll = 2 };

}  // namespace Tavo

namespace Engine {
// The specialisations sit beside the enums because C++ requires one to be declared before any use
// that would instantiate the general template.
template <>
struct EnumTraits<Tavo::InvAction> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::InvCheckType> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::SelectedCheckMethod> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::InventorySelectType> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::CraftingMethod> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::SetVarAsPropertyMethod> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::ContainerAction> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
