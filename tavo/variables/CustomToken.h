#pragma once
// A text that custom code puts into displayed texts through the token "[token:" + ID + "]".

#include <string>

namespace Tavo {

struct CustomToken {
    int ID = 0;
    std::string replacementText;

    CustomToken() = default;
    CustomToken(int id, std::string text) : ID(id), replacementText(std::move(text)) {}

    // The text escaped for a saved record ("|" and ":" replaced).
    std::string GetSafeReplacementText() const;
    // Stores the unescaped form of a saved text.
    void SetSafeReplacementText(const std::string& safeText);
};

}  // namespace Tavo
