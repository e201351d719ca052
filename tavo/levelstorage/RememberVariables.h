#pragma once
// RememberVariables: remembers the component variables of the Variables component on its object
// (after pulling their linked values), in the variable save text. Record VariablesData:
// variablesData. Loading replaces the values and pushes them out to their links.
//     {"type": "RememberVariables", "constantID": 21}

#include "tavo/levelstorage/Remember.h"

namespace Tavo {

class RememberVariables final : public Remember {
public:
    bool loadedData = false;

    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;
};

}  // namespace Tavo
