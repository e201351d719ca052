#pragma once
// ActionParallel ("ActionList: Run in parallel"): does nothing itself; the list follows all of its
// outputs at once, so each Continue or Skip output starts its own branch.
//
//     {"type": "ActionParallel", "endings": [{"resultAction": "Skip", "skipAction": 2},
//                                            {"resultAction": "Skip", "skipAction": 5}]}

#include <vector>

#include "tavo/actions/Action.h"

namespace Tavo {

class ActionParallel final : public Action {
public:
    std::vector<ActionEnd> endings;  // one per output; at least two

    ActionParallel();

    bool FollowsAllEnds() const override { return true; }
    // Every output, each Skip index resolved (the target Action's position when it is still in the
    // list, else the stored index with -1 turned into 0).
    std::vector<ActionEnd> Ends(const ActionSequence& actions) override;
    void VisitFields(Engine::FieldVisitor& visitor) override;
    void OnAfterLoad() override;
};

}  // namespace Tavo
