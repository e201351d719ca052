#pragma once
// Everything `tavo-content check` looks at: the scene layer's files, and the project's named inputs.

#include <filesystem>

#include "engine/core/reflect/ContentErrors.h"

namespace App {

Engine::ContentErrors CheckContentFolder(const std::filesystem::path& folder);

}  // namespace App
