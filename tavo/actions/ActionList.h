#pragma once
// ActionList: a list of Actions on a scene object, and the engine that runs it. Scene lists are
// registered with the scene's ActionListManager while they run; run-time copies of assets
// (RuntimeActionList) with the ActionListAssetManager.
//
// Running. Interact() starts from Action 0 (after triggerTime seconds of game time when it is
// positive); Interact(i, addToSkipQueue) from Action i. Each busy Action is a task of the engine's
// task scheduler owned by the list: an Action whose Run() returns 0 finishes at once and the next
// one starts in the same frame; one that asks for a wait is resumed by its task (see Action.h for
// the run contract). A list started by an Action (of its own or another list) registers at once and
// runs its first Action as soon as that Action's step has returned, so lists that start each other
// take turns instead of nesting (ListStartQueue.h). One list starts at most kMaxActionsPerFrame
// Actions in a frame; past that it warns once and goes on in the next frame. Ends are followed as the Action
// reports them: continue, stop, jump (a check that jumps onto itself re-checks every 0.05 s of game time), or
// start another list beside this one. The list ends when no branch is busy any more: at the end of that frame
// it is killed, which raises OnEndActionList. Kill() stops every task at once; none of them is resumed
// afterwards.
//
// Skipping. Skip(i) replays a skippable list in skip mode: every Action's Skip() applies its final
// effect and ends are followed as usual, so the whole list completes within the frame (checks
// follow the end they took when they last really ran). A replay that loops stops after more than
// 3 x (number of Actions) skipped Actions with a warning.
//
// Pausing. Pause() lets the busy Actions finish; each records its index in resumeIndices instead
// of following its end, and when the last one has finished the list is killed and its record keeps
// the indices. Resume(...) continues after (or, when asked, re-runs) each of them.
//
// Content (a component of a scene object):
//     {"type": "Cutscene", "actionListType": "PauseGameplay", "isSkippable": true,
//      "actions": [{"type": "ActionPause", "timeToPause": 1}, {"type": "ActionComment", ...}]}

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/WorkOwner.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskId.h"
#include "tavo/actions/ActionEnd.h"
#include "tavo/actions/ActionEnums.h"
#include "tavo/actions/ActionListAsset.h"
#include "tavo/actions/ActionParameter.h"
#include "tavo/actions/ActionSequence.h"
#include "tavo/kernel/services/ActionServices.h"

namespace Tavo {

class ActionList : public Engine::Component, public IInteractableList {
public:
    // Game seconds between the re-checks of a check that jumps onto itself.
    static constexpr double kSelfLoopDelay = 0.05;
    // The Actions one run of a list may start within one frame. Past it the list warns once and goes
    // on in the next frame, so a list that loops without waiting slows the game instead of freezing
    // it. (Lists that start each other are bounded by the list starts of a frame, ListStartQueue.h.)
    static constexpr int kMaxActionsPerFrame = 100000;
    // A run that has started more Actions than this within a frame, and more than it has (so it came
    // back to some), is warned about once as a probable loop, before it reaches the bound.
    static constexpr int kLoopWarningActions = 10000;

    // --- Authored ------------------------------------------------------------------------------------
    ActionSequence actions;
    bool isSkippable = true;   // the player may skip it (PauseGameplay lists only)
    float triggerTime = 0.0f;  // seconds before the list starts when run from Action 0
    bool autosaveAfter = false;
    ActionListType actionListType = ActionListType::PauseGameplay;
    // The object of a conversation to re-open when the list ends (see ConversationLink.h).
    Engine::Handle<Engine::SceneObject> conversation;
    Engine::AssetRef<ActionListAsset> assetFile;  // with source AssetFile
    ActionListSource source = ActionListSource::InScene;
    bool unfreezePauseMenus = true;
    bool useParameters = false;
    ParameterList parameters;
    int tagID = -1;
    // With source AssetFile: use the asset's current parameters instead of own copies.
    bool syncParamValues = true;

