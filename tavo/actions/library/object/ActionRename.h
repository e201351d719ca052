#pragma once
// ActionRename ("Hotspot: Rename"): gives a hotspot (or an NPC's hotspot) a new name, with its
// translation line "lineID" (-1 for none). An empty "newName" changes nothing.
//     {"type": "ActionRename", "hotspot": "Vase", "newName": "割れた花瓶"}

#include <string>

#include "tavo/actions/Action.h"
#include "tavo/actions/library/hotspot/HotspotActionTarget.h"

namespace Tavo {

class ActionRename final : public Action {
public:
    HotspotActionTarget target;
    std::string newName;
    int lineID = -1;

    ActionRename();
    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::Handle<Hotspot> runtimeHotspot_;
};

}  // namespace Tavo
