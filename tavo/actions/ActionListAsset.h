#pragma once
// ActionListAsset: an action list stored as a shared asset (resources/<name>.json), run through
// run-time copies (RuntimeActionList). Content:
//
//     {"type": "ActionListAsset", "actionListType": "PauseGameplay", "isSkippable": true,
//      "actions": [{"type": "ActionComment", "commentText": "Hello"}, ...]}
//
// Parameters: `parameters` are the defaults and are never changed at run time; the current values
// live in the run-time parameters, made from the defaults on first access (GetParameter,
// GetParameters). A run copies the current values when it starts, so later changes do not reach a
// run in progress; with revertToDefaultParametersAfterRunning the current values go back to the
// defaults once a run has copied them.

#include <vector>

#include "engine/core/Asset.h"
#include "tavo/actions/ActionEnums.h"
#include "tavo/actions/ActionParameter.h"
#include "tavo/actions/ActionSequence.h"
#include "tavo/kernel/services/ActionServices.h"

namespace Tavo {

class RuntimeActionList;

class ActionListAsset final : public Engine::Asset, public IInteractableList {
public:
    ActionSequence actions;
    bool isSkippable = true;
    ActionListType actionListType = ActionListType::PauseGameplay;
    bool unfreezePauseMenus = true;
    bool useParameters = false;
    bool canRunMultipleInstances = false;
    bool canSurviveSceneChanges = false;
    bool revertToDefaultParametersAfterRunning = false;
    ParameterList parameters;  // the defaults
    int tagID = -1;

    // isSkippable with PauseGameplay.
    bool IsSkippable() const { return isSkippable && actionListType == ActionListType::PauseGameplay; }

    // --- Parameters --------------------------------------------------------------------------------
    // The current parameter values, one per default (made on first access); nullptr unless
    // useParameters and defaults exist. Pointers stay valid until AfterDownloading or
    // ResetParameters empties the current values.
    ParameterList* GetParameters();
    // The current value of the parameter with that ID; nullptr when no default has that ID.
    ActionParameter* GetParameter(int id);
    // The defaults' count when useParameters, else 0.
    int NumParameters() const;
    const ParameterList& DefaultParameters() const { return parameters; }
    // Each given parameter's values go into the current parameter with the same ID.
    void AssignParameterValues(const ParameterList& newParameters);
    // Called once a run has copied the current values: empties them when
    // revertToDefaultParametersAfterRunning.
    void AfterDownloading();
    // The current values go back to the defaults.
    void ResetParameters();

    // --- Running -----------------------------------------------------------------------------------
    // From Action 0, no conversation, not skipping, added to the skip queue.
    void Interact() override;
    // Assigns the values first.
    RuntimeActionList* Interact(const ParameterList& newParameters);
    // The parameter form of RunActionListAsset.
    RuntimeActionList* Interact(int parameterID, int parameterValue);
    RuntimeActionList* RunFromIndex(int index);
    // Ends every run; logs how many.
    void KillAllInstances();

    void VisitFields(Engine::FieldVisitor& visitor) override;
    void OnAfterLoad() override;

private:
    ParameterList runtimeParameters_;
    bool runtimeParametersMade_ = false;
};

}  // namespace Tavo
