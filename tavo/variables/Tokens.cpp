/*
 * Expands tokens in a copy of the text in three stages: event tokens once, then repeated passes
 * over lines, parameters and variables, then custom tokens once. In a pass a prefix selects a
 * token, its body goes to a resolver that looks the value up, and the copies of that token are
 * replaced. A resolver that finds nothing answers nullopt, which leaves the token in the text. The
 * passes let a value bring in further tokens, and end when one changes nothing or a limit is
 * reached.
 */
#include "tavo/variables/Tokens.h"

#include <functional>
#include <string_view>

#include "engine/serial/NumberText.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/variables/GlobalVariables.h"
#include "tavo/variables/LocalVariables.h"
#include "tavo/variables/RuntimeVariables.h"
#include "tavo/variables/SavedText.h"
#include "tavo/variables/Variables.h"
#include "tavo/variables/services/VariableLanguages.h"
#include "tavo/variables/services/VariableOptions.h"

namespace Tavo {
namespace {

// Replaces every `from` in `text` by `to`, scanning past each replacement.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // Jumping over `to` keeps this loop finite when the value contains the token: "[var:1]" with
    // the value "a[var:1]" is replaced once here, and the limits in ConvertTokens stop the growth
    // over several passes.
    for (std::size_t found = text.find(from); found != std::string::npos; found = text.find(from, found)) {
        text.replace(found, from.size(), to);
        found += to.size();
    }
}

// The text between the first `prefix` and the next "]"; nullopt when either is missing.
std::optional<std::string> FirstTokenBody(const std::string& text, std::string_view prefix) {
    // With the prefix "[var:", the text "x [var:12]" matches at 2, its body starts at 7 and the
    // "]" at 9 ends it, giving "12".
    const std::size_t start = text.find(prefix);
    if (start == std::string::npos)
        return std::nullopt;
    const std::size_t bodyStart = start + prefix.size();
    const std::size_t end = text.find(']', bodyStart);
    if (end == std::string::npos)
        return std::nullopt;
    return text.substr(bodyStart, end - bodyStart);
}

using Resolver = std::function<std::optional<std::string>(const std::string& body)>;

// Handles the first token of one kind: when `resolve` knows what its body names, every copy of that
// exact token is replaced.
void ReplaceFirstToken(std::string& text, std::string_view prefix, const Resolver& resolve) {
    const std::optional<std::string> body = FirstTokenBody(text, prefix);
    if (!body || body->empty())
        return;
    // An empty value still counts as an answer and removes the token; only nullopt keeps it.
    if (std::optional<std::string> value = resolve(*body))
        ReplaceAll(text, std::string(prefix) + *body + "]", *value);
}

// A resolver for tokens whose body is one integer.
Resolver ById(std::function<std::optional<std::string>(int)> resolve) {
    return [resolve = std::move(resolve)](const std::string& body) -> std::optional<std::string> {
        const std::optional<int> id = Engine::ParseInt(body);
        return id ? resolve(*id) : std::nullopt;
    };
}

// The keys work in list order on the same text, so the answer for one key may contain a token that
// a later key handles. Each key is asked about its first value only: in "[K:a] [K:a] [K:b]" both
// copies of "[K:a]" are replaced by one answer.
void ReplaceTextEventTokens(std::string& text) {
    const RuntimeVariables* runtime = KickStarter::runtimeVariables();
    EventManager* events = KickStarter::eventManager();
    if (!runtime || !events)
        return;
    for (const std::string& key : runtime->textEventTokenKeys) {
        if (key.empty())
            continue;
        const std::string prefix = "[" + key + ":";
        const std::optional<std::string> value = FirstTokenBody(text, prefix);
        if (!value || value->empty())
            continue;
        ReplaceAll(text, prefix + *value + "]", events->Call_OnRequestTextTokenReplacement(key, *value));
    }
}

// The body "1200:3" means variable 3 on the object with constant ID 1200. A different number of
// parts, a part that is not an integer or the constant ID 0 gives nullopt, so the token stays.
std::optional<std::string> ComponentVariableValue(const std::string& body, int languageNumber) {
    const std::vector<std::string_view> parts = SplitSavedText(body, ':');
    if (parts.size() != 2)
        return std::nullopt;
    const std::optional<int> constantID = Engine::ParseInt(parts[0]);
    const std::optional<int> variableID = Engine::ParseInt(parts[1]);
    StateHandler* stateHandler = KickStarter::stateHandler();
    if (!constantID || *constantID == 0 || !variableID || !stateHandler)
        return std::nullopt;
    auto* variables = stateHandler->GetConstantIDManager().GetComponent<Variables>(*constantID, true);
    GVar* variable = variables ? variables->GetVariable(*variableID) : nullptr;
    return variable ? std::optional<std::string>(variable->GetValue(languageNumber)) : std::nullopt;
}

// The kinds run in a fixed order on the same text, so a line that contains "[var:2]" can have it
// replaced in this pass, while a variable whose value contains "[line:7]" needs another one.
void ReplaceOnePass(std::string& text, int languageNumber, LocalVariables* localVariables,
                    const ITokenParameters* parameters) {
    ReplaceFirstToken(text, "[line:", ById([](int lineID) -> std::optional<std::string> {
                          const auto* languages = KickStarter::runtimeLanguages<IVariableLanguages>();
                          std::string line =
                              languages ? languages->GetCurrentLanguageText(lineID) : std::string();
                          // An empty line counts as not found, so its token stays visible.
                          return line.empty() ? std::nullopt : std::optional<std::string>(std::move(line));
                      }));
    if (parameters) {
        ReplaceFirstToken(text,
                          "[param:", ById([parameters](int id) { return parameters->GetValueAsString(id); }));
        ReplaceFirstToken(text, "[paramval:", ById([parameters, languageNumber](int id) {
                              return parameters->GetVariableValue(id, languageNumber);
                          }));
        ReplaceFirstToken(text,
                          "[paramlabel:", ById([parameters](int id) { return parameters->GetLabel(id); }));
    }
    const Resolver global = ById([languageNumber](int id) -> std::optional<std::string> {
        GVar* variable = GlobalVariables::GetVariable(id, true);
        return variable ? std::optional<std::string>(variable->GetValue(languageNumber)) : std::nullopt;
    });
    ReplaceFirstToken(text, "[var:", global);
    ReplaceFirstToken(text, "[Var:", global);
    ReplaceFirstToken(
        text, "[localvar:", ById([languageNumber, localVariables](int id) -> std::optional<std::string> {
            GVar* variable = LocalVariables::GetVariable(id, localVariables);
            return variable ? std::optional<std::string>(variable->GetValue(languageNumber)) : std::nullopt;
        }));
    ReplaceFirstToken(text, "[compvar:", [languageNumber](const std::string& body) {
        return ComponentVariableValue(body, languageNumber);
    });
}

}  // namespace

