#pragma once
// Look-ups in a list of variables, shared by the global, local and component scopes. The lists are
// short (tens of variables), so these are linear scans; the first match wins.

#include <span>
#include <string_view>

#include "tavo/variables/GVar.h"

namespace Engine {
class EngineObject;
}

namespace Tavo {

// The first variable with that ID; nullptr when none.
GVar* FindVariable(std::span<GVar> vars, int id);
const GVar* FindVariable(std::span<const GVar> vars, int id);
// The first variable whose label is exactly `label`; nullptr when none.
GVar* FindVariable(std::span<GVar> vars, std::string_view label);

// Warns, naming `owner`, about every ID that more than one variable of the list uses (look-ups and
// saved values reach only the first of them).
void WarnAboutDuplicateIDs(std::span<const GVar> vars, const Engine::EngineObject* owner);

}  // namespace Tavo
