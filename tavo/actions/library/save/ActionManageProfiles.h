#pragma once
// ActionManageProfiles ("Save: Manage profiles"): creates a profile (labelled with a variable's
// text when useCustomLabel), or deletes, renames or switches to one: the active profile, one by
// index (literal or from a variable) or one by ID. Needs the settings' useProfiles.
//
//     {"type": "ActionManageProfiles", "manageProfileType": "CreateProfile", "useCustomLabel": true, "varID":
//     4}

#include <string>

#include "tavo/actions/Action.h"
#include "tavo/actions/library/save/SaveActionEnums.h"

namespace Tavo {

class ActionManageProfiles final : public Action {
public:
    ManageProfileType manageProfileType = ManageProfileType::CreateProfile;
    DeleteProfileType deleteProfileType = DeleteProfileType::ActiveProfile;
    int profileIndex = 0;
    int profileIndexParameterID = -1;
    int varID = -1;
    int slotVarID = -1;
    bool useCustomLabel = false;
    std::string menuName;
    std::string elementName;

    ActionManageProfiles();

    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    int runtimeProfileIndex_ = 0;
};

}  // namespace Tavo
