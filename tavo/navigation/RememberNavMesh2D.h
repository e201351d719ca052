#pragma once
// RememberNavMesh2D: put on a NavigationMesh's object so the holes added and removed at run time
// ("Scene: Change setting", NavigationMesh::AddHole / RemoveHole) survive scene changes and save
// games. Record NavMesh2DData: "_linkedIDs", the constant IDs of the mesh's hole colliders (a hole
// without a ConstantID cannot be saved and is reported). Loading clears the holes, adds each hole
// found by its ID (a missing one is reported and skipped) and rebuilds the walkable area.
//     {"type": "RememberNavMesh2D", "constantID": 7100}

#include "tavo/levelstorage/Remember.h"

namespace Tavo {

class RememberNavMesh2D final : public Remember {
public:
    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;
};

}  // namespace Tavo
