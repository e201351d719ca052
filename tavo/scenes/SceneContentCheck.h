#pragma once
// The scene subsystem's part of `tavo-content check`: every scene Action (ActionScene,
// ActionSceneAdd, ActionSceneCheck) in the scenes and resources that names a scene by number or by
// name the build list lacks (where given and not taken from a parameter or built from tokens), and
// a loading scene the settings name that is not in the build list; each with file and JSON pointer.

#include <filesystem>

#include "engine/core/reflect/ContentErrors.h"

namespace Engine {
class Project;
}

namespace Tavo {

void CheckSceneContent(const std::filesystem::path& contentFolder, const Engine::Project& project,
                       Engine::ContentErrors& errors);

}  // namespace Tavo
