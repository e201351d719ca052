#pragma once
// DocumentCatalogue: every document a game defines, a configuration asset named by the documents
// service (RuntimeDocuments' "catalogue").
//
//     {"type": "DocumentCatalogue", "documents": [{"ID": 0, "title": "...", "pages": [...]}]}

#include <vector>

#include "engine/core/Asset.h"
#include "tavo/documents/Document.h"

namespace Tavo {

class DocumentCatalogue final : public Engine::Asset {
public:
    std::vector<Document> documents;

    // The document with that ID; nullptr when there is none (or the ID is below 0).
    Document* GetDocument(int id);
    const Document* GetDocument(int id) const;
    // The IDs of every document, in catalogue order.
    std::vector<int> GetIDs() const;

    void VisitFields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Tavo
