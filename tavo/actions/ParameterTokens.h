#pragma once
// The parameters of a running list as the token replacement reads them ("[param:N]",
// "[paramval:N]", "[paramlabel:N]").

#include "tavo/actions/ActionParameter.h"
#include "tavo/variables/Tokens.h"

namespace Tavo {

class ParameterTokens final : public ITokenParameters {
public:
    // `parameters` is not owned and must outlive this object; nullptr answers nothing.
    explicit ParameterTokens(const ParameterList* parameters) : parameters_(parameters) {}

    std::optional<std::string> GetValueAsString(int parameterID) const override;
    std::optional<std::string> GetVariableValue(int parameterID, int languageNumber) const override;
    std::optional<std::string> GetLabel(int parameterID) const override;

private:
    const ParameterList* parameters_;
};

// The text with its tokens replaced in the option language, with the current scene's local
// variables and, when given, the parameters.
std::string ConvertTokensWithParameters(const std::string& text, const ParameterList* parameters);

}  // namespace Tavo
