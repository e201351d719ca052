/*
 * Converts numbers to and from text with std::to_chars and std::from_chars, which take no notice
 * of the locale. The public functions only pick a type; two templates do the work, one choosing
 * between fixed and exponent form, the other trimming the text and refusing it unless all of it
 * was read. Nothing is kept between calls.
 */
#include "engine/serial/NumberText.h"

#include <charconv>
#include <cmath>

namespace Engine {
namespace {

// T decides the digits: 0.1f is written "0.1" as a float, but would become "0.10000000149011612"
// if widened to double first.
template <typename T>
std::string FormatShortest(T value) {
    if (value == T{0}) {
        return "0";  // also for -0, which would read as an odd "-0" in a shown text
    }
    const T magnitude = std::fabs(value);
    // Left to itself, to_chars takes the shorter form and would write 100000 as "1e+05"; asking
    // for the fixed form in this range gives "100000".
    const bool plain = std::isfinite(value) && magnitude >= T(1e-5) && magnitude < T(1e16);
    // Large enough for the longest fixed form below 1e16 and any shortest exponent form.
    char buffer[64];
    const auto result = plain ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
                              : std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string_view TrimForParse(std::string_view text) {
    constexpr std::string_view kSpaces = " \t\r\n";
    const auto first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) {
        return {};
    }
    text = text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
    // from_chars rejects '+', but people and other programs write it.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') {
        text.remove_prefix(1);
    }
    return text;
}

template <typename T>
std::optional<T> ParseWhole(std::string_view text) {
    text = TrimForParse(text);
    if (text.empty()) {
        return std::nullopt;
    }
    T value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "2x" yields 2 without an error;
    // only the end pointer shows the leftover.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::string FormatFloat(float value) {
    return FormatShortest(value);
}
std::string FormatDouble(double value) {
    return FormatShortest(value);
}

std::string FormatInt(std::int64_t value) {
    // The longest value, -9223372036854775808, takes 20 characters.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseWhole<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return ParseWhole<double>(text);
}
std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}
std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseWhole<std::int64_t>(text);
}

}  // namespace Engine
