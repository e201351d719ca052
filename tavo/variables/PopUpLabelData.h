#pragma once
// A shared set of pop-up labels, kept in the variables manager, that PopUp variables can use instead
// of their own labels (by setting popUpID to the set's id).
//
//     {"id": 1, "labels": ["Morning", "Noon", "Night"]}

#include <span>
#include <string>
#include <vector>

#include "engine/core/reflect/FieldVisitor.h"

namespace Tavo {

class PopUpLabelData {
public:
    int id = 1;  // from 1
    std::vector<std::string> labels;
    int lineID = -1;  // translation line of the joined labels; -1 = none
    bool canTranslate = true;

    PopUpLabelData() = default;
    // A new set for a manager whose sets use `idsInUse`: the lowest ID from 1 not in use.
    explicit PopUpLabelData(std::span<const int> idsInUse);

    // The label at `index`; "" outside the list.
    std::string GetValue(int index) const;
    int Length() const { return static_cast<int>(labels.size()); }
    // The labels joined with "]".
    std::string GetPopUpsString() const;
    // canTranslate, and there is some text to translate.
    bool CanTranslate() const;
    int ID() const { return id; }
    int LineID() const { return lineID; }

    void VisitFields(Engine::FieldVisitor& visitor);
};

}  // namespace Tavo
