/*
 * Turns menu locks, visibility, element visibility and journals into compact text and back.
 * Entries are separated by '|' and fields by ':', with '+' and '=' inside element lists and '~'
 * between journal pages. The writers add a separator after each entry and drop the last one, so no
 * state gives an empty string, which the readers accept as nothing to do. Readers warn about a
 * malformed entry, skip it and go on with the rest. Menus are matched by id, so their order may
 * change between saving and loading.
 */
#include "tavo/menus/MenuSaveData.h"

#include <charconv>
#include <optional>

#include "engine/log/Log.h"
#include "tavo/menus/Menu.h"

namespace Tavo {

namespace {

// Empty pieces are kept: "a||b" gives "a", "" and "b", and an empty text gives one empty piece.
// That is why the readers test for empty text before splitting.
std::vector<std::string> SplitMenuText(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        pieces.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return pieces;
}

std::optional<int> ParseMenuInt(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The whole text must be a number: "12x" stops before the end and is refused, and a value too
    // large for int sets the error code.
    if (result.ec != std::errc() || result.ptr != end || text.empty())
        return std::nullopt;
    return value;
}

// Only the exact spellings made by MenuBoolText are accepted; "true" or "1" makes the entry
// malformed.
std::optional<bool> ParseMenuBool(const std::string& text) {
    if (text == "True")
        return true;
    if (text == "False")
        return false;
    return std::nullopt;
}

const char* MenuBoolText(bool value) {
    return value ? "True" : "False";
}

void WarnMalformedMenuPiece(const char* textName, const std::string& piece) {
    Engine::Log::Warning(std::string("Saved ") + textName + ": skipping the malformed entry '" + piece +
                         "'.");
}

Menu* MenuWithSavedId(const std::vector<Menu*>& menus, int id) {
    for (Menu* menu : menus) {
        // Null entries are passed over, and with duplicate ids the first menu wins.
        if (menu && menu->id == id)
            return menu;
    }
    return nullptr;
}

// Entries "<id>:<bool>" separated by '|'; calls apply for each well-formed one.
template <class Apply>
void ReadIdBoolPairs(const std::string& text, const char* textName, Apply apply) {
    if (text.empty())
        return;
    for (const std::string& piece : SplitMenuText(text, '|')) {
        const std::vector<std::string> parts = SplitMenuText(piece, ':');
        // The piece count is checked before parts is indexed, so an entry without exactly one ':'
        // becomes an empty id and is reported as malformed.
        const std::optional<int> id = parts.size() == 2 ? ParseMenuInt(parts[0]) : std::nullopt;
        const std::optional<bool> value = parts.size() == 2 ? ParseMenuBool(parts[1]) : std::nullopt;
        if (!id || !value) {
            WarnMalformedMenuPiece(textName, piece);
            continue;
        }
        apply(*id, *value);
    }
}

}  // namespace

std::string WriteMenuLockData(const std::vector<Menu*>& menus) {
    std::string text;
    // Menu 3 locked and menu 5 unlocked give "3:True|5:False".
    for (const Menu* menu : menus)
        text += menu->IdString() + ":" + MenuBoolText(menu->isLocked) + "|";
    if (!text.empty())
        text.pop_back();
    return text;
}

std::string WriteMenuVisibilityData(const std::vector<Menu*>& menus) {
    std::string text;
    for (const Menu* menu : menus) {
        // Only menus turned on and off by hand are saved; the others do not appear in the text.
        if (menu->IsManualControlled())
            text += menu->IdString() + ":" + MenuBoolText(menu->IsEnabled()) + "|";
    }
    if (!text.empty())
        text.pop_back();
    return text;
}

std::string WriteMenuElementVisibilityData(const std::vector<Menu*>& menus) {
    std::string text;
    for (const Menu* menu : menus) {
        // A menu without elements is left out; otherwise the pop_back after the loop would remove
        // the ':' instead of a trailing '+'.
        if (menu->elements.empty())
            continue;
        text += menu->IdString() + ":";
        // Menu 3 with element 1 shown and element 2 hidden gives "3:1=True+2=False".
        for (const auto& element : menu->elements)
            text += element->IdString() + "=" + MenuBoolText(element->IsVisible()) + "+";
        text.pop_back();
        text += "|";
    }
    if (!text.empty())
        text.pop_back();
    return text;
}

void ReadMenuLockData(const std::string& text, const std::vector<Menu*>& menus) {
    ReadIdBoolPairs(text, "menuLockData", [&](int id, bool locked) {
        // An id that no longer has a menu is ignored without a warning, and menus not named in the
        // text keep their lock state.
        if (Menu* menu = MenuWithSavedId(menus, id))
            menu->isLocked = locked;
    });
}

void ReadMenuVisibilityData(const std::string& text, const std::vector<Menu*>& menus) {
    ReadIdBoolPairs(text, "menuVisibilityData", [&](int id, bool enabled) {
        Menu* menu = MenuWithSavedId(menus, id);
        if (!menu)
            return;
        // Goes through the menu's own on and off calls instead of setting a flag, unlike the lock
        // reader above.
        if (enabled)
            menu->TurnOnMenu(false);
        else
            menu->TurnOffMenu(false);
    });
}

void ReadMenuElementVisibilityData(const std::string& text, const std::vector<Menu*>& menus) {
    if (text.empty())
        return;
    for (const std::string& piece : SplitMenuText(text, '|')) {
        const std::vector<std::string> parts = SplitMenuText(piece, ':');
        const std::optional<int> menuId = parts.size() == 2 ? ParseMenuInt(parts[0]) : std::nullopt;
        if (!menuId) {
            WarnMalformedMenuPiece("menuElementVisibilityData", piece);
            continue;
        }
        // The menu may be null here; its entries are still parsed so that malformed ones are
        // reported, but nothing is applied.
        Menu* menu = MenuWithSavedId(menus, *menuId);
        for (const std::string& entry : SplitMenuText(parts[1], '+')) {
            const std::vector<std::string> pair = SplitMenuText(entry, '=');
            const std::optional<int> elementId = pair.size() == 2 ? ParseMenuInt(pair[0]) : std::nullopt;
            const std::optional<bool> visible = pair.size() == 2 ? ParseMenuBool(pair[1]) : std::nullopt;
            if (!elementId || !visible) {
                WarnMalformedMenuPiece("menuElementVisibilityData", entry);
                continue;
            }
            if (!menu)
                continue;
            for (auto& element : menu->elements) {
                // The first element with the id takes the value; an unknown id changes nothing.
                if (element->ID == *elementId) {
                    element->SetVisible(*visible);
                    break;
                }
            }
        }
        // The layout is recalculated once, after all of the menu's entries are applied, instead of
        // once per element.
        if (menu)
            menu->Recalculate();
    }
}

std::string WriteMenuJournalData(const std::vector<SavedJournal>& journals) {
    std::string text;
    for (const SavedJournal& journal : journals) {
        // Menu 4, element 2, pages 10 and 11, shown page 1 give "4:2:10~11:1". Without pages the
        // third field is empty, as in "4:2::0", but its colons remain so that the field count
        // stays four.
        text += std::to_string(journal.menuId) + ":" + std::to_string(journal.elementId) + ":";
        for (std::size_t i = 0; i < journal.pageLineIds.size(); ++i)
            text += (i ? "~" : "") + std::to_string(journal.pageLineIds[i]);
        text += ":" + std::to_string(journal.shownPage) + "|";
    }
    if (!text.empty())
        text.pop_back();
    return text;
}

std::vector<SavedJournal> ReadMenuJournalData(const std::string& text) {
    std::vector<SavedJournal> journals;
    if (text.empty())
        return journals;
    for (const std::string& piece : SplitMenuText(text, '|')) {
        const std::vector<std::string> parts = SplitMenuText(piece, ':');
        // Journals need four fields.
        if (parts.size() != 4) {
            WarnMalformedMenuPiece("menuJournalData", piece);
            continue;
        }
        SavedJournal journal;
        const std::optional<int> menuId = ParseMenuInt(parts[0]);
        const std::optional<int> elementId = ParseMenuInt(parts[1]);
        const std::optional<int> shown = ParseMenuInt(parts[3]);
        bool pagesOk = true;
        // An empty field means no pages. Splitting it would give one empty piece, which
        // ParseMenuInt refuses, and the journal would be lost.
        if (!parts[2].empty()) {
            for (const std::string& line : SplitMenuText(parts[2], '~')) {
                const std::optional<int> lineId = ParseMenuInt(line);
                if (!lineId) {
                    pagesOk = false;
                    break;
                }
                journal.pageLineIds.push_back(*lineId);
            }
        }
        // One bad number drops the whole journal, including pages already read, so the caller does
        // not receive a partly filled one.
        if (!menuId || !elementId || !shown || !pagesOk) {
            WarnMalformedMenuPiece("menuJournalData", piece);
            continue;
        }
        journal.menuId = *menuId;
        journal.elementId = *elementId;
        journal.shownPage = *shown;
        journals.push_back(std::move(journal));
    }
    return journals;
}

}  // namespace Tavo
