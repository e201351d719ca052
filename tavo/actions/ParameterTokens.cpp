/*
 * Answers the token replacement's questions about parameters by looking each ID up in a borrowed
 * list, and gives an empty optional when the ID is not found.
 */
#include "tavo/actions/ParameterTokens.h"

#include "tavo/variables/GVar.h"

namespace Tavo {

std::optional<std::string> ParameterTokens::GetValueAsString(int parameterID) const {
    if (const ActionParameter* parameter = FindParameter(parameters_, parameterID))
        return parameter->GetValueAsString();
    return std::nullopt;
}

// A parameter that refers to a variable gives that variable's value in the requested language;
// without a variable, its own value as text is the answer.
std::optional<std::string> ParameterTokens::GetVariableValue(int parameterID, int languageNumber) const {
    const ActionParameter* parameter = FindParameter(parameters_, parameterID);
    if (!parameter)
        return std::nullopt;
    if (const GVar* variable = parameter->GetVariable())
        return variable->GetValue(languageNumber);
    return parameter->GetValueAsString();
}

std::optional<std::string> ParameterTokens::GetLabel(int parameterID) const {
    if (const ActionParameter* parameter = FindParameter(parameters_, parameterID))
        return parameter->GetLabel();
    return std::nullopt;
}

std::string ConvertTokensWithParameters(const std::string& text, const ParameterList* parameters) {
    if (!parameters)
        return ConvertTokens(text);
    // This local object only has to live through the call below, which receives its address.
    const ParameterTokens tokens(parameters);
    return ConvertTokens(text, CurrentOptionLanguage(), nullptr, &tokens);
}

}  // namespace Tavo
