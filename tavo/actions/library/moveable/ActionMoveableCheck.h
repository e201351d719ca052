#pragma once
// ActionMoveableCheck ("Moveable: Check held by player"): whether the player's finger holds a
// draggable or pick-up object now. The object is dragObject, or the one with constantID, or a
// SceneObject parameter (parameterID). A missing object, or one that is not draggable, is false.
//     {"type": "ActionMoveableCheck", "dragObject": "Dial"}

#include "tavo/actions/ActionCheck.h"

namespace Tavo {

class DragBase;

class ActionMoveableCheck final : public ActionCheck {
public:
    Engine::Handle<Engine::SceneObject> dragObject;
    int constantID = 0;
    int parameterID = -1;

    ActionMoveableCheck();
    void AssignValues(ParameterList* parameters) override;
    bool CheckCondition() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    DragBase* runtimeDragObject_ = nullptr;
};

}  // namespace Tavo
