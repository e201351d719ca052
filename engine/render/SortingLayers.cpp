/*
 * Holds one shared table of layer names in which a name's index is its sort position. Set replaces
 * the names, and sorting lookups turn an unknown name into the position of "Default".
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <set>

#include "engine/log/Log.h"

namespace Engine {
namespace {

struct Table {
    std::vector<std::string> names{std::string(SortingLayers::kDefault)};
    std::set<std::string, std::less<>> reported;
    std::uint64_t version = 1;
};

Table& SortingLayerTable() {
    static Table table;
    return table;
}

}  // namespace

void SortingLayers::Set(std::vector<std::string> names) {
    // Set({"UI"}) gives Default 0 and UI 1; a list that already names Default keeps its order, so
    // Default may sit at another position than 0.
    if (std::find(names.begin(), names.end(), kDefault) == names.end())
        names.insert(names.begin(), std::string(kDefault));
    Table& t = SortingLayerTable();
    t.names = std::move(names);
    t.reported.clear();
    ++t.version;
}

const std::vector<std::string>& SortingLayers::Names() {
    return SortingLayerTable().names;
}

int SortingLayers::IndexOf(std::string_view name) {
    const auto& names = SortingLayerTable().names;
    auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

int SortingLayers::SortIndexOf(std::string_view name) {
    const int index = IndexOf(name);
    if (index >= 0)
        return index;
    Table& t = SortingLayerTable();
    // The insert succeeds once per name, so repeated lookups log one warning until Set clears the
    // list.
    if (t.reported.insert(std::string(name)).second)
        Log::Warning("There is no sorting layer named '" + std::string(name) + "'; \"Default\" is used");
    return IndexOf(kDefault);
}

std::uint64_t SortingLayers::Version() {
    return SortingLayerTable().version;
}

void SortingLayers::Reset() {
    Set({});
}

}  // namespace Engine
