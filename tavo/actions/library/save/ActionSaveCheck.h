#pragma once
// ActionSaveCheck ("Save: Check"): compares the number of saves or profiles with a number, or
// checks whether saving is possible now, whether a slot is empty, whether a profile exists (by ID,
// or by index when checkByElementIndex) or whether a profile is named by a variable's text.
//
//     {"type": "ActionSaveCheck", "saveCheck": "NumberOfSaveGames", "intCondition": "MoreThan", "intValue":
//     0}
//     {"type": "ActionSaveCheck", "saveCheck": "IsSlotEmpty", "intValue": 2}

#include <string>

#include "tavo/actions/ActionCheck.h"
#include "tavo/actions/ActionConditions.h"
#include "tavo/actions/library/save/SaveActionEnums.h"

namespace Tavo {

class ActionSaveCheck final : public ActionCheck {
public:
    SaveCheck saveCheck = SaveCheck::NumberOfSaveGames;
    bool includeAutoSaves = true;
    bool checkByElementIndex = false;
    bool checkByName = false;
    int intValue = 0;
    int intValueParameterID = -1;
    IntCondition intCondition = IntCondition::EqualTo;
    std::string menuName;
    std::string elementName;
    int profileVarID = -1;

    ActionSaveCheck();

    void AssignValues(ParameterList* parameters) override;
    bool CheckCondition() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    int runtimeIntValue_ = 0;
};

}  // namespace Tavo