    // --- Run state -----------------------------------------------------------------------------------
    bool isSkipping = false;
    int LayerHotspot = 0;  // the settings' hotspot layer, read when the component is created
    int LayerOff = 0;      // the settings' deactivated layer
    std::vector<int> resumeIndices;
    bool pauseWhenActionFinishes = false;
    bool isChangingScene = false;  // execution holds until a scene change completes
    int skipIteractions = 0;       // Actions skipped in the current skip

    ActionList();
    ~ActionList() override;

    // --- Running -------------------------------------------------------------------------------------
    // From Action 0, honouring triggerTime, added to the skip queue when allowed.
    void Interact() override;
    // From Action i; the trigger delay applies only when i is 0. A list whose object is inactive
    // does not run (warning); an empty list or an index beyond the end is killed at once.
    void Interact(int i, bool addToSkipQueue);
    void RunFromIndex(int i) { Interact(i, true); }
    // Skip(0).
    void Skip() { Skip(0); }
    // Runs the list from i in skip mode. A RunInBackground list is run normally instead, and a list
    // that is not skippable is run normally from its start.
    void Skip(int i);
    // Stops the list at once and raises OnEndActionList.
    virtual void Kill();
    // Lets the busy Actions finish and keeps their indices (see the header comment).
    void Pause();
    // Continues a paused list: with no indices it is restarted; otherwise each index within the
    // list either runs again (rerunPreviousAction) or has its end followed.
    void Resume(int startIndex, const std::vector<int>& indices, const std::string& parameterData,
                bool rerunPreviousAction);

    // --- State ---------------------------------------------------------------------------------------
    // Some Action of the list has isRunning set.
    bool AreActionsRunning() const;
    // isSkippable with PauseGameplay.
    bool IsSkippable() const { return isSkippable && actionListType == ActionListType::PauseGameplay; }
    // The registry that holds this list reports it running.
    virtual bool IsRegisteredAsRunning() const;
    // The name an author knows the list by, for warnings: its object's name (a run of an asset: the
    // asset's resource name).
    virtual std::string AuthoredName() const;
    // Puts the list's object on the hotspot / deactivated layer.
    virtual void TurnOn();
    virtual void TurnOff();

    // --- Parameters ----------------------------------------------------------------------------------
    // The parameters the list's Actions see: nullptr unless useParameters; with source AssetFile
    // and syncParamValues the asset's current parameters (nullptr without an asset that has them),
    // else this list's own. Valid until the list or its asset change their parameter lists.
    ParameterList* GetRunParameters();
    // The first parameter with that label / ID among GetRunParameters(); nullptr when none.
    ActionParameter* GetParameter(const std::string& label);
    ActionParameter* GetParameter(int id);
    static ActionParameter* GetParameter(const std::string& label, ActionList* list);
    static ActionParameter* GetParameter(int id, ActionList* list);
    // The count of GetRunParameters() (0 without).
    int NumParameters();
    // "" unless useParameters; otherwise each parameter's saved form joined by "{PARAM_SEP}" (a
    // separator inside a saved form is escaped, see ParameterDataText.h).
    std::string GetParameterData();
    // With useParameters and non-empty data: piece k of the data goes into parameter k.
    void SetParameterData(const std::string& data);
    // With source AssetFile: takes the asset's Actions and (re)builds the parameters from the
    // asset's.
    void DownloadParameters();

    // --- Editing -------------------------------------------------------------------------------------
    ActionSequence& GetActions() { return actions; }
    // An empty list gets one default Action.
    void Initialise();
    // A new Action of the kind the ActionsManager names as default; nullptr (with an error) without
    // an ActionsManager or when the kind is unknown.
    static std::shared_ptr<Action> GetDefaultAction();

