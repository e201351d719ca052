#pragma once
// The project's sorting layers, back to front: a renderer on a later layer draws over one on an
// earlier layer whatever their orders in layer. The runtime sets the table from the project file
// ("sortingLayers"); until then it holds only "Default". The table always contains "Default"
// (appended at the front when a table without it is set).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SortingLayers {
public:
    static constexpr std::string_view kDefault = "Default";

    static void Set(std::vector<std::string> names);
    static const std::vector<std::string>& Names();
    // The position of the named layer (0 = drawn first), or -1 when there is no such layer.
    static int IndexOf(std::string_view name);
    // The position renderers sort by: IndexOf(name), or the position of "Default" for an unknown
    // name (reported once per name as a warning).
    static int SortIndexOf(std::string_view name);
    // Raised by every Set, so callers can cache positions.
    static std::uint64_t Version();
    // Back to the table with only "Default" (for tests).
    static void Reset();
};

}  // namespace Engine
