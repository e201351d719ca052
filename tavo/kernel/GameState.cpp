/*
 * Turns GameState values into text, by a switch for direct callers and by a value-to-name table
 * for reflection.
 */
#include "tavo/kernel/GameState.h"

namespace Tavo {

const char* GameStateName(GameState state) {
    switch (state) {
        case GameState::Normal:
            return "Normal";
        case GameState::Cutscene:
            return "Cutscene";
        case GameState::DialogOptions:
            return "DialogOptions";
        case GameState::Paused:
            return "Paused";
    }
    // Reached only by a value outside the enum, such as 7 cast to GameState.
    return "Unknown";
}

}  // namespace Tavo

namespace Engine {
std::span<const EnumName> EnumTraits<Tavo::GameState>::Names() {
    static constexpr EnumName names[] = {{0, "Normal"}, {1, "Cutscene"}, {2, "DialogOptions"}, {3, "Paused"}};
    return names;
}
}  // namespace Engine
