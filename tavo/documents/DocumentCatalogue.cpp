/*
 * Finds documents by a linear search on their ID; the first match wins if an ID occurs twice. The
 * returned pointers lead into the documents vector, so adding or removing entries can leave them
 * dangling.
 */
#include "tavo/documents/DocumentCatalogue.h"

namespace Tavo {

Document* DocumentCatalogue::GetDocument(int id) {
    // Casting const away is allowed because this object is itself not const.
    return const_cast<Document*>(static_cast<const DocumentCatalogue&>(*this).GetDocument(id));
}

const Document* DocumentCatalogue::GetDocument(int id) const {
    if (id < 0)
        return nullptr;
    for (const Document& document : documents) {
        if (document.ID == id)
            return &document;
    }
    return nullptr;
}

std::vector<int> DocumentCatalogue::GetIDs() const {
    std::vector<int> ids;
    ids.reserve(documents.size());
    for (const Document& document : documents)
        ids.push_back(document.ID);
    return ids;
}

void DocumentCatalogue::VisitFields(Engine::FieldVisitor& v) {
    Asset::VisitFields(v);
    v.Field("documents", documents);
}

}  // namespace Tavo
