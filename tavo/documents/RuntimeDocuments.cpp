/*
 * Tracks which documents the player carries, which one is open and the page each was left at. The
 * collection and the pages are kept by document ID, while the open document is a pointer into the
 * catalogue. Opening and closing announce themselves through the event manager, and changes to the
 * collection refresh the inventory boxes. A save share, registered at engine start and withdrawn
 * on destruction, writes this state to the player's record as text and reads it back.
 */
#include "tavo/documents/RuntimeDocuments.h"

#include <algorithm>
#include <charconv>

#include "tavo/documents/DocumentsSaveShare.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/kernel/services/LanguageServices.h"
#include "tavo/menus/PlayerMenus.h"
#include "tavo/save/PlayerData.h"
#include "tavo/save/SaveSystem.h"
#include "tavo/variables/SavedText.h"

namespace Tavo {

namespace {

// After the menus: restoring the menus turns off a document menu, which closes its document, and the
// saved open document must be opened after that.
constexpr int kDocumentsShareOrder = SaveShareOrder::Menus + 50;

// Accepts only text that is a number from first to last character: "12" passes, while "12a", " 12"
// and values too large for an int fail. "-3" passes too, so callers that need an ID test for 0 or
// more themselves. On failure `out` is not to be used.
bool DocumentsParseInt(std::string_view text, int& out) {
    if (text.empty())
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc{} && end == text.data() + text.size();
}

}  // namespace

RuntimeDocuments::RuntimeDocuments() : saveShare_(std::make_unique<DocumentsSaveShare>(*this)) {}

RuntimeDocuments::~RuntimeDocuments() = default;

void RuntimeDocuments::OnInitPersistentEngine() {
    // Drops the open document without a closing event, as this is a fresh start and not the player
    // putting it away.
    activeDocument_ = nullptr;
    collectedDocuments_.clear();
    lastOpenPages_.clear();
    // The flag keeps a repeated initialisation from registering the share twice. This comes before
    // the catalogue check, so the share is registered even in a game without documents.
    if (auto* saveSystem = KickStarter::saveSystem<SaveSystem>(); saveSystem && !shareRegistered_) {
        saveSystem->RegisterShare(*saveShare_, kDocumentsShareOrder);
        shareRegistered_ = true;
    }
    const DocumentCatalogue* documents = catalogue.Get();
    // A game without documents names no catalogue.
    if (!documents)
        return;
    for (const Document& document : documents->documents) {
        // The membership test keeps an ID that occurs twice in the catalogue from being collected
        // twice.
        if (document.carryOnStart && !DocumentIsInCollection(document.ID))
            collectedDocuments_.push_back(document.ID);
    }
}

void RuntimeDocuments::OnDestroy() {
    if (shareRegistered_) {
        // The save system was handed this component's own share, so it must be withdrawn before
        // the component goes away.
        if (auto* saveSystem = KickStarter::saveSystem<SaveSystem>())
            saveSystem->UnregisterShare(*saveShare_);
        shareRegistered_ = false;
    }
}

Document* RuntimeDocuments::GetDocument(int documentID) const {
    DocumentCatalogue* documents = catalogue.Get();
    return documents ? documents->GetDocument(documentID) : nullptr;
}

// --- Opening -----------------------------------------------------------------------------------------------

void RuntimeDocuments::OpenDocument(Document* document) {
    // Reopening the document already on show does nothing, so listeners get no second opening
    // event.
    if (!document || document == activeDocument_)
        return;
    // Listeners hear the old document close before they hear the new one open.
    if (activeDocument_)
        CloseDocument();
    // Set before the event, so a listener asking for the active title or page gets the new
    // document.
    activeDocument_ = document;
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnHandleDocument(document, true);
}

void RuntimeDocuments::OpenDocument(int documentID) {
    if (documentID < 0)
        return;
    OpenDocument(GetDocument(documentID));
}

void RuntimeDocuments::CloseDocument() {
    if (!activeDocument_)
        return;
    Document* closing = activeDocument_;
    // Cleared before the event, so listeners find nothing open and a nested CloseDocument returns
    // at once; the local copy still tells them which document it was.
    activeDocument_ = nullptr;
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnHandleDocument(closing, false);
}

// --- Collection --------------------------------------------------------------------------------------------

bool RuntimeDocuments::DocumentIsInCollection(int documentID) const {
    return std::find(collectedDocuments_.begin(), collectedDocuments_.end(), documentID) !=
           collectedDocuments_.end();
}

void RuntimeDocuments::AddToCollection(const Document& document) {
    if (DocumentIsInCollection(document.ID))
        return;
    // Appending keeps the collection in the order the documents were picked up, which is also the
    // order saved and listed.
    collectedDocuments_.push_back(document.ID);
    AfterCollectionChange();
}

void RuntimeDocuments::RemoveFromCollection(const Document& document) {
    const auto found = std::find(collectedDocuments_.begin(), collectedDocuments_.end(), document.ID);
    if (found == collectedDocuments_.end())
        return;
    // Only the ID leaves the collection: the document stays open if it was, and its last page is
    // kept for a later return.
    collectedDocuments_.erase(found);
    AfterCollectionChange();
}

void RuntimeDocuments::ClearCollection() {
    collectedDocuments_.clear();
    AfterCollectionChange();
}

void RuntimeDocuments::AfterCollectionChange() {
    if (PlayerMenus* menus = KickStarter::playerMenus())
        menus->ResetInventoryBoxes();
}

std::vector<int> RuntimeDocuments::GetCollectedDocumentIDs(
    const std::optional<std::vector<int>>& limitToCategoryIDs) const {
    // No filter returns the whole collection, even IDs the catalogue doesn't know. A filter that
    // is present but empty matches nothing, and under any filter unknown IDs are left out because
    // they have no category.
    if (!limitToCategoryIDs)
        return collectedDocuments_;
    std::vector<int> ids;
    for (const int id : collectedDocuments_) {
        const Document* document = id >= 0 ? GetDocument(id) : nullptr;
        if (document && std::find(limitToCategoryIDs->begin(), limitToCategoryIDs->end(), document->binID) !=
                            limitToCategoryIDs->end())
            ids.push_back(id);
    }
    return ids;
}

// --- Pages -------------------------------------------------------------------------------------------------

int RuntimeDocuments::GetLastOpenPage(const Document& document) const {
    // A document that doesn't remember its page ignores even an entry restored from a save.
    if (!document.rememberLastOpenPage)
        return 1;
    const auto found = lastOpenPages_.find(document.ID);
    return found == lastOpenPages_.end() ? 1 : found->second;
}

void RuntimeDocuments::SetLastOpenPage(const Document& document, int page) {
    // The page number is stored as given; GetPageText is what answers "" for a page that doesn't
    // exist.
    if (document.rememberLastOpenPage)
        lastOpenPages_[document.ID] = page;
}

// --- Saving ------------------------------------------------------------------------------------------------

void RuntimeDocuments::SavePlayerDocuments(PlayerData& playerData) const {
    // An ID of -1 stands for no open document, and OpenDocument ignores negative IDs on loading.
    playerData.activeDocumentID = activeDocument_ ? activeDocument_->ID : -1;
    std::string collected;
    // Collected documents 3 and 7 become "3|7"; with pages 2 and 5 remembered, the second text
    // holds "3:2" and "7:5" joined by '|'. The separator goes in front of every entry but the
    // first, so AssignPlayerDocuments meets no empty piece.
    for (const int id : collectedDocuments_) {
        if (!collected.empty())
            collected += '|';
        collected += std::to_string(id);
    }
    playerData.collectedDocumentData = collected;
    std::string pages;
    for (const auto& [id, page] : lastOpenPages_) {
        if (!pages.empty())
            pages += '|';
        pages += std::to_string(id) + ":" + std::to_string(page);
    }
    playerData.lastOpenDocumentPagesData = pages;
}

void RuntimeDocuments::AssignPlayerDocuments(const PlayerData& playerData) {
    // Loading replaces the collection instead of adding to it.
    collectedDocuments_.clear();
    const std::string& collected = playerData.collectedDocumentData;
    if (!collected.empty()) {
        for (std::string_view piece : SplitSavedText(collected, '|')) {
            int id = 0;
            // A bad piece costs only itself: "3|x|7" restores 3 and 7 and warns about x. IDs are
            // not checked against the catalogue here.
            if (DocumentsParseInt(piece, id) && id >= 0)
                collectedDocuments_.push_back(id);
            else
                WarnSkippedPiece("collected document data", piece, collected, "it is not a document ID");
        }
    }
    lastOpenPages_.clear();
    const std::string& pages = playerData.lastOpenDocumentPagesData;
    if (!pages.empty()) {
        for (std::string_view piece : SplitSavedText(pages, '|')) {
            const std::vector<std::string_view> fields = SplitSavedText(piece, ':');
            int id = 0;
            int page = 0;
            // The fields are parsed only once there are exactly two, so a piece such as "3" or
            // "3:2:1" goes to the warning without reading past the list.
            if (fields.size() == 2 && DocumentsParseInt(fields[0], id) && id >= 0 &&
                DocumentsParseInt(fields[1], page)) {
                // Page 1 is where every document opens anyway.
                if (page > 1)
                    lastOpenPages_[id] = page;
            } else {
                WarnSkippedPiece("last open document pages", piece, pages, "it is not ID:page");
            }
        }
    }
    // Comes after the pages are restored, so a listener that asks for the last open page gets the
    // loaded one. A saved -1 opens nothing.
    OpenDocument(playerData.activeDocumentID);
    // One refresh at the end covers the whole restored collection.
    AfterCollectionChange();
}

// --- IDocumentViewer ---------------------------------------------------------------------------------------

int RuntimeDocuments::Language() const {
    const auto* languages = KickStarter::runtimeLanguages<ITextLanguages>();
    // Without a language service the answer is 0, which shows the texts as written.
    return languages ? languages->GetTextLanguage() : 0;
}

std::string RuntimeDocuments::GetActiveDocumentTitle() const {
    return activeDocument_ ? activeDocument_->GetTitleText(Language()) : std::string();
}

std::string RuntimeDocuments::GetActivePageText(int page) const {
    return activeDocument_ ? activeDocument_->GetPageText(page, Language()) : std::string();
}

int RuntimeDocuments::GetActiveLastOpenPage() const {
    // Page 1 is also the answer when nothing is open.
    return activeDocument_ ? GetLastOpenPage(*activeDocument_) : 1;
}

void RuntimeDocuments::SetActiveLastOpenPage(int page) {
    if (activeDocument_)
        SetLastOpenPage(*activeDocument_, page);
}

std::string RuntimeDocuments::GetDocumentTitle(int documentID) const {
    const Document* document = GetDocument(documentID);
    return document ? document->GetTitleText(Language()) : std::string();
}

void RuntimeDocuments::VisitFields(Engine::FieldVisitor& v) {
    Component::VisitFields(v);
    // Only the catalogue is configuration; the collection, pages and open document travel through
    // PlayerData instead.
    v.Field("catalogue", catalogue);
}

}  // namespace Tavo
