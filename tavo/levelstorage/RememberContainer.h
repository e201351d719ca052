#pragma once
// RememberContainer: remembers the entries of the Container on its object. Record ContainerData:
// _linkedIDs, _counts, _IDs (array texts: per entry in order its item ID, count and entry ID).
// Loading empties the container and puts the stored entries back; an emptied container stays empty.
//     {"type": "RememberContainer", "constantID": 22}

#include "tavo/levelstorage/Remember.h"

namespace Tavo {

class RememberContainer final : public Remember {
public:
    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;
};

}  // namespace Tavo
