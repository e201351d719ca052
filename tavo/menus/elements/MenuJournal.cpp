/*
 * Keeps a list of text pages and shows one of them on a linked Text, picked by the 1-based number
 * in showPage. Adding, removing, turning and loading change the list or that number; PreDisplay
 * then gets the text from GetLabel and writes it to the Text. Depending on journalType the text
 * comes from this journal's pages, another journal of the same menu or the active document.
 * LoadPages takes its texts from the copy that OnAfterLoad makes, so OnAfterLoad has to run first.
 */
#include "tavo/menus/elements/MenuJournal.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "tavo/actions/RunActionListAsset.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/services/DocumentServices.h"
#include "tavo/kernel/services/LanguageServices.h"
#include "tavo/menus/Menu.h"

namespace Tavo {

namespace {

IDocumentViewer* JournalDocumentViewer() {
    return KickStarter::runtimeDocuments<IDocumentViewer>();
}

}  // namespace

int MenuJournal::PageCount() const {
    if (journalType == JournalType::DisplayActiveDocument) {
        const IDocumentViewer* documents = JournalDocumentViewer();
        return documents ? documents->GetActivePageCount() : 0;
    }
    return static_cast<int>(pages.size());
}

int MenuJournal::GetNumSlots() const {
    return PageCount() == 0 ? 0 : 1;
}

void MenuJournal::OnMenuTurnOn(Menu& menu) {
    (void)menu;
    if (journalType != JournalType::DisplayActiveDocument)
        return;
    // SetPage clamps the stored page to the document's page count and writes the result back to
    // the viewer.
    if (const IDocumentViewer* documents = JournalDocumentViewer())
        SetPage(documents->GetActiveLastOpenPage());
}

void JournalPage::VisitFields(Engine::FieldVisitor& v) {
    v.Field("lineID", lineID);
    v.Field("text", text);
}

bool MenuJournal::AddPage(const JournalPage& page, bool onlyAddNew, int index) {
    // A page with a negative line ID skips the duplicate check, so it is added even with
    // onlyAddNew.
    if (onlyAddNew && page.lineID >= 0 && std::any_of(pages.begin(), pages.end(), [&](const JournalPage& p) {
            return p.lineID == page.lineID;
        })) {
        return false;
    }
    const int count = static_cast<int>(pages.size());
    const int at = (index < 0 || index > count) ? count : index;
    pages.insert(pages.begin() + at, page);
    // at counts from 0 and showPage from 1: a page appended to three others gets at 3 and showPage
    // 4.
    if (!startFromPage)
        showPage = at + 1;
    else if (at < showPage)
        ++showPage;  // the page shown stays the same page
    if (ActionListAsset* asset = actionListOnAddPage.Get())
        RunActionListAsset(asset, 0, true);
    return true;
}

bool MenuJournal::RemovePage(int index) {
    const int at = index < 0 ? showPage - 1 : index;
    if (at < 0 || at >= static_cast<int>(pages.size()))
        return false;
    pages.erase(pages.begin() + at);
    // Removing a page before the shown one lowers its number: with showPage 3, removing index 0
    // calls SetPage(2), which is still the same page. Removing the shown page keeps the number, so
    // the next page takes its place, or the new last one through the clamp.
    SetPage(at < showPage - 1 ? showPage - 1 : showPage);
    return true;
}

void MenuJournal::RemoveAllPages() {
    pages.clear();
    showPage = 1;
}

void MenuJournal::SetPage(int pageNumber) {
    const int count = PageCount();
    // std::clamp needs a low bound no greater than the high one, so a count of 0 is handled apart.
    showPage = count == 0 ? 1 : std::clamp(pageNumber, 1, count);
    if (journalType == JournalType::DisplayActiveDocument) {
        if (IDocumentViewer* documents = JournalDocumentViewer())
            documents->SetActiveLastOpenPage(showPage);
    }
}

void MenuJournal::TurnPages(int amount, bool loop) {
    const int count = PageCount();
    if (count == 0)
        return;
    int target = showPage + amount;
    // Wraps 0-based; adding count lifts the negative remainder C++ gives. On page 1 of 5, turning
    // by -1 gives target 0: -1 % 5 is -1, plus 5 is 4, so page 5. Without loop, SetPage clamps
    // instead.
    if (loop)
        target = ((target - 1) % count + count) % count + 1;
    SetPage(target);
}

const MenuJournal& MenuJournal::Shown() const {
    if (journalType == JournalType::DisplayExistingJournal && GetParentMenu()) {
        // Only one step is followed: a target that itself shows another journal is refused, so two
        // journals naming each other cannot form a loop. An element that is not a MenuJournal
        // makes the cast null, and this journal shows itself.
        if (const auto* other =
                dynamic_cast<const MenuJournal*>(GetParentMenu()->GetElementWithName(otherJournalTitle));
            other && other != this && other->journalType != JournalType::DisplayExistingJournal) {
            return *other;
        }
    }
    return *this;
}

void MenuJournal::LoadPages(const std::vector<int>& lineIDs, int page) {
    pages.clear();
    for (int savedLineID : lineIDs) {
        JournalPage restored;
        restored.lineID = savedLineID;
        // pages was just cleared, so the texts come from the authored copy. The first authored
        // page with the ID wins.
        for (const JournalPage& authored : authoredPages_) {
            if (authored.lineID == savedLineID) {
                restored.text = authored.text;
                break;
            }
        }
        pages.push_back(std::move(restored));
    }
    // Comes after the rebuild because SetPage clamps to the new page count.
    SetPage(page);
}

bool MenuJournal::BindUI(Menu& menu, Engine::SceneObject& canvasRoot) {
    if (!MenuElement::BindUI(menu, canvasRoot))
        return false;
    Engine::SceneObject* object = LinkedObject();
    if (!object)
        return true;
    Engine::Text* text = object->GetComponent<Engine::Text>();
    if (!text)
        text = object->GetComponentInChildren<Engine::Text>(true);
    if (!text) {
        ReportMissingLinkedObject(menu, "Text");
        return false;
    }
    text_ = text;
    return true;
}

void MenuJournal::UnbindUI() {
    text_ = nullptr;
    MenuElement::UnbindUI();
}

void MenuJournal::PreDisplay(Menu& menu) {
    (void)menu;
    if (Engine::Text* text = text_.Get()) {
        const std::string shown = GetLabel(0, 0);
        if (text->text != shown)
            text->SetText(shown);
    }
}

std::string MenuJournal::GetLabel(int slot, int languageNumber) const {
    (void)slot;
    (void)languageNumber;
    if (journalType == JournalType::DisplayActiveDocument) {
        const IDocumentViewer* documents = JournalDocumentViewer();
        return documents ? documents->GetActivePageText(showPage) : std::string();
    }
    const MenuJournal& shown = Shown();
    // The number is that of the journal shown, so turning that journal also changes what appears
    // here.
    const int index = shown.showPage - 1;
    if (index < 0 || index >= static_cast<int>(shown.pages.size()))
        return {};
    const JournalPage& page = shown.pages[static_cast<std::size_t>(index)];
    return DisplayText(page.text, page.lineID, Tavo_TextType::JournalEntry);
}

void MenuJournal::OnAfterLoad() {
    MenuElement::OnAfterLoad();
    authoredPages_ = pages;
    SetPage(showPage);
}

void MenuJournal::VisitFields(Engine::FieldVisitor& v) {
    MenuElement::VisitFields(v);
    v.Field("journalType", journalType);
    v.Field("pages", pages);
    v.Field("showPage", showPage);
    v.Field("startFromPage", startFromPage);
    v.Field("actionListOnAddPage", actionListOnAddPage);
    v.Field("otherJournalTitle", otherJournalTitle);
}

}  // namespace Tavo

namespace Engine {

std::span<const EnumName> EnumTraits<Tavo::JournalType>::Names() {
    // Static storage is needed because the returned span only points at the array.
    static constexpr EnumName names[] = {
        {0, "NewJournal"}, {1, "DisplayExistingJournal"}, {2, "DisplayActiveDocument"}};
    return names;
}

}  // namespace Engine
