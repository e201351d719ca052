/*
 * Finds variables by ID or label, returning a pointer into the caller's list, and reports repeated
 * IDs.
 */
#include "tavo/variables/VariableLists.h"

#include <set>
#include <string>

#include "tavo/kernel/TavoDebug.h"

namespace Tavo {

GVar* FindVariable(std::span<GVar> vars, int id) {
    for (GVar& variable : vars) {
        if (variable.id == id)
            return &variable;
    }
    return nullptr;
}

const GVar* FindVariable(std::span<const GVar> vars, int id) {
    for (const GVar& variable : vars) {
        if (variable.id == id)
            return &variable;
    }
    return nullptr;
}

GVar* FindVariable(std::span<GVar> vars, std::string_view label) {
    for (GVar& variable : vars) {
        if (variable.label == label)
            return &variable;
    }
    return nullptr;
}

void WarnAboutDuplicateIDs(std::span<const GVar> vars, const Engine::EngineObject* owner) {
    std::set<int> seen;
    std::set<int> reported;
    for (const GVar& variable : vars) {
        // The second set limits this to one warning per ID: with the IDs 5, 5, 5 the first enters
        // `seen`, the second fails there but enters `reported` and warns, and the third fails in
        // both.
        if (!seen.insert(variable.id).second && reported.insert(variable.id).second) {
            // The look-up cannot give nullptr here, since `variable` itself is in the list.
            TavoDebug::LogWarning("More than one variable has the ID " + std::to_string(variable.id) +
                                      "; only the first of them ('" + FindVariable(vars, variable.id)->label +
                                      "') can be read, set or saved.",
                                  owner);
        }
    }
}

}  // namespace Tavo
