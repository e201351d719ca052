#pragma once
// RememberName: remembers the object's name. Record NameData: newName.
//     {"type": "RememberName", "constantID": 12}

#include "tavo/levelstorage/Remember.h"

namespace Tavo {

class RememberName final : public Remember {
public:
    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;
};

}  // namespace Tavo
