#pragma once
// The Actions that steer other lists: ActionStopActionList ("ActionList: Kill"),
// ActionPauseActionList ("ActionList: Pause or resume") and ActionCheckActionList ("ActionList:
// Check running"). Each names its target as a scene list (reference, ConstantID or scene-object
// parameter) or an asset (listSource).

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Handle.h"
#include "tavo/actions/Action.h"
#include "tavo/actions/ActionCheck.h"

namespace Tavo {

class ActionList;
class RuntimeActionList;

// Ends a scene list, or the runs of an asset (except the run that contains this Action). Instant.
// An ended list also leaves the skip queue: skipping the cutscene later does not replay it.
class ActionStopActionList final : public Action {
public:
    ActionListSource listSource = ActionListSource::InScene;
    Engine::Handle<ActionList> actionList;
    int constantID = 0;
    int parameterID = -1;
    Engine::AssetRef<ActionListAsset> invActionList;
    bool killAllInstances = false;

    ActionStopActionList();

    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::Handle<ActionList> runtimeList_;
};

enum class PauseResume : int { Pause = 0, Resume = 1 };

// Pauses or resumes a scene list or the runs of an asset. A pause with willWait waits until the
// paused runs have stopped. A list cannot pause itself (a warning; the list goes on).
class ActionPauseActionList final : public Action {
public:
    PauseResume pauseResume = PauseResume::Pause;
    ActionListSource listSource = ActionListSource::InScene;
    Engine::AssetRef<ActionListAsset> actionListAsset;
    bool rerunPausedActions = false;
    Engine::Handle<ActionList> actionList;
    int constantID = 0;
    int parameterID = -1;

    ActionPauseActionList();

    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    bool AnyPausedRunIsRunning() const;

    Engine::Handle<ActionList> runtimeList_;
    std::vector<Engine::Handle<RuntimeActionList>> runtimeActionLists_;
};

// True while the target scene list (any run of it, for a run of an asset) or any run of the target
// asset is running. Looping the true output back onto this Action waits until the target has
// ended (the loop re-checks every 0.05 s). While skipped it is false for a skippable target, which the skip
// will have finished; with checkSelfSkipping it is true exactly while this Action is being skipped.
class ActionCheckActionList final : public ActionCheck {
public:
    ActionListSource listSource = ActionListSource::InScene;
    bool checkSelfSkipping = false;
    Engine::Handle<ActionList> actionList;
    int constantID = 0;
    int parameterID = -1;
    Engine::AssetRef<ActionListAsset> actionListAsset;
    int assetParameterID = -1;
    bool isSkipping = false;

    ActionCheckActionList();

    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void Skip() override { isSkipping = true; }
    bool CheckCondition() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::Handle<ActionList> runtimeList_;
    Engine::Handle<ActionListAsset> runtimeAsset_;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::PauseResume> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