    // --- Internal steps (public so that registries and Actions can drive them) ------------------------
    // Registers the list and starts Action i.
    virtual void BeginActionList(int i, bool addToSkipQueue);
    // Hands the pause's indices to the registry and ends the list when nothing is busy.
    virtual void FinishPause();
    // Registers a resumed list (in the skip queue); false (with a warning) when its registry is
    // missing.
    virtual bool AddResumeToManager(int startIndex);
    // Clears isSkipping, stops every task and resets every Action.
    void ResetList();
    // Every Action's recorded result is forgotten.
    void ResetSkips();
    // Starts the first enabled Action from i as a task; past the end (or at an empty slot) the
    // branch ends.
    void ProcessAction(int i);
    // Follows the end of a finished Action (or records a pause); `index` is its position in the
    // list (found when not given).
    void EndAction(Action& action);
    void EndAction(Action& action, int index);
    void EndActionParallel(Action& action);
    void EndActionParallel(Action& action, int index);
    void ProcessActionEnd(const ActionEnd& end, int i, bool doStackOverflowDelay);
    // Ends the list at the end of the frame when no branch is busy.
    void CheckEndCutscene();
    // A start queued by StartFirstAction begins (unless the list stopped since, which moves its
    // generation on).
    void RunQueuedStart(int i, std::uint64_t generation);

    void Awake() override;
    void OnDestroy() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;
    void OnAfterLoad() override;

protected:
    // Starts Action i of a list that has just registered: at once, or, when the list was started by
    // an Action (some list is executing an Action right now), once that Action's step has returned
    // (see ListStartQueue.h), so lists that start each other never nest on the call stack.
    void StartFirstAction(int i);
    // Stores the result of a finished Action where later skips read it (a run-time copy of an asset
    // that runs several instances also gives it back to the asset's Action).
    virtual void ReturnLastResultToSource(const ActionEnd& end, int index) {
        (void)end;
        (void)index;
    }
    // Stops every task of the list and forgets the Actions waiting to start.
    void StopTasks();
    // Whether a wait of a busy Action counts in real time (assets blocking gameplay while a pause
    // menu is on).
    virtual bool WaitsInRealTime() const { return false; }

private:
    Engine::Task RunAction(std::shared_ptr<Action> action, int index);
    // Runs one step of an Action; an error escaping it is logged with the list and Action and ends
    // that branch (false).
    bool Guarded(Action& action, const std::function<void()>& step);
    Engine::Task PauseUntilStart(bool addToSkipQueue);
    Engine::Task DelayProcessAction(int i);
    // Processes Action i from a task resumed in the next frame.
    void StartInNextFrame(int i);
    Engine::Task ResumeInNextFrame(int i);
    // Guarded without starting the lists the step queued.
    bool GuardedStep(Action& action, const std::function<void()>& step);
    // Counts a start against this frame's bound; false when the start was handed to the next frame.
    bool CountStartInThisFrame(int i);
    Engine::Task EndCutscene();
    Engine::TaskId StartTask(Engine::Task task);
    void StartBranchAt(int i);
    void BeginFromIndex(int i, bool addToSkipQueue);
    void PrepareAction(Action& action);
    void AfterRunOrSkip(Action& action);
    // Some Action is busy or waits to start.
    bool IsBusy() const;
    Engine::WorkOwner TaskKey() const;

    // Actions waiting to start, depth first (the last entry starts next), and those queued by the
    // Action now being processed; together they keep long chains of instant Actions off the stack.
    std::vector<int> pendingStarts_;
    std::vector<int> queuedStarts_;
    bool draining_ = false;
    Engine::TaskId endCutsceneTask_;
    int waitingStarts_ = 0;              // starts queued or handed to the scheduler, not yet begun
    std::uint64_t startGeneration_ = 0;  // moves on when the list's tasks stop
    std::int64_t startsFrame_ = -1;
    int startsThisFrame_ = 0;
    bool warnedActionsPerFrame_ = false;
};

}  // namespace Tavo
