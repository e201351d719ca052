#pragma once
// The derived state of the game. Never stored as the truth: StateHandler derives it on every read.

#include <span>

#include "engine/core/reflect/FieldVisitor.h"

namespace Tavo {

enum class GameState : int { Normal = 0, Cutscene = 1, DialogOptions = 2, Paused = 3 };

// "Normal", "Cutscene", "DialogOptions", "Paused".
const char* GameStateName(GameState state);

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::GameState> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
