/*
 * Supplies the tables that pair each inventory enum's stored integer with its text name, so field
 * visitors can work with either. Every number and name here has to agree with the enumerators in
 * the header; a new enumerator needs a row as well.
 */
#include "tavo/actions/library/inventory/InventoryActionEnums.h"

namespace Engine {
std::span<const EnumName> EnumTraits<Tavo::InvAction>::Names() {
    // The array is static because the returned span only points at it; an ordinary local array
    // would be gone once the function returned.
    static constexpr EnumName names[] = {{0, "Add"}, {1, "Remove"}, {2, "Replace"}};
    return names;
}
std::span<const EnumName> EnumTraits<Tavo::InvCheckType>::Names() {
    static constexpr EnumName names[] = {{0, "CarryingSpecificItem"}, {1, "NumberOfItemsCarrying"}};
    return names;
}
std::span<const EnumName> EnumTraits<Tavo::SelectedCheckMethod>::Names() {
    static constexpr EnumName names[] = {{0, "SpecificItem"}, {1, "InSpecificCategory"}, {2, "NoneSelected"}};
    return names;
}
std::span<const EnumName> EnumTraits<Tavo::InventorySelectType>::Names() {
    static constexpr EnumName names[] = {{0, "SelectItem"}, {1, "DeselectActive"}};
    return names;
}
std::span<const EnumName> EnumTraits<Tavo::CraftingMethod>::Names() {
    static constexpr EnumName names[] = {{0, "ClearRecipe"}, {1, "CreateRecipe"}};
    return names;
}
std::span<const EnumName> EnumTraits<Tavo::SetVarAsPropertyMethod>::Names() {
    static constexpr EnumName names[] = {{0, "SpecificItem"}, {1, "SelectedItem"}};
    return names;
}
std::span<const EnumName> EnumTraits<Tavo::ContainerAction>::Names() {
    static constexpr EnumName names[] = {{0, "Add"}, {1, "Remove"}, {2, "RemoveAll"}};
    return names;
}
}  // namespace Engine
