#pragma once
// RememberActionListParameters: remembers the parameter values of the action list on its object.
// Record ActionListParamData: paramData (each parameter's saved form joined by "{PARAM_SEP}"; ""
// when the object has no list). Loading fills the parameters by position when the list uses them.
//     {"type": "RememberActionListParameters", "constantID": 24}

#include "tavo/levelstorage/Remember.h"

namespace Tavo {

class RememberActionListParameters final : public Remember {
public:
    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;
};

}  // namespace Tavo
