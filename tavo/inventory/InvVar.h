#pragma once
// InvVar: an item property or a scene attribute. It is a GVar whose value lives in the GVar value
// fields (val, floatVal, textVal, vector3Val, popUps), with a limit to item categories. Content
// declares it with the GVar field names and the two below, e.g.
//     {"id": 2, "label": "Weight", "type": "Float", "floatVal": 0.5,
//      "limitToCategories": true, "categoryIDs": [1, 3]}

#include <string>
#include <vector>

#include "engine/core/reflect/FieldVisitor.h"
#include "tavo/variables/GVar.h"

namespace Tavo {

class InvVar : public GVar {
public:
    bool limitToCategories = false;
    std::vector<int> categoryIDs;  // with limitToCategories: the item categories the property applies to

    using GVar::GVar;

    // A copy of every field whose backups hold the copied val and floatVal, as GVar::CopyOf (how a
    // catalogue property becomes an item's value).
    static InvVar CopyOf(const InvVar& source);

    // The value as an item shows it, in a language (0 = as written): "True" when val is 1 else
    // "False"; val × itemCount; floatVal × itemCount (formatted as a variable shows floats); the text
    // (translated when languageNumber > 0); the chosen pop-up label in that language; "(x, y, z)".
    std::string GetDisplayValue(int languageNumber, int itemCount) const;

    // Takes other's text, pop-up labels, vector and translation line IDs, and its val and floatVal
    // either copied or, with addValues, added to this one's (an integer sum saturates at the int
    // range). The fields are written directly, so no change is announced; the cached translations
    // are rebuilt for the new text.
    void TransferValues(const InvVar& other, bool addValues);

    // The GVar fields first, then limitToCategories and categoryIDs.
    void VisitFields(Engine::FieldVisitor& visitor);
};

}  // namespace Tavo
