#pragma once
// Numeric formulas as used by variable Actions: XPath 1.0 arithmetic on numbers only.

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

struct FormulaResult {
    bool ok = false;
    double value = 0.0;  // finite whenever ok
    std::string error;   // why it failed, fit to log as a warning; empty when ok
};

// Evaluates text such as "2 + 3 *4" (14), "7/2" (3.5) or "-7 mod 2" (-1).
// The text is first normalised: spaces around "+", "-" and "*", "/" becomes " div " and "%" becomes " mod ".
// Then every token must be a number (digits with an optional decimal point), "+", "-", "*", "div", "mod",
// "(" or ")"; anything else fails with an error naming the token, before any evaluation, because the text
// may come from the player. The rest is evaluated as the XPath 1.0 expression "number(" + text + ")"
// (double arithmetic, "div" is real division, "mod" keeps the sign of the dividend). A syntax error,
// empty text, or a result that is NaN or infinite (such as "1 div 0") is a failure.
// This function does not log; the caller logs the error with its own context.
FormulaResult EvaluateFormula(std::string_view text);

// Truncates toward zero; nullopt when the value is NaN, infinite, or outside the range of int.
std::optional<int> TruncateToInt(double value);

}  // namespace Engine
