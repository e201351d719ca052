/*
 * Turns lists of started objectives into save text and back, leaving the form of a single piece to
 * ObjectiveInstance.
 */
#include "tavo/objectives/ObjectivesData.h"

#include "tavo/variables/SavedText.h"

namespace Tavo {

std::string CreateObjectivesData(const ObjectiveInstances& instances) {
    std::string data;
    for (const auto& instance : instances) {
        if (!instance)
            continue;
        // Testing the text rather than the position means a null first entry leaves no leading
        // "|", since a written piece is never empty.
        if (!data.empty())
            data += '|';
        data += instance->SaveData();
    }
    return data;
}

ObjectiveInstances ReadObjectivesData(const std::string& data) {
    ObjectiveInstances instances;
    if (data.empty())
        return instances;
    for (std::string_view piece : SplitSavedText(data, '|')) {
        if (auto instance = ObjectiveInstance::FromSaveData(piece, data))
            instances.push_back(std::make_shared<ObjectiveInstance>(*instance));
    }
    return instances;
}

}  // namespace Tavo
