#pragma once
// The hotspots' part of `tavo-content check`, over every scene file: a Hotspot whose object has no
// 2D collider, sits on a layer other than the settings' hotspot layer, provides an interaction
// whose button names no list (for its interactionSource), or names a walk-to marker that is not a
// Marker in the scene. Each error names the file, the JSON pointer of the hotspot and the object.

#include <filesystem>

#include "engine/core/reflect/ContentErrors.h"

namespace Tavo {

void CheckHotspotContent(const std::filesystem::path& contentFolder, Engine::ContentErrors& errors);

}  // namespace Tavo
