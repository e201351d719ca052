#pragma once
// MenuPreview: previews menus while authoring; on the game-engine object, idle while the game runs.

#include "engine/core/Component.h"

namespace Tavo {

class MenuPreview final : public Engine::Component {};

}  // namespace Tavo
