#pragma once
// ActionTrackSet ("Moveable: Set track position"): moves a draggable along its track to
// positionAlong (0 to 1) at `speed` (200), or at once with isInstant (or a speed of 0 or less,
// which also cancels a move under way). With stopOnCollide the move also carries layerMask; with
// removePlayerControl the player's hold is taken away. With willWait the Action waits until the
// object is within 0.01 of the target. The object is dragObject, or the one with dragConstantID,
// or a SceneObject parameter (dragParameterID); positionAlong may come from a Float parameter
// (positionParameterID). A missing object finishes at once; one without a track is reported.
//     {"type": "ActionTrackSet", "dragObject": "Drawer", "positionAlong": 1, "willWait": true}

#include <cstdint>

#include "tavo/actions/Action.h"

namespace Tavo {

class Moveable_Drag;

class ActionTrackSet final : public Action {
public:
    Engine::Handle<Engine::SceneObject> dragObject;
    int dragParameterID = -1;
    int dragConstantID = 0;
    float positionAlong = 0.0f;
    int positionParameterID = -1;
    float speed = 200.0f;
    bool removePlayerControl = false;
    bool isInstant = false;
    bool stopOnCollide = false;
    int layerMask = 1;

    ActionTrackSet();
    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void Skip() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Moveable_Drag* runtimeDragObject_ = nullptr;
    float runtimePositionAlong_ = 0.0f;
};

}  // namespace Tavo
