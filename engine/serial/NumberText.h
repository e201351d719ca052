#pragma once
// Locale-independent number text for everything the game saves or shows as a plain number.
//
// The one format: '.' as the decimal mark, no grouping, and the shortest digits that read back to the
// same value ("0.1", "1.5", "2", "-0.25"). Values from 1e-5 up to (not including) 1e16 in magnitude are
// written without an exponent; smaller or larger ones use the shortest exponent form ("1e+20").
// Negative zero is written "0"; NaN and infinities as "nan", "inf" and "-inf".
//
// Parsing accepts surrounding spaces (space, tab, CR, LF) and one leading '+' and must consume the rest of
// the text; anything else ("1,5", "", "2x", out of range) gives nullopt, and the caller picks the default.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

std::string FormatFloat(float value);
std::string FormatDouble(double value);
std::string FormatInt(std::int64_t value);

// Accepts the forms written above plus exponents ("1.5e3") and "nan"/"inf".
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// Decimal digits only (no decimal point, no exponent).
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);

}  // namespace Engine
