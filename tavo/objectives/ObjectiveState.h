#pragma once
// ObjectiveState: one named state of an objective. Content:
//     {"ID": 1, "label": "Solved", "stateType": "Complete"}

#include <span>
#include <string>

#include "engine/core/reflect/FieldVisitor.h"

namespace Tavo {

enum class ObjectiveStateType : int { Active = 1, Complete = 2, Fail = 3 };

// Which instances a menu lists.
enum class ObjectiveDisplayType : int { All = 0, ActiveOnly = 1, CompleteOnly = 2, FailedOnly = 3 };

class ObjectiveState {
public:
    int ID = 0;  // unique within its objective
    std::string label;
    int labelLineID = -1;
    std::string description;
    int descriptionLineID = -1;
    ObjectiveStateType stateType = ObjectiveStateType::Active;

    ObjectiveState() = default;
    ObjectiveState(int id, std::string stateLabel, ObjectiveStateType type);

    // The label, "(Untitled)" when it is empty.
    std::string Label() const;
    // Translated (language 0: as written).
    std::string GetLabel(int languageNumber) const;
    std::string GetDescription(int languageNumber) const;
    // All matches every state; the others match Active, Complete and Fail states.
    bool DisplayTypeMatches(ObjectiveDisplayType displayType) const;

    void VisitFields(Engine::FieldVisitor& visitor);
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::ObjectiveStateType> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::ObjectiveDisplayType> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
