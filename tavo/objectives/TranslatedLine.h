#pragma once
// The text of a translatable line in a language.

#include <string>

namespace Tavo {

// `text` itself for language 0, for a lineID below 0, or when the languages service has no
// non-empty translation of that line in that language; otherwise the translation.
std::string TranslatedLine(const std::string& text, int lineID, int languageNumber);

}  // namespace Tavo
