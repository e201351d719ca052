/*
 * Converts a token's replacement text to and from the escaped form used in saved records.
 */
#include "tavo/variables/CustomToken.h"

#include "tavo/variables/SavedText.h"

namespace Tavo {

std::string CustomToken::GetSafeReplacementText() const {
    return PrepareStringForSaving(replacementText);
}

void CustomToken::SetSafeReplacementText(const std::string& safeText) {
    replacementText = PrepareStringForLoading(safeText);
}

}  // namespace Tavo
