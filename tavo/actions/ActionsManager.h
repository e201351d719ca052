#pragma once
// ActionsManager: the catalogue of Action kinds (one of the eight managers).

#include "engine/core/Asset.h"

namespace Tavo {

class ActionsManager final : public Engine::Asset {};

}  // namespace Tavo
