#pragma once
// The four saved menu texts of the saved main data. Booleans are written "True" / "False".
//
//   menuLockData               "<menu id>:<locked>|..."              every menu, in order
//   menuVisibilityData         "<menu id>:<enabled>|..."             manually controlled menus
//   menuElementVisibilityData  "<menu id>:<element id>=<visible>+...|..."  menus with elements
//   menuJournalData            "<menu id>:<element id>:<line ids joined by ~>:<shown page>|..."
//
// Reading splits each text with a check of its piece count: a malformed piece is skipped with a
// warning naming the text, and no piece is read past its end. An unknown menu or element ID is
// skipped silently (the menu set may have changed since the save).

#include <memory>
#include <string>
#include <vector>

namespace Tavo {

class Menu;

std::string WriteMenuLockData(const std::vector<Menu*>& menus);
std::string WriteMenuVisibilityData(const std::vector<Menu*>& menus);
std::string WriteMenuElementVisibilityData(const std::vector<Menu*>& menus);

void ReadMenuLockData(const std::string& text, const std::vector<Menu*>& menus);
// Menus with a saved visibility turn on or off at once (no transition) to match.
void ReadMenuVisibilityData(const std::string& text, const std::vector<Menu*>& menus);
void ReadMenuElementVisibilityData(const std::string& text, const std::vector<Menu*>& menus);

// One journal entry of menuJournalData.
struct SavedJournal {
    int menuId = 0;
    int elementId = 0;
    std::vector<int> pageLineIds;
    int shownPage = 0;
};
std::string WriteMenuJournalData(const std::vector<SavedJournal>& journals);
std::vector<SavedJournal> ReadMenuJournalData(const std::string& text);

}  // namespace Tavo
