#pragma once
// RememberNavMesh2D: remembers which colliders cut holes into the object's NavigationMesh. Record
// NavMesh2DData: _linkedIDs, the constant IDs of the hole colliders' objects (array text).
//
// A hole whose object has no constant ID cannot be saved: "Cannot save <mesh>'s holes because
// <hole> has no Constant ID!" is logged and the other holes are saved. Loading clears the holes,
// adds each one found by ID in the mesh's scene (a missing one is skipped with a warning) and has
// the navigation engine rebuild them.
//     {"type": "RememberNavMesh2D", "constantID": 60}

#include <string>

#include "tavo/levelstorage/Remember.h"

namespace Tavo {

class RememberNavMesh2D final : public Remember {
public:
    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;
};

}  // namespace Tavo
