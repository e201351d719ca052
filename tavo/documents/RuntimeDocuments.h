#pragma once
// RuntimeDocuments: which documents the player has collected, which one is open and the page each
// was last left at; a game-wide service on the persistent engine object
// (KickStarter::runtimeDocuments()).
//
// Data field: "catalogue" (a DocumentCatalogue asset). Opening raises OnOpenDocument (after
// OnCloseDocument for a document that was open); menus of appear type OnViewDocument show the open
// document. Saved with the player record (DocumentsSaveShare.h):
//   activeDocumentID           the open document's ID, -1 for none
//   collectedDocumentData      the collected IDs joined by "|", e.g. "3|0|7"
//   lastOpenDocumentPagesData  ID + ":" + page per remembered page, joined by "|", e.g. "3:2|7:5"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "tavo/documents/DocumentCatalogue.h"
#include "tavo/kernel/services/DocumentServices.h"
#include "tavo/kernel/services/PersistentService.h"

namespace Tavo {

struct PlayerData;
class ISaveShare;

class RuntimeDocuments final : public Engine::Component, public IPersistentService, public IDocumentViewer {
public:
    RuntimeDocuments();
    ~RuntimeDocuments() override;

    // Data.
    Engine::AssetRef<DocumentCatalogue> catalogue;

    // Empties the store, then collects every carryOnStart document in catalogue order.
    void OnInitPersistentEngine() override;

    // nullptr when none is open.
    Document* ActiveDocument() const { return activeDocument_; }
    // Nothing for nullptr or the document already open.
    void OpenDocument(Document* document);
    void OpenDocument(int documentID) override;
    void CloseDocument() override;

    bool DocumentIsInCollection(int documentID) const;
    void AddToCollection(const Document& document);
    void RemoveFromCollection(const Document& document);
    void ClearCollection();
    // All collected IDs; with categories, only those of existing documents in them.
    std::vector<int> GetCollectedDocumentIDs(const std::optional<std::vector<int>>& limitToCategoryIDs) const;

    // 1 unless the document remembers its last page and one is stored.
    int GetLastOpenPage(const Document& document) const;
    // Stored only for documents that remember their last page.
    void SetLastOpenPage(const Document& document, int page);

    // The player record's three document fields.
    void SavePlayerDocuments(PlayerData& playerData) const;
    // Restores them; pieces that cannot be read are skipped with a warning.
    void AssignPlayerDocuments(const PlayerData& playerData);

    // The catalogue document with that ID; nullptr when none.
    Document* GetDocument(int documentID) const;

    // --- IDocumentViewer -------------------------------------------------------------------------
    int GetActiveDocumentID() const override { return activeDocument_ ? activeDocument_->ID : -1; }
    std::string GetActiveDocumentTitle() const override;
    int GetActivePageCount() const override { return activeDocument_ ? activeDocument_->PageCount() : 0; }
    std::string GetActivePageText(int page) const override;
    int GetActiveLastOpenPage() const override;
    void SetActiveLastOpenPage(int page) override;
    std::vector<int> GetCollectedDocumentIDs() const override { return collectedDocuments_; }
    std::string GetDocumentTitle(int documentID) const override;

    void OnDestroy() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    void AfterCollectionChange();
    int Language() const;

    Document* activeDocument_ = nullptr;
    std::vector<int> collectedDocuments_;
    std::map<int, int> lastOpenPages_;
    std::unique_ptr<ISaveShare> saveShare_;
    bool shareRegistered_ = false;
};

}  // namespace Tavo
