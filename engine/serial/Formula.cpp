/*
 * Evaluates arithmetic given as text by handing it to pugixml's XPath engine. The text is first
 * respelled with XPath operators, then scanned token by token, and only text that passes the scan
 * is compiled. The scan has to run on the respelled text, since it accepts neither "/" nor "%".
 * Failures come back as messages in the result.
 */
#include "engine/serial/Formula.h"

#include <cmath>
#include <limits>
#include <pugixml.hpp>

namespace Engine {
namespace {

std::string Normalise(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 16);
    for (const char c : text) {
        switch (c) {
            // XPath names may contain "-", so "7 mod-2" would read "mod-2" as one name; the spaces
            // split it.
            case '+':
            case '-':
            case '*':
                out += ' ';
                out += c;
                out += ' ';
                break;
            // In XPath "/" is a path separator; division is the word "div".
            case '/':
                out += " div ";
                break;
            case '%':
                out += " mod ";
                break;
            default:
                out += c;
        }
    }
    return out;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
// Bytes from 0x80 up count as letters, so a UTF-8 word is reported whole instead of cut inside a
// character.
bool IsWordChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || u >= 0x80;
}

// XPath's Number: Digits ('.' Digits?)? | '.' Digits
bool IsXPathNumber(std::string_view token) {
    // Differing first and last dots mean two or more, as in "1.2.3". With no dot both searches
    // give npos, and the whole token is the digits.
    const auto dot = token.find('.');
    if (dot != token.rfind('.')) {
        return false;
    }
    const std::string_view whole = token.substr(0, dot);
    const std::string_view fraction =
        dot == std::string_view::npos ? std::string_view{} : token.substr(dot + 1);
    // Accepts "5." and ".5" but not a lone ".".
    return !whole.empty() || !fraction.empty();
}

// Returns the first token that is not allowed, or nullopt when every token is allowed.
std::optional<std::string> FindBadToken(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (IsSpace(c) || c == '(' || c == ')' || c == '+' || c == '-' || c == '*') {
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        if (IsDigit(c) || c == '.') {
            while (end < text.size() && (IsDigit(text[end]) || text[end] == '.')) {
                ++end;
            }
            if (!IsXPathNumber(text.substr(i, end - i))) {
                return std::string(text.substr(i, end - i));
            }
        } else if (IsWordChar(c)) {
            while (end < text.size() && (IsWordChar(text[end]) || IsDigit(text[end]))) {
                ++end;
            }
            const std::string_view word = text.substr(i, end - i);
            if (word != "div" && word != "mod") {
                return std::string(word);
            }
        } else {
            return std::string(1, c);
        }
        // A token ends where its character class ends: "2x" passes "2" and then reports "x".
        i = end;
    }
    return std::nullopt;
}

FormulaResult Failure(std::string error) {
    return FormulaResult{false, 0.0, std::move(error)};
}

}  // namespace

FormulaResult EvaluateFormula(std::string_view text) {
    const std::string normalised = Normalise(text);
    if (normalised.find_first_not_of(" \t\r\n") == std::string::npos) {
        return Failure("The formula is empty");
    }
    if (const auto bad = FindBadToken(normalised)) {
        return Failure("The formula \"" + std::string(text) + "\" contains \"" + *bad +
                       "\", which is not a number, an operator (+ - * / % div mod) or a parenthesis");
    }
    const std::string expression = "number(" + normalised + ")";
    double value = 0.0;
    try {
        // Depending on how pugixml is built, a syntax error throws or leaves the query false; both
        // paths give a failure.
        const pugi::xpath_query query(expression.c_str());
        if (!query) {
            return Failure("The formula \"" + std::string(text) +
                           "\" could not be evaluated: " + query.result().description());
        }
        value = query.evaluate_number(pugi::xpath_node());
    } catch (const std::exception& error) {
        return Failure("The formula \"" + std::string(text) + "\" could not be evaluated: " + error.what());
    }
    // Division by zero does not throw: "7/0" becomes "7 div 0", which is infinity and is refused
    // here.
    if (!std::isfinite(value)) {
        return Failure("The formula \"" + std::string(text) + "\" has no finite result");
    }
    return FormulaResult{true, value, {}};
}

std::optional<int> TruncateToInt(double value) {
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    // Truncating before the range check lets 2147483647.9 pass as 2147483647. The check must
    // precede the cast, which is undefined for values out of range.
    const double truncated = std::trunc(value);
    if (truncated < static_cast<double>(std::numeric_limits<int>::min()) ||
        truncated > static_cast<double>(std::numeric_limits<int>::max())) {
        return std::nullopt;
    }
    return static_cast<int>(truncated);
}

}  // namespace Engine
