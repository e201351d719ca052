#pragma once
// ActionTrackCheck ("Moveable: Check track position"): how far a draggable is along its track.
// method PositionValue compares the position (trackValue plus whole turns) with checkPosition by
// `condition`: EqualTo and NotEqualTo within errorMargin (0.05; strict bounds, so a margin of 0 is
// never equal), LessThan and MoreThan plainly. WithinSnapRegion asks whether the object is inside
// the region of the snap point snapID. A missing object, or an object without a track (warned),
// answers false.
//     {"type": "ActionTrackCheck", "dragObject": "Drawer", "method": "WithinSnapRegion", "snapID": 0}

#include "tavo/actions/ActionCheck.h"

namespace Tavo {

class Moveable_Drag;

enum class TrackCheckMethod : int { PositionValue = 0, WithinSnapRegion = 1 };

class ActionTrackCheck final : public ActionCheck {
public:
    Engine::Handle<Engine::SceneObject> dragObject;
    int dragConstantID = 0;
    int dragParameterID = -1;
    float checkPosition = 0.0f;
    int checkPositionParameterID = -1;
    float errorMargin = 0.05f;
    IntCondition condition = IntCondition::EqualTo;
    int snapID = 0;
    int snapParameterID = -1;
    TrackCheckMethod method = TrackCheckMethod::PositionValue;

    ActionTrackCheck();
    void AssignValues(ParameterList* parameters) override;
    bool CheckCondition() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Moveable_Drag* runtimeDragObject_ = nullptr;
    float runtimeCheckPosition_ = 0.0f;
    int runtimeSnapID_ = 0;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::TrackCheckMethod> {
    static std::span<const EnumName> Names() {
        static constexpr EnumName names[] = {{0, "PositionValue"}, {1, "WithinSnapRegion"}};
        return names;
    }
};
}  // namespace Engine
