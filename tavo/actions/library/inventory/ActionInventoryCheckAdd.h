#pragma once
// Two Actions made for this game's item-get screen.
//
// ActionInventoryCheckAdd ("Inventory: CheckAndAdd"): when the player carries none of the item, adds
// one unit and makes active the objective named by the item's property 2 (the objective a piece of
// information belongs to). With willWait it then waits 0.3 s and, while the menu "ItemGet" is on,
// frame by frame; it waits even when the item was held already. Skipping it adds without waiting.
//
//     {"type": "ActionInventoryCheckAdd", "invID": 12, "willWait": true}
//
// ActionInventoryMenuWait ("Inventory: MenuWait"): waits frame by frame while the menu named
// stringValue is on (at least one frame).

#include <string>

#include "tavo/actions/Action.h"

namespace Tavo {

inline constexpr const char* kItemGetMenuName = "ItemGet";
// The property of a piece of information that holds its objective's ID.
inline constexpr int kInformationObjectivePropertyID = 2;

class ActionInventoryCheckAdd final : public Action {
public:
    int parameterID = -1;
    int invID = 0;
    int invNumber = 0;

    ActionInventoryCheckAdd();

    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void Skip() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    void AddWhenMissing() const;
    int runtimeInvID_ = 0;
};

class ActionInventoryMenuWait final : public Action {
public:
    int parameterID = -1;
    int invID = 0;
    int invNumber = 0;
    std::string stringValue;  // the title of the menu to wait for

    ActionInventoryMenuWait();

    float Run() override;
    void Skip() override {}
    void VisitFields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Tavo
