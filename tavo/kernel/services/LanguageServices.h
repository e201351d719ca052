#pragma once
// What speech, menus and other owners of player-visible text ask of the languages service.
// RuntimeLanguages (tavo/localisation) implements ITextLanguages; it is found with
// KickStarter::runtimeLanguages<ITextLanguages>(). Without it every text shows as written.

#include <span>
#include <string>
#include <vector>

#include "engine/core/reflect/FieldVisitor.h"

namespace Tavo {

// The kinds of player-visible text; saved and authored by these numbers.
enum class Tavo_TextType : int {
    Speech = 0,
    Hotspot = 1,
    DialogueOption = 2,
    InventoryItem = 3,
    CursorIcon = 4,
    MenuElement = 5,
    HotspotPrefix = 6,
    JournalEntry = 7,
    InventoryItemProperty = 8,
    Variable = 9,
    Character = 10,
    Document = 11,
    Custom = 12,
    Objective = 13
};

// The flag of one text type in a Tavo_TextTypeFlags mask (1 << type).
constexpr int TextTypeFlag(Tavo_TextType type) {
    return 1 << static_cast<int>(type);
}

class ITextLanguages {
public:
    virtual ~ITextLanguages() = default;
    // The text as it reads in the option language: the text itself for language 0, a line ID of
    // -1 or a type that is not translated; the stored translation otherwise (see RuntimeLanguages).
    virtual std::string GetDisplayText(const std::string& text, int lineID, Tavo_TextType type) const = 0;
    // The option text language (0 = the language the texts are written in).
    virtual int GetTextLanguage() const = 0;
    // The resource name of a line's speech audio in the option voice language, given its name in
    // the original language ("Speech/Detective12"); "" when speech audio is not translated.
    virtual std::string GetVoiceResourceName(const std::string& originalName) const = 0;
    // The language names; index = language number, entry 0 the language the texts are written in.
    virtual std::vector<std::string> GetLanguageNames() const = 0;
    // Chooses the text language in the player's options (an unknown index is refused with a
    // warning and changes nothing).
    virtual void SetTextLanguage(int language) = 0;
};

// The text in the option language through the languages service; the text itself without one.
std::string DisplayText(const std::string& text, int lineID, Tavo_TextType type);
// The option text language through the languages service; 0 without one.
int TextLanguageNow();

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::Tavo_TextType> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
