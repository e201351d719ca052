/*
 * Converts a property list to the compact text used in saves and back. Writing depends only on the
 * list, whereas reading needs a list that already holds the properties and overwrites values in
 * place, matching by ID. Text can therefore be read into a list whose order differs from the one
 * that was written.
 */
#include "tavo/inventory/PropertyText.h"

#include <algorithm>

#include "engine/serial/NumberText.h"
#include "tavo/variables/SavedText.h"

namespace Tavo {

std::string WritePropertyText(const std::vector<InvVar>& vars) {
    if (vars.empty())
        return "#";
    std::string data;
    for (const InvVar& var : vars) {
        switch (var.type) {
            case VariableType::String:
                // Adds no ID or value; the separator after the switch still marks the property's
                // place.
                break;
            case VariableType::Float:
                data += Engine::FormatInt(var.id) + "_" + Engine::FormatFloat(var.floatVal);
                break;
            case VariableType::Vector3:
                data += Engine::FormatInt(var.id) + "_" + Engine::FormatFloat(var.vector3Val.x) + "," +
                        Engine::FormatFloat(var.vector3Val.y) + "," + Engine::FormatFloat(var.vector3Val.z);
                break;
            case VariableType::Boolean:
            case VariableType::Integer:
            case VariableType::PopUp:
                data += Engine::FormatInt(var.id) + "_" + Engine::FormatInt(var.val);
                break;
        }
        data += '#';
    }
    // The early return guarantees at least one '#' here, so there is a character to drop.
    data.pop_back();
    return data;
}

void ReadPropertyText(const std::string& data, std::vector<InvVar>& vars) {
    std::string_view text = data;
    if (!text.empty() && text.front() == '#')
        text.remove_prefix(1);
    // Tested again for empty because "#" alone is used up by the first strip. Losing the leading
    // mark of a first String property does no harm: "#1_5" becomes "1_5", and the ID still finds
    // its property.
    if (!text.empty() && text.back() == '#')
        text.remove_suffix(1);
    if (text.empty())
        return;
    for (std::string_view chunk : SplitSavedText(text, '#')) {
        const std::vector<std::string_view> parts = SplitSavedText(chunk, '_');
        // Also skips the empty chunk that a String property leaves, as in "0_5##2_2.5".
        if (parts.size() != 2)
            continue;
        const std::optional<int> id = Engine::ParseInt(parts[0]);
        if (!id)
            continue;
        auto var = std::find_if(vars.begin(), vars.end(), [&id](const InvVar& v) { return v.id == *id; });
        if (var == vars.end())
            continue;
        // The type comes from the property in the list, since the text does not record one.
        switch (var->type) {
            case VariableType::String:
                break;
            case VariableType::Float:
                if (std::optional<float> value = Engine::ParseFloat(parts[1]))
                    var->floatVal = *value;
                break;
            case VariableType::Vector3: {
                const std::vector<std::string_view> xyz = SplitSavedText(parts[1], ',');
                if (xyz.size() != 3)
                    break;
                const auto x = Engine::ParseFloat(xyz[0]);
                const auto y = Engine::ParseFloat(xyz[1]);
                const auto z = Engine::ParseFloat(xyz[2]);
                // Assigned only when all three parts parse, so a damaged vector never mixes old
                // and new components.
                if (x && y && z)
                    var->vector3Val = Engine::Vector3(*x, *y, *z);
                break;
            }
            case VariableType::Boolean:
            case VariableType::Integer:
            case VariableType::PopUp:
                if (std::optional<int> value = Engine::ParseInt(parts[1]))
                    var->val = *value;
                break;
        }
    }
}

}  // namespace Tavo
