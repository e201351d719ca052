#pragma once
// SpeechManager: the speech settings and lines asset (one of the eight managers).

#include "engine/core/Asset.h"

namespace Tavo {

class SpeechManager final : public Engine::Asset {};

}  // namespace Tavo
