/*
 * Picks a line's translation and falls back to the authored text at each step that yields none.
 */
#include "tavo/objectives/TranslatedLine.h"

#include "tavo/kernel/KickStarter.h"
#include "tavo/variables/services/VariableLanguages.h"

namespace Tavo {

std::string TranslatedLine(const std::string& text, int lineID, int languageNumber) {
    if (languageNumber <= 0 || lineID < 0)
        return text;
    const auto* languages = KickStarter::runtimeLanguages<IVariableLanguages>();
    if (!languages)
        return text;
    const auto translations = languages->GetTranslations(lineID);
    // Language 0 is the authored text, so language 1 is index 0. The early return for 0 and below
    // keeps this subtraction from wrapping.
    const auto index = static_cast<std::size_t>(languageNumber - 1);
    if (!translations || index >= translations->size() || (*translations)[index].empty())
        return text;
    return (*translations)[index];
}

}  // namespace Tavo
