/*
 * Gives an objective state its displayed texts, its test against a menu's filter, and the field
 * and enum names used by reflection. Both translated getters hand the authored text to
 * TranslatedLine as the fallback.
 */
#include "tavo/objectives/ObjectiveState.h"

#include <utility>

#include "tavo/objectives/TranslatedLine.h"

namespace Tavo {

ObjectiveState::ObjectiveState(int id, std::string stateLabel, ObjectiveStateType type)
    : ID(id), label(std::move(stateLabel)), stateType(type) {}

std::string ObjectiveState::Label() const {
    return label.empty() ? "(Untitled)" : label;
}

std::string ObjectiveState::GetLabel(int languageNumber) const {
    // Label() is passed rather than the raw field, so an unlabelled state without a translation
    // shows "(Untitled)", while a translation still wins.
    return TranslatedLine(Label(), labelLineID, languageNumber);
}

std::string ObjectiveState::GetDescription(int languageNumber) const {
    return TranslatedLine(description, descriptionLineID, languageNumber);
}

bool ObjectiveState::DisplayTypeMatches(ObjectiveDisplayType displayType) const {
    switch (displayType) {
        case ObjectiveDisplayType::All:
            return true;
        case ObjectiveDisplayType::ActiveOnly:
            return stateType == ObjectiveStateType::Active;
        case ObjectiveDisplayType::CompleteOnly:
            return stateType == ObjectiveStateType::Complete;
        case ObjectiveDisplayType::FailedOnly:
            return stateType == ObjectiveStateType::Fail;
    }
    // Reached only by a value outside the enumerators, such as a cast 7, which then matches no
    // state.
    return false;
}

void ObjectiveState::VisitFields(Engine::FieldVisitor& v) {
    // These strings are the keys of the content, so renaming one stops existing content from
    // filling that field.
    v.Field("ID", ID);
    v.Field("label", label);
    v.Field("labelLineID", labelLineID);
    v.Field("description", description);
    v.Field("descriptionLineID", descriptionLineID);
    v.Field("stateType", stateType);
}

}  // namespace Tavo

namespace Engine {
std::span<const EnumName> EnumTraits<Tavo::ObjectiveStateType>::Names() {
    // Static because the returned span only points at the array.
    static constexpr EnumName names[] = {{1, "Active"}, {2, "Complete"}, {3, "Fail"}};
    return names;
}
std::span<const EnumName> EnumTraits<Tavo::ObjectiveDisplayType>::Names() {
    static constexpr EnumName names[] = {
        {0, "All"}, {1, "ActiveOnly"}, {2, "CompleteOnly"}, {3, "FailedOnly"}};
    return names;
}
}  // namespace Engine
