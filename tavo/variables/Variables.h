#pragma once
// Variables: a component that gives any scene object its own list of variables ("component
// variables"). The list must keep its size while the object lives; saved values are written into the
// existing objects, so a GVar* taken from it stays valid while this component lives.
//
//     {"type": "Variables", "vars": [{"id": 0, "label": "Visits", "type": "Integer"}]}
//
// When it starts it builds its variables' translations and, unless its remembered state was already
// loaded this scene (MarkRememberedStateLoaded), each variable reads its link (updateLinkOnStart) or
// writes it.

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "tavo/variables/GVar.h"

namespace Tavo {

class Variables final : public Engine::Component {
public:
    std::vector<GVar> vars;

    // The variable with that ID (or label), refreshed from its link first; nullptr when none.
    GVar* GetVariable(int _id);
    GVar* GetVariable(std::string_view _name);
    // The same, and nullptr also when the variable is of another type.
    GVar* GetVariable(int _id, VariableType _type);
    GVar* GetVariable(std::string_view _name, VariableType _type);

    // Called by the remember component that restores these variables, so Start does not push the
    // start values over the loaded ones.
    void MarkRememberedStateLoaded() { rememberedStateLoaded_ = true; }

    void Start() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    bool rememberedStateLoaded_ = false;
};

}  // namespace Tavo
