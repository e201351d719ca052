#pragma once
// What variables and token replacement ask of the languages service. RuntimeLanguages (tavo/localisation)
// implements it; it is found with KickStarter::runtimeLanguages<IVariableLanguages>(). Without it no
// text is translated and "[line:N]" tokens stay in place.

#include <optional>
#include <string>
#include <vector>

namespace Tavo {

class IVariableLanguages {
public:
    virtual ~IVariableLanguages() = default;
    // The translations of a line, entry k - 1 being language k; nullopt for -1 or an unknown line.
    virtual std::optional<std::vector<std::string>> GetTranslations(int lineID) const = 0;
    // The line's text in the option language (its original text in language 0); "" on any failure.
    virtual std::string GetCurrentLanguageText(int lineID) const = 0;
};

}  // namespace Tavo
