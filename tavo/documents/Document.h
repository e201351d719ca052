#pragma once
// Document: a readable thing the player collects and reads page by page (a letter, case notes).
// A plain record of the document catalogue (DocumentCatalogue.h).
//
//     {"ID": 0, "title": "捜査メモ", "titleLineID": 500, "rememberLastOpenPage": true,
//      "pages": [{"lineID": 501, "text": "..."}, {"lineID": 502, "text": "..."}]}
//
// Fields: "ID" (0), "title" (""), "titleLineID" (-1), "rememberLastOpenPage" (false: always reopens
// at page 1), "carryOnStart" (false), "texture" (a picture, none), "pages" (JournalPage list; page
// numbers shown to the player start at 1), "binID" (0, an inventory category).

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "tavo/menus/elements/MenuJournal.h"

namespace Tavo {

class Document {
public:
    int ID = 0;
    std::string title;
    int titleLineID = -1;
    bool rememberLastOpenPage = false;
    bool carryOnStart = false;
    Engine::AssetRef<Engine::Asset> texture;
    std::vector<JournalPage> pages;
    int binID = 0;

    Document() = default;
    // A new document with the lowest ID not in `idArray` (walked in order from 0).
    explicit Document(const std::vector<int>& idArray);

    // The title; an empty title becomes "(Untitled)".
    const std::string& Title();
    // The title in a language (0 = as written).
    std::string GetTitleText(int languageNumber) const;
    // The text of page `page` (1-based) in a language; "" when there is no such page.
    std::string GetPageText(int page, int languageNumber) const;
    int PageCount() const { return static_cast<int>(pages.size()); }

    void VisitFields(Engine::FieldVisitor& visitor);
};

}  // namespace Tavo
