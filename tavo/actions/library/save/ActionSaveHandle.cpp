/*
 * Starts a save or load and holds the action list until the SaveSystem answers through
 * EventManager. The first Run subscribes, calls Perform and either ends at once or sets isRunning;
 * later Runs wait for recievedCallback, which the four event handlers raise. End then reads the
 * same flag to decide whether the list stops. AssignValues must come before Run, since Perform
 * works with the runtime index.
 */
#include "tavo/actions/library/save/ActionSaveHandle.h"

#include <algorithm>

#include "tavo/actions/library/save/SaveActionTargets.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/SavingLock.h"
#include "tavo/save/SaveSystem.h"

namespace Tavo {

ActionSaveHandle::ActionSaveHandle() {
    category = ActionCategory::Save;
    title = "Save or load";
    description = "Saves the game, loads a saved game, or continues from the last save.";
}

// The EventManager events outlive this object, so a subscription left behind would call into a
// destroyed Action.
ActionSaveHandle::~ActionSaveHandle() {
    Listen(false);
}

void ActionSaveHandle::AssignValues(ParameterList* parameters) {
    runtimeSaveIndex_ = AssignInteger(parameters, saveIndexParameterID, saveIndex);
}

// Splits the four modes into loads and saves; the event handlers, Run and End all depend on this
// split.
bool ActionSaveHandle::IsLoad() const {
    return saveHandling == SaveHandling::LoadGame || saveHandling == SaveHandling::ContinueFromLastSave;
}

// listening_ keeps subscriptions paired: repeated calls with the same value do nothing, so Run,
// Reset and the destructor can each call this without checking first.
void ActionSaveHandle::Listen(bool on) {
    if (on == listening_)
        return;
    listening_ = on;
    if (on) {
        EventManager::OnFinishSaving.Subscribe(this, &ActionSaveHandle::OnSaveDone);
        EventManager::OnFailSaving.Subscribe(this, &ActionSaveHandle::OnSaveFailed);
        EventManager::OnFinishLoading.Subscribe(this, &ActionSaveHandle::OnLoadDone);
        EventManager::OnFailLoading.Subscribe(this, &ActionSaveHandle::OnLoadFailed);
    } else {
        EventManager::OnFinishSaving.Unsubscribe(this, &ActionSaveHandle::OnSaveDone);
        EventManager::OnFailSaving.Unsubscribe(this, &ActionSaveHandle::OnSaveFailed);
        EventManager::OnFinishLoading.Unsubscribe(this, &ActionSaveHandle::OnLoadDone);
        EventManager::OnFailLoading.Unsubscribe(this, &ActionSaveHandle::OnLoadFailed);
    }
}

// The events are shared, so each handler counts only its own kind of answer: a save that finishes
// while this Action is loading leaves the flag as it was. Handlers only ever raise the flag; Run
// clears it when it starts afresh. Failure raises it just as success does, so a failed save or
// load also ends the wait.
void ActionSaveHandle::OnSaveDone(SaveFile*) {
    recievedCallback = recievedCallback || !IsLoad();
}
void ActionSaveHandle::OnSaveFailed(int) {
    recievedCallback = recievedCallback || !IsLoad();
}
void ActionSaveHandle::OnLoadDone() {
    recievedCallback = recievedCallback || IsLoad();
}
void ActionSaveHandle::OnLoadFailed(int) {
    recievedCallback = recievedCallback || IsLoad();
}

bool ActionSaveHandle::Perform() {
    SaveSystem* saves = SaveActionSaveSystem(*this);
    if (!saves)
        return false;
    // Continuing needs no slot, label or lock check, so it leaves before any of them is worked
    // out.
    if (saveHandling == SaveHandling::ContinueFromLastSave)
        return saves->ContinueGame();

    // A label is read from the variable only for a new save, or for an overwrite that also has
    // updateLabel set. If the variable is missing, the save still goes ahead with an empty label
    // after the warning.
    std::string label;
    const bool wantsLabel = customLabel && selectSaveType != SelectSaveType::Autosave &&
                            (saveHandling == SaveHandling::SaveNewGame ||
                             (saveHandling == SaveHandling::OverwriteExistingSave && updateLabel));
    if (wantsLabel) {
        if (const std::optional<std::string> text = SaveActionVariableText(varID))
            label = *text;
        else
            LogWarning(std::string("Could not ") + SaveHandlingName(saveHandling) + " - no variable found.");
    }

    // A negative field or parameter value becomes 0, so -3 selects index 0. A slot variable's
    // value replaces this number as it stands.
    int index = std::max(0, runtimeSaveIndex_);
    // A new save has no slot to look up, so a missing slot variable must not stop it.
    if (selectSaveType == SelectSaveType::SlotIndexFromVariable &&
        saveHandling != SaveHandling::SaveNewGame) {
        const std::optional<int> value = SaveActionVariableInt(slotVarID);
        if (!value) {
            LogWarning("Could not get save slot index - no variable found.");
            return false;
        }
        index = *value;
    }
    // Only slot positions take the list offset; a save ID names one save wherever the list is
    // scrolled.
    if (selectSaveType == SelectSaveType::SetSlotIndex ||
        selectSaveType == SelectSaveType::SlotIndexFromVariable)
        index = SaveActionSlotWithOffset(index, menuName, elementName);

    if (saveHandling == SaveHandling::LoadGame) {
        if (selectSaveType == SelectSaveType::Autosave)
            return saves->LoadAutoSave();
        // The same number is passed as both slot and ID, and byID tells the SaveSystem which one
        // to match.
        const bool byID = selectSaveType == SelectSaveType::SetSaveID;
        // For a missing save the request is still made, but false tells Run not to wait for it.
        if (!saves->DoesSaveExist(index, index, byID)) {
            saves->LoadGame(index, index, byID);
            return false;
        }
        saves->LoadGame(index, index, byID);
        return true;
    }
    // Loads have returned by now, so the lock holds back saves only.
    if (IsSavingLocked(this, true))
        return false;
    // If the autosave is still owed after the call, it counts as not started, and Run ends instead
    // of waiting.
    if (selectSaveType == SelectSaveType::Autosave && saveHandling != SaveHandling::SaveNewGame) {
        saves->SaveAutoSave();
        return !saves->IsAutosaveOwed();
    }
    if (saveHandling == SaveHandling::SaveNewGame)
        saves->SaveNewGame(updateLabel || customLabel, label);
    else if (selectSaveType == SelectSaveType::SetSaveID)
        saves->SaveGame(index, updateLabel, label);
    else
        saves->SaveGame(index, -1, false, updateLabel, label);
    return true;
}

// Returning 0 finishes the Action, while defaultPauseTime asks for another call later. isRunning
// separates the starting call from the waiting ones.
float ActionSaveHandle::Run() {
    if (!isRunning) {
        recievedCallback = false;
        // The options have to be in place before Perform starts the load they apply to.
        if (IsLoad() && doSelectiveLoad) {
            if (SaveSystem* saves = SaveActionSaveSystem(*this))
                saves->SetSelectiveLoadOptions(selectiveLoad);
        }
        // Subscribing comes before Perform because the answer may arrive inside that call; it
        // would otherwise be missed and the list would wait on. In that case recievedCallback is
        // already set below and no waiting round is needed.
        Listen(true);
        performing_ = true;
        const bool started = Perform();
        performing_ = false;
        if (!started || recievedCallback) {
            Listen(false);
            return 0.0f;
        }
        isRunning = true;
        return defaultPauseTime;
    }
    if (!recievedCallback && !IsLoad()) {
        // The list waits for the save to be on disk: from the next frame on it joins the write
        // rather than polling it, so what follows runs after the same number of frames however
        // long the disk takes.
        if (SaveSystem* saves = SaveActionSaveSystem(*this))
            saves->FinishPendingSave();
    }
    // Checked again because FinishPendingSave may have raised the flag just now, which lets the
    // Action finish in this same call.
    if (!recievedCallback)
        return defaultPauseTime;
    isRunning = false;
    Listen(false);
    return 0.0f;
}

// The flag is still set from Run at this point. An answered load, even a failed one, stops the
// list; a save, or a load that never got an answer, follows the normal ending.
ActionEnd ActionSaveHandle::End(const ActionSequence& actions) {
    if (IsLoad() && recievedCallback)
        return GenerateStopActionEnd();
    return Action::End(actions);
}

void ActionSaveHandle::Reset(ActionList* actionList) {
    // A load in place resets every list while this Action is starting it; its own answer is
    // still to come.
    if (!performing_)
        Listen(false);
    Action::Reset(actionList);
}

void ActionSaveHandle::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("saveHandling", saveHandling);
    v.Field("selectSaveType", selectSaveType);
    v.Field("saveIndex", saveIndex);
    v.Field("saveIndexParameterID", saveIndexParameterID);
    v.Field("varID", varID);
    v.Field("slotVarID", slotVarID);
    v.Field("menuName", menuName);
    v.Field("elementName", elementName);
    v.Field("updateLabel", updateLabel);
    v.Field("customLabel", customLabel);
    v.Field("doSelectiveLoad", doSelectiveLoad);
    v.Field("selectiveLoad", selectiveLoad);
}

}  // namespace Tavo
