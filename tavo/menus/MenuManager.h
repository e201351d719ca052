#pragma once
// MenuManager: the menu definitions asset (one of the eight managers). Its menus arrive with the
// menu subsystem.

#include "engine/core/Asset.h"

namespace Tavo {

class MenuManager final : public Engine::Asset {};

}  // namespace Tavo
