#pragma once
// VariablesManager: the global variable definitions asset (one of the eight managers).

#include "engine/core/Asset.h"

namespace Tavo {

class VariablesManager final : public Engine::Asset {};

}  // namespace Tavo
