#pragma once
// The objective Actions; each finishes at once. The player is playerID only when setPlayer is on
// and the objective is per-player; otherwise the current player.
//
// ActionObjectiveSet ("Objective: Set state"): sets an objective's state (starting it when needed),
//   then recalculates the menus that are on.
//       {"type": "ActionObjectiveSet", "objectiveID": 1, "newStateID": 1}
// ActionObjectiveCheck ("Objective: Check state"): output 0 when the objective is not started,
//   else 1 + the position of its current state in the objective's states. Needs two outputs or more
//   and an existing objective, else it stops the list with a warning.
// ActionObjectiveCheckType ("Objective: Check state type"): output = the current state's type
//   (1 active, 2 complete, 3 failed); 0 when not started or the objective does not exist.

#include "tavo/actions/Action.h"
#include "tavo/actions/ActionCheckMultiple.h"

namespace Tavo {

class ActionObjectiveSet final : public Action {
public:
    int objectiveID = 0;
    int newStateID = 0;
    bool selectAfter = false;
    int playerID = -1;
    bool setPlayer = false;

    ActionObjectiveSet();

    float Run() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;
};

class ActionObjectiveCheck final : public ActionCheckMultiple {
public:
    int objectiveID = 0;
    int playerID = -1;
    bool setPlayer = false;

    ActionObjectiveCheck();

    ActionEnd End(const ActionSequence& actions) override;
    void VisitFields(Engine::FieldVisitor& visitor) override;
};

class ActionObjectiveCheckType final : public ActionCheckMultiple {
public:
    int objectiveID = 0;
    int playerID = -1;
    bool setPlayer = false;

    ActionObjectiveCheckType();

    ActionEnd End(const ActionSequence& actions) override;
    void VisitFields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Tavo
