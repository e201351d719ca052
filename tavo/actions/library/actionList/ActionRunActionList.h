#pragma once
// ActionRunActionList ("ActionList: Run"): runs a scene list or an asset, optionally setting its
// parameters first (runMode), from its start or from a chosen Action. With willWait it waits until
// the started list has ended. It never acts on the list or asset that contains it (treated as not
// found). Started from a skippable blocking list, the new run stays out of the skip queue: skipping
// the caller replays this start in skip mode.
//
// Parameters: localParameters are the values sent, by position; parameterIDs give, per entry, -1
// or the ID of one of the calling list's parameters to copy the value from. The first time the
// values are sent they are realigned to the target's parameters by ID (a warning when the counts
// differ).
//
//     {"type": "ActionRunActionList", "listSource": "AssetFile", "invActionList": "Lists/Door",
//      "willWait": true}

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Handle.h"
#include "tavo/actions/Action.h"

namespace Tavo {

class ActionList;
class RuntimeActionList;

enum class RunMode : int { RunOnly = 0, SetParametersAndRun = 1, SetParametersOnly = 2 };

class ActionRunActionList final : public Action {
public:
    ActionListSource listSource = ActionListSource::InScene;
    Engine::Handle<ActionList> actionList;
    int constantID = 0;
    int parameterID = -1;
    Engine::AssetRef<ActionListAsset> invActionList;
    int assetParameterID = -1;
    bool runFromStart = true;
    int jumpToAction = 0;
    int jumpToActionParameterID = -1;
    std::weak_ptr<Action> jumpToActionActual;  // set by program code
    bool runInParallel = true;
    bool isSkippable = false;  // set by the running list
    ParameterList localParameters;
    std::vector<int> parameterIDs;
    RunMode runMode = RunMode::RunOnly;
    bool setParameters = false;  // old flag, upgraded to runMode
    Engine::Handle<RuntimeActionList> runtimeActionList;
    bool hasUpgradedAgain = false;

    ActionRunActionList();

    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void Skip() override;
    void SetCallerSkippable(bool callerIsSkippable) override { isSkippable = callerIsSkippable; }
    // Sends localParameters into the target's parameters (see the header comment).
    void SendParameters(ParameterList& externalParameters, bool sendingToAsset);
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    void Upgrade();
    int StartIndex(const ActionSequence& targetActions) const;
    // Sends the parameters to the target; false when the run ends there (SetParametersOnly).
    bool SendToTarget();
    bool TargetIsRunning() const;

    // The target, resolved before each run; handles, as the Action waits across frames.
    Engine::Handle<ActionList> runtimeList_;
    Engine::Handle<ActionListAsset> runtimeAsset_;
    int runtimeJumpToAction_ = 0;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::RunMode> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
