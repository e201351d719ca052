#pragma once
// Reading a replay file for a run (see ScriptedInput.h for the format).

#include <optional>
#include <string>

#include "engine/input/ScriptedInput.h"

namespace Engine {

// The planned input in the file; empty when the file cannot be read or has any bad line (each
// problem is logged naming the file and line, and a summary says nothing will run).
std::optional<ScriptedInput> LoadReplayFile(const std::string& path);

}  // namespace Engine
