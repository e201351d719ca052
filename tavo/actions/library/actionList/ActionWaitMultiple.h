#pragma once
// ActionWaitMultiple ("ActionList: Wait for preceding"): the branches that meet here continue as
// one, after the last of them has arrived. When its list is reset it counts the ways in (every
// end of another Action that jumps here, and every Continue end of the Action just before it);
// each arrival counts down and ends its branch until the last one, which follows this Action's
// own end. Further arrivals before the next reset end their branches.

#include "tavo/actions/Action.h"

namespace Tavo {

class ActionWaitMultiple final : public Action {
public:
    int triggersToWait = 0;

    ActionWaitMultiple();

    void Reset(ActionList* actionList) override;
    float Run() override;
    ActionEnd End(const ActionSequence& actions) override;
};

}  // namespace Tavo
