#pragma once
// Numbers as variables show them, and the one safe way to turn a float into an integer.

#include <string>
#include <string_view>

namespace Tavo {

// A float as a variable shows it: up to 7 significant digits, '.' as the decimal mark whatever the
// device's locale, no trailing zeros, an exponent only for very large or small values ("0.1", "1.5",
// "2", "0.3333333", "1.234568e+07"). Negative zero is "0". For saved texts use Engine::FormatFloat,
// which keeps every digit needed to read the value back.
std::string FormatDisplayFloat(float value);

// `value` truncated toward zero. NaN gives 0 and values beyond the int range give the nearest end of
// the range; both log a warning that names `what` (the variable or Action that converts).
int TruncateToInt(double value, std::string_view what);

}  // namespace Tavo
