#pragma once
// What the menus ask of the documents service (RuntimeDocuments, tavo/documents), found with
// KickStarter::runtimeDocuments<IDocumentViewer>(). Without it no document is ever open.

#include <string>
#include <vector>

namespace Tavo {

class IDocumentViewer {
public:
    virtual ~IDocumentViewer() = default;
    // The open document's ID; -1 when none is open.
    virtual int GetActiveDocumentID() const = 0;
    // The open document's title in the option language; "" when none is open.
    virtual std::string GetActiveDocumentTitle() const = 0;
    // The open document's page count; 0 when none is open.
    virtual int GetActivePageCount() const = 0;
    // The text of page `page` (1-based) of the open document in the option language; "" when
    // there is no such page.
    virtual std::string GetActivePageText(int page) const = 0;
    // The page the open document opens at (1 unless it remembers a later one).
    virtual int GetActiveLastOpenPage() const = 0;
    // Remembers the page shown (only for documents that remember their last page).
    virtual void SetActiveLastOpenPage(int page) = 0;
    virtual void CloseDocument() = 0;
    // Opens the catalogue's document with that ID (nothing for an unknown ID).
    virtual void OpenDocument(int documentID) = 0;
    // The collected IDs in the order collected.
    virtual std::vector<int> GetCollectedDocumentIDs() const = 0;
    // A document's title in the option language; "" for an unknown ID.
    virtual std::string GetDocumentTitle(int documentID) const = 0;
};

}  // namespace Tavo
