#pragma once
// ActionCharChildPathFind ("Character: Move to point child object"): as "Move to point", but the
// destination is the marker's child named childObjectName when it has one, else the marker itself.
//
//     {"type": "ActionCharChildPathFind", "charToMove": "Assistant", "marker": "Desk",
//      "childObjectName": "WalkTo", "willWait": true}

#include <string>

#include "tavo/actions/library/character/ActionCharPathFind.h"

namespace Tavo {

class ActionCharChildPathFind final : public ActionCharPathFind {
public:
    std::string childObjectName;

    ActionCharChildPathFind();

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    Engine::SceneObject* Destination() const override;
};

}  // namespace Tavo
