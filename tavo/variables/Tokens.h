#pragma once
// Token replacement: puts variable values and other texts into any displayed text.
//
// Tokens, in the order they are handled:
//   "[K:value]"           for each key K of RuntimeVariables' textEventTokenKeys: the answer of
//                         OnRequestTextTokenReplacement(K, value) (only the first such token per key)
//   "[line:N]"            translation line N in the current language (when that text is not empty)
//   "[param:N]"           parameter N of the running list, as text           } only when parameters
//   "[paramval:N]"        the value of the variable parameter N refers to     } are given
//   "[paramlabel:N]"      parameter N's display label                         }
//   "[var:N]", "[Var:N]"  global variable N (refreshed from its link first)
//   "[localvar:N]"        local variable N of the given (or current) scene
//   "[compvar:C:N]"       variable N of the Variables component on the object with constant ID C
//   "[token:N]"           custom token N (RuntimeVariables::SetCustomToken)
//
// The "[line:" … "[compvar:" kinds are handled in passes: each pass takes the first token of each kind
// and, when what it names exists, replaces every copy of that exact token; when the first one cannot be
// replaced, later tokens of that kind wait for the next pass. Passes repeat while the text changes,
// at most kMaxTokenPasses times and while it is shorter than kMaxTokenTextLength, so a value that
// contains its own token cannot loop (a warning says the passes were cut short).

#include <optional>
#include <string>

namespace Tavo {

class LocalVariables;

inline constexpr int kMaxTokenPasses = 32;
inline constexpr std::size_t kMaxTokenTextLength = 100000;

// The parameters of a running list, as far as tokens read them. The action-list subsystem implements
// it over a list's parameters; every method answers nullopt when no parameter has that ID.
class ITokenParameters {
public:
    virtual ~ITokenParameters() = default;
    // The parameter's value as text.
    virtual std::optional<std::string> GetValueAsString(int parameterID) const = 0;
    // For a parameter that refers to a variable, that variable's value in the language; otherwise its
    // value as text.
    virtual std::optional<std::string> GetVariableValue(int parameterID, int languageNumber) const = 0;
    // The parameter's display label.
    virtual std::optional<std::string> GetLabel(int parameterID) const = 0;
};

// The text with its tokens replaced, in the option language, with the current scene's local variables
// and no parameters. An empty text comes back unchanged.
std::string ConvertTokens(const std::string& text);
// The same in `languageNumber`, with `localVariables` (nullptr: the current scene's) and `parameters`
// (nullptr: parameter tokens stay).
std::string ConvertTokens(const std::string& text, int languageNumber, LocalVariables* localVariables,
                          const ITokenParameters* parameters);

// The option language (0 without options).
int CurrentOptionLanguage();

}  // namespace Tavo
