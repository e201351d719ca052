#pragma once
// RememberMoveable: remembers a moveable or draggable object across scene changes and save games
// (record MoveableData: isOn, trackValue, revolutions, LocX..LocZ, doEulerRotation, RotW, RotX,
// RotY, RotZ, ScaleX..ScaleZ, inWorldSpace). It stores whether a draggable is turned on, a
// track-bound draggable's track value and whole turns, the world position, world Euler angles and
// local scale, and a Moveable's move targets. Loading turns the draggable on or off, restores the
// placement, lets go of it, puts it back on its track at the stored value (ending any automatic
// move) and restores the Moveable's space and rotation. startState Off turns a draggable off when
// it is created, unless data was loaded first.
//     {"type": "RememberMoveable", "constantID": 41}

#include "tavo/levelstorage/Remember.h"
#include "tavo/moveables/MoveableData.h"

namespace Tavo {

class RememberMoveable final : public Remember {
public:
    StartState startState = StartState::On;
    bool loadedData = false;

    void Awake() override;
    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

    // The record as values (what SaveData writes).
    MoveableData SaveMoveableData() const;
    void LoadMoveableData(const MoveableData& data);
};

}  // namespace Tavo
