#pragma once
// RememberNPC: remembers a non-player character: whether its hotspot is on, where it stands (world
// position, Euler angles, local scale) and the character's own share (clips, speeds, facing, the
// path it walks and where along it, speech label). Record NPCData: isOn, LocX..LocZ, RotX..RotZ,
// ScaleX..ScaleZ, then the character's fields.
//
// Loading turns the hotspot on or off only when the object has no RememberHotspot of its own.
// At creation (while the game runs, unless data was loaded first) its hotspot is turned off when
// startState is Off.
//     {"type": "RememberNPC", "constantID": 30}

#include <string>

#include "tavo/levelstorage/Remember.h"

namespace Tavo {

class RememberNPC final : public Remember {
public:
    StartState startState = StartState::On;
    bool loadedData = false;

    void Start() override;
    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;
    void VisitFields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Tavo
