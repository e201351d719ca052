/*
 * Stores a set of labels under an ID, returns them by index and joins them into one text for
 * translation.
 */
#include "tavo/variables/PopUpLabelData.h"

#include <algorithm>

namespace Tavo {

// Counts up from the default ID of 1 until a value is free, so with 1, 2 and 4 in use the new set
// gets 3.
PopUpLabelData::PopUpLabelData(std::span<const int> idsInUse) {
    while (std::find(idsInUse.begin(), idsInUse.end(), id) != idsInUse.end())
        ++id;
}

std::string PopUpLabelData::GetValue(int index) const {
    if (index < 0 || index >= Length())
        return {};
    return labels[static_cast<std::size_t>(index)];
}

std::string PopUpLabelData::GetPopUpsString() const {
    std::string joined;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // The separator goes only between labels: "Morning" and "Noon" give "Morning]Noon".
        if (i > 0)
            joined += ']';
        joined += labels[i];
    }
    return joined;
}

bool PopUpLabelData::CanTranslate() const {
    return canTranslate && !GetPopUpsString().empty();
}

void PopUpLabelData::VisitFields(Engine::FieldVisitor& v) {
    v.Field("id", id);
    v.Field("labels", labels);
    v.Field("lineID", lineID);
    v.Field("canTranslate", canTranslate);
}

}  // namespace Tavo
