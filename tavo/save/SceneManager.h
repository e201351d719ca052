#pragma once
// SceneManager: the scene-organisation asset (one of the eight managers). It carries no data at run
// time.

#include "engine/core/Asset.h"

namespace Tavo {

class SceneManager final : public Engine::Asset {};

}  // namespace Tavo