int CurrentOptionLanguage() {
    const auto* options = KickStarter::options<IVariableOptions>();
    return options ? options->GetLanguage() : 0;
}

std::string ConvertTokens(const std::string& text) {
    return ConvertTokens(text, CurrentOptionLanguage(), nullptr, nullptr);
}

std::string ConvertTokens(const std::string& text, int languageNumber, LocalVariables* localVariables,
                          const ITokenParameters* parameters) {
    if (text.empty())
        return text;
    std::string result = text;
    ReplaceTextEventTokens(result);

    int passes = 0;
    for (;;) {
        // A text without tokens ends after one pass. So does "[var:1]" when the variable's value
        // is exactly "[var:1]", because nothing changes, and no warning is logged.
        const std::string before = result;
        ReplaceOnePass(result, languageNumber, localVariables, parameters);
        ++passes;
        if (result == before)
            break;
        // The limits are tested only after a pass that changed the text. With the value "a[var:1]"
        // the text gains one "a" a pass and stops after 32 passes with 32 of them.
        if (passes >= kMaxTokenPasses || result.size() >= kMaxTokenTextLength) {
            TavoDebug::LogWarning("Stopped replacing the tokens of '" + text + "' after " +
                                  std::to_string(passes) +
                                  " passes: a variable's value seems to contain its own token.");
            break;
        }
    }

    // No pass follows this step, so the passes above do not see text that custom tokens bring in.
    if (const RuntimeVariables* runtime = KickStarter::runtimeVariables())
        result = runtime->ConvertCustomTokens(result);
    return result;
}

}  // namespace Tavo
