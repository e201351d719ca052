#pragma once
// MenuJournal: pages of text shown one at a time ("showPage", counted from 1). Pages can be added
// and removed at run time (ActionMenuState) and turned (ActionMenuJournal, OffsetJournal buttons);
// they are saved by their line IDs with the page shown.
//
//     {"type": "MenuJournal", "title": "Diary", "pages": [{"lineID": 10, "text": "Day one."}],
//      "linkedUiID": 110}
//
// Fields: "journalType" (NewJournal 0 default, DisplayExistingJournal 1: shows the journal titled
// "otherJournalTitle" of the same menu, DisplayActiveDocument 2: the pages of the open document, reopening at
// its last open page), "pages" (each "lineID" (-1: not saved) and "text"), "showPage" (1), "startFromPage"
// (false: a new page turns the journal to it), "actionListOnAddPage" (asset), "otherJournalTitle". Bound to a
// Text.

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Handle.h"
#include "tavo/actions/ActionListAsset.h"
#include "tavo/menus/MenuElement.h"

namespace Engine {
class Text;
}

namespace Tavo {

struct JournalPage {
    int lineID = -1;
    std::string text;
    void VisitFields(Engine::FieldVisitor& visitor);
};

enum class JournalType : int { NewJournal = 0, DisplayExistingJournal = 1, DisplayActiveDocument = 2 };

class MenuJournal final : public MenuElement {
public:
    JournalType journalType = JournalType::NewJournal;
    std::vector<JournalPage> pages;
    int showPage = 1;
    bool startFromPage = false;
    Engine::AssetRef<ActionListAsset> actionListOnAddPage;
    std::string otherJournalTitle;

    // Adds a page at `index` (0-based; < 0 or past the end: at the end). With onlyAddNew a page
    // whose line ID (>= 0) is already in the journal is not added again. Returns false when not
    // added.
    bool AddPage(const JournalPage& page, bool onlyAddNew, int index);
    // Removes the page at `index` (0-based; < 0: the page shown); false when there is none.
    bool RemovePage(int index);
    void RemoveAllPages();
    // Turns to a page (1-based), clamped to the pages there are.
    void SetPage(int pageNumber);
    // Turns by `amount` pages; with loop it wraps past either end.
    void TurnPages(int amount, bool loop);
    // The journal whose pages this one shows (itself, or the other journal of its menu).
    const MenuJournal& Shown() const;
    // Rebuilds the pages from saved line IDs (texts taken from the authored pages with the same
    // ID; unknown IDs give empty pages) and turns to the saved page.
    void LoadPages(const std::vector<int>& lineIDs, int page);

    // The pages there are: the open document's with DisplayActiveDocument.
    int PageCount() const;
    int GetNumSlots() const override;
    // A document journal opens at the document's last open page.
    void OnMenuTurnOn(Menu& menu) override;
    bool BindUI(Menu& menu, Engine::SceneObject& canvasRoot) override;
    void UnbindUI() override;
    void PreDisplay(Menu& menu) override;
    std::string GetLabel(int slot, int languageNumber) const override;
    void VisitFields(Engine::FieldVisitor& visitor) override;
    void OnAfterLoad() override;

private:
    std::vector<JournalPage> authoredPages_;
    Engine::Handle<Engine::Text> text_;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::JournalType> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
