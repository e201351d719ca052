/*
 * Turns floats into display text and doubles into ints, treating separately the values for which a
 * plain conversion would give an odd text or no defined result.
 */
#include "tavo/variables/VariableNumbers.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/serial/NumberText.h"
#include "tavo/kernel/TavoDebug.h"

namespace Tavo {

std::string FormatDisplayFloat(float value) {
    // -0.0f compares equal to 0.0f, so this also catches negative zero, which to_chars would write
    // as "-0".
    if (value == 0.0f)
        return "0";
    char buffer[48];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    // to_chars writes no terminating null, so `result.ptr` has to mark the end.
    return std::string(buffer, result.ptr);
}

int TruncateToInt(double value, std::string_view what) {
    constexpr double kLowest = static_cast<double>(std::numeric_limits<int>::min());
    constexpr double kHighest = static_cast<double>(std::numeric_limits<int>::max());
    if (std::isnan(value)) {
        TavoDebug::LogWarning(std::string(what) + ": the value is not a number; 0 is used instead.");
        return 0;
    }
    const double truncated = std::trunc(value);
    // Comparing after truncation accepts 2147483647.9, which becomes the largest int. Infinities
    // are caught here too; casting an out-of-range value would be undefined behaviour.
    if (truncated < kLowest || truncated > kHighest) {
        const int nearest =
            truncated < kLowest ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
        TavoDebug::LogWarning(std::string(what) + ": the value " + Engine::FormatDouble(value) +
                              " does not fit an integer; " + Engine::FormatInt(nearest) +
                              " is used instead.");
        return nearest;
    }
    return static_cast<int>(truncated);
}

}  // namespace Tavo
