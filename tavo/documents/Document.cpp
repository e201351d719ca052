/*
 * Supplies a document's title and page texts in a chosen language, falling back to the text as
 * written when no translation can be had.
 */
#include "tavo/documents/Document.h"

#include "tavo/kernel/KickStarter.h"
#include "tavo/localisation/RuntimeLanguages.h"

namespace Tavo {

namespace {

std::string DocumentTranslated(const std::string& text, int lineID, int languageNumber) {
    // Language 0 is the original text and a negative line ID marks text without a translation
    // entry, so neither needs the language service.
    if (languageNumber <= 0 || lineID < 0)
        return text;
    const auto* languages = KickStarter::runtimeLanguages<RuntimeLanguages>();
    if (!languages)
        return text;
    std::string translated = languages->GetTranslation(text, lineID, languageNumber, Tavo_TextType::Document);
    return translated.empty() ? text : translated;
}

}  // namespace

Document::Document(const std::vector<int>& idArray) {
    ID = 0;
    // One pass finds the gap only when the IDs come in ascending order: for 0, 1, 3 the ID rises
    // to 1, then 2, and stays 2.
    for (const int id : idArray) {
        if (ID == id)
            ++ID;
    }
}

// Writes the placeholder into the record itself, unlike GetTitleText, which leaves the stored
// title empty.
const std::string& Document::Title() {
    if (title.empty())
        title = "(Untitled)";
    return title;
}

std::string Document::GetTitleText(int languageNumber) const {
    return DocumentTranslated(title.empty() ? std::string("(Untitled)") : title, titleLineID, languageNumber);
}

std::string Document::GetPageText(int page, int languageNumber) const {
    if (page < 1 || page > PageCount())
        return {};
    // Page 1 is stored at index 0; the check above has ruled out 0, negatives and numbers past the
    // end.
    const JournalPage& shown = pages[static_cast<std::size_t>(page - 1)];
    return DocumentTranslated(shown.text, shown.lineID, languageNumber);
}

void Document::VisitFields(Engine::FieldVisitor& v) {
    v.Field("ID", ID);
    v.Field("title", title);
    v.Field("titleLineID", titleLineID);
    v.Field("rememberLastOpenPage", rememberLastOpenPage);
    v.Field("carryOnStart", carryOnStart);
    v.Field("texture", texture);
    v.Field("pages", pages);
    v.Field("binID", binID);
}

}  // namespace Tavo
