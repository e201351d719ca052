#pragma once
// ActionADRewardStart ("AD Reward Start") and ActionADRewardEver ("AD Reward Ever"): the game's
// advertising steps. This build shows no advertisement, so each logs "ADReward AssignValue" when the
// list assigns its values, waits one frame, logs "ADReward End" and lets the list continue.
//
//     {"type": "ActionADRewardStart", "parameterID": -1, "isShow": false, "isShowEnd": false}

#include "tavo/actions/Action.h"

namespace Tavo {

class ActionADReward : public Action {
public:
    int parameterID = -1;
    bool isShow = false;     // an advertisement is showing; cleared when values are assigned
    bool isShowEnd = false;  // the advertisement has ended; cleared when values are assigned
    bool bodebug = false;

    void AssignValues(ParameterList* parameters) override;
    // First call: running, -1 (one frame). Second call: nothing is shown, so it logs and finishes.
    float Run() override;
    // Runs to completion at once.
    void Skip() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    explicit ActionADReward(const char* actionTitle);

private:
    void Finish();
};

class ActionADRewardStart final : public ActionADReward {
public:
    ActionADRewardStart() : ActionADReward("AD Reward Start") {}
};

class ActionADRewardEver final : public ActionADReward {
public:
    ActionADRewardEver() : ActionADReward("AD Reward Ever") {}
};

}  // namespace Tavo
