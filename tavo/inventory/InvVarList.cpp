/*
 * Finds attributes by ID with a linear search and passes the list to a visitor.
 */
#include "tavo/inventory/InvVarList.h"

#include <algorithm>

namespace Tavo {

// The pointer leads into vars, so adding or removing entries can leave it dangling.
InvVar* InvVarList::Find(int id) {
    auto found = std::find_if(vars.begin(), vars.end(), [id](const InvVar& var) { return var.id == id; });
    return found != vars.end() ? &*found : nullptr;
}

const InvVar* InvVarList::Find(int id) const {
    return const_cast<InvVarList*>(this)->Find(id);
}

void InvVarList::VisitAttributes(Engine::FieldVisitor& v, std::string_view key) {
    v.Field(key, vars);
}

void InvVarList::VisitFields(Engine::FieldVisitor& v) {
    VisitAttributes(v, {});
}

}  // namespace Tavo
