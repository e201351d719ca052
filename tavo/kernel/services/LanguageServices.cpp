/*
 * Fetches the languages service anew on each call to translate text or report the text language,
 * falling back to the untranslated text or language 0, and pairs the text type numbers with their
 * names.
 */
#include "tavo/kernel/services/LanguageServices.h"

#include "tavo/kernel/KickStarter.h"

namespace Tavo {

std::string DisplayText(const std::string& text, int lineID, Tavo_TextType type) {
    // Text with a negative line ID, such as -1, or with no characters returns unchanged before the
    // service is looked up.
    if (lineID < 0 || text.empty())
        return text;
    const auto* languages = KickStarter::runtimeLanguages<ITextLanguages>();
    return languages ? languages->GetDisplayText(text, lineID, type) : text;
}

int TextLanguageNow() {
    const auto* languages = KickStarter::runtimeLanguages<ITextLanguages>();
    return languages ? languages->GetTextLanguage() : 0;
}

}  // namespace Tavo

namespace Engine {

std::span<const EnumName> EnumTraits<Tavo::Tavo_TextType>::Names() {
    // Static because the returned span only points at this array; each number must match its
    // Tavo_TextType value, as 12 does Custom.
    static constexpr EnumName names[] = {
        {0, "Speech"},        {1, "Hotspot"},      {2, "DialogueOption"},
        {3, "InventoryItem"}, {4, "CursorIcon"},   {5, "MenuElement"},
        {6, "HotspotPrefix"}, {7, "JournalEntry"}, {8, "InventoryItemProperty"},
        {9, "Variable"},      {10, "Character"},   {11, "Document"},
        {12, "Custom"},       {13, "Objective"}};
    return names;
}

}  // namespace Engine
