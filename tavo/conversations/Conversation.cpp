/*
 * Runs a conversation from its opening, through the choice of an option, to its end. Interact
 * records where the calling action list should go on, then plays a single option, ends, or makes
 * itself the dialog's active conversation and starts the timer. A choice arrives as a slot, is
 * turned into an index, and after a delay runs the option's list, or hands control back to a
 * caller that overrides the options. Events from the event manager report the end of lists and
 * conversations, and they resume the recorded list. The two resume records and the timer handle
 * are shared by these steps.
 */
#include "tavo/conversations/Conversation.h"

#include <algorithm>

#include "engine/core/reflect/FieldVisitor.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Time.h"
#include "tavo/actions/Action.h"
#include "tavo/actions/ActionCheckMultiple.h"
#include "tavo/actions/ActionList.h"
#include "tavo/actions/ActionListAsset.h"
#include "tavo/actions/ListKinds.h"
#include "tavo/actions/RunActionListAsset.h"
#include "tavo/actions/RuntimeActionList.h"
#include "tavo/conversations/ConversationCaller.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/kernel/services/LanguageServices.h"
#include "tavo/variables/Tokens.h"

namespace Tavo {

namespace {

// The asset a list is a run of; nullptr for a scene list.
ActionListAsset* ConversationAssetOf(ActionList* list) {
    // The cast gives null for a null list as well as for a scene list, so both end up without an
    // asset.
    auto* runtime = dynamic_cast<RuntimeActionList*>(list);
    return runtime ? runtime->assetSource.Get() : nullptr;
}

// Gives both kinds of action one shape: the first ending of an action with several, otherwise an
// ending filled from the action's own fields. An empty endings list also takes the second path.
ActionEnd ConversationFirstEnding(const Action& action) {
    if (const auto* multiple = dynamic_cast<const ActionCheckMultiple*>(&action);
        multiple && !multiple->endings.empty())
        return multiple->endings.front();
    ActionEnd end;
    end.resultAction = action.endAction;
    end.skipAction = action.skipAction;
    end.skipActionActual = action.skipActionActual;
    end.linkedCutscene = action.linkedCutscene;
    end.linkedAsset = action.linkedAsset;
    return end;
}

}  // namespace

void Conversation::Interact(ActionList* actionList, Action* actionConversation) {
    overrideActiveList = {};
    if (actionList) {
        // Cleared only when a list is passed. A call without arguments, as when an option leads
        // back here, keeps the place recorded by the call that opened the conversation.
        onFinishActiveList = {};
        const int index = IndexOfAction(actionList->actions, actionConversation);
        const int count = static_cast<int>(actionList->actions.size());
        if (actionConversation && index >= 0 && index < count) {
            const auto* caller = dynamic_cast<const IConversationCaller*>(actionConversation);
            ActionListAsset* asset = ConversationAssetOf(actionList);
            const SettingsManager* settings = KickStarter::settingsManager();
            if (caller && caller->OverridesOptions()) {
                // Points at the calling action itself, not the one after it, so that a choice runs
                // that action again and it can act on lastOption.
                overrideActiveList.actionList = actionList;
                overrideActiveList.actionListAsset = asset;
                overrideActiveList.startIndex = index;
            } else if (actionConversation->willWait &&
                       !(settings && settings->allowGameplayDuringConversations) &&
                       actionConversation->numSockets > 0) {
                // The caller waits for this conversation, so its next step is worked out now and
                // kept until the conversation ends.
                const ActionEnd end = ConversationFirstEnding(*actionConversation);
                switch (end.resultAction) {
                    case ResultAction::Continue:
                        // A caller that is the last action has nothing after it, so no record is
                        // made.
                        if (index < count - 1) {
                            onFinishActiveList.actionList = actionList;
                            onFinishActiveList.actionListAsset = asset;
                            onFinishActiveList.startIndex = index + 1;
                        }
                        break;
                    case ResultAction::Skip: {
                        // The linked action is looked up first, so a target that moved in the list
                        // is still found. The stored number serves when it isn't there, raised to
                        // 0 if negative.
                        int target = IndexOfAction(actionList->actions, end.skipActionActual.lock().get());
                        if (target < 0)
                            target = std::max(0, end.skipAction);
                        onFinishActiveList.actionList = actionList;
                        onFinishActiveList.actionListAsset = asset;
                        onFinishActiveList.startIndex = target;
                        break;
                    }
                    case ResultAction::RunCutscene:
                        // A run of an asset continues with a linked asset, and a scene list with a
                        // linked cutscene; the other kind of link is ignored.
                        if (asset && end.linkedAsset.Get()) {
                            onFinishActiveList.actionListAsset = end.linkedAsset.Get();
                        } else if (!asset && end.linkedCutscene.Get()) {
                            onFinishActiveList.actionList = end.linkedCutscene.Get();
                        }
                        onFinishActiveList.startIndex = 0;
                        break;
                    case ResultAction::Stop:
                        break;
                }
            }
        }
    }

    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnStartConversation(this);
    // Drops a timer left from an earlier opening, which would otherwise choose the default option
    // too soon.
    CancelTimer();

    Dialog* dialog = KickStarter::dialog();
    const int count = GetCount();
    // The one option runs at once, without the dialog's delay and without this conversation being
    // made active.
    if (count == 1 && autoPlay) {
        if (ButtonDialog* option = GetOption(0))
            RunOption(*option);
        return;
    }
    if (count == 0) {
        if (dialog)
            dialog->EndConversation();
        return;
    }
    if (dialog)
        dialog->SetActiveConversation(this);
    if (isTimed) {
        startTime = Engine::Time::GameTime();
        // The call counts game time, as startTime does, so GetTimeRemaining and the timeout agree.
        // A negative timer is treated as 0.
        if (Engine::TaskScheduler* tasks = Engine::Tasks::Current())
            timerCall_ = tasks->Calls().After(
                std::max(0.0f, timer), Engine::TimeKind::Game, [this] { RunDefault(); },
                Engine::WorkOwner(this), GetSceneObject().GetName());
    }
}

void Conversation::CancelTimer() {
    if (timerCall_.IsValid()) {
        if (Engine::TaskScheduler* tasks = Engine::Tasks::Current())
            tasks->Calls().Cancel(timerCall_);
        // The handle is emptied even when there is no scheduler, so a later call doesn't try to
        // cancel it again.
        timerCall_ = {};
    }
}

// Does nothing unless this is the dialog's active conversation, so another one in progress isn't
// ended by mistake.
void Conversation::TurnOff() {
    Dialog* dialog = KickStarter::dialog();
    if (dialog && dialog->GetActiveConversation() == this) {
        CancelTimer();
        dialog->EndConversation();
    }
}

void Conversation::RunDefault() {
    // The call has already fired, so its handle is dropped before RunOption or TurnOff gets to
    // CancelTimer.
    timerCall_ = {};
    Dialog* dialog = KickStarter::dialog();
    if (!dialog || !dialog->GetActiveConversation())
        return;
    if (defaultOption >= 0 && defaultOption < static_cast<int>(options.size())) {
        // defaultOption is an index into all options. Forcing makes slot and index the same, so
        // the default runs even if it is hidden.
        RunOption(defaultOption, true);
    } else {
        TurnOff();
    }
}

// Counts the options that can be shown until the slot is reached. With options on, off, on, slot 1
// gives index 2; with force it gives index 1. A slot past the end gives -1.
int Conversation::ConvertSlotToOption(int slot, bool force) const {
    int counter = 0;
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (!force && !options[i].CanShow())
            continue;
        if (counter == slot)
            return static_cast<int>(i);
        ++counter;
    }
    return -1;
}

// Chooses by slot. A custom script runs at once, while the other sources wait for the dialog's
// delay and do nothing without a dialog.
void Conversation::RunOption(int slot, bool force) {
    CancelTimer();
    const int index = ConvertSlotToOption(slot, force);
    if (index < 0)
        return;
    Dialog* dialog = KickStarter::dialog();
    const int optionID = options[static_cast<std::size_t>(index)].ID;
    if (interactionSource == InteractionSource::CustomScript) {
        RunOption(options[static_cast<std::size_t>(index)]);
    } else if (dialog) {
        // Marks the choice as waiting, so the dialog can tell that this conversation still has an
        // option to run.
        dialog->SetPendingOptionConversation(this);
        Engine::TaskScheduler* tasks = Engine::Tasks::Current();
        auto run = [this, optionID] {
            pendingCall_ = {};
            // Options may have changed during the delay: the option is found again by its ID.
            if (ButtonDialog* option = GetOptionWithID(optionID))
                RunOption(*option);
            Dialog* manager = KickStarter::dialog();
            // The option may have led to another conversation setting itself as pending, so the
            // mark is removed only if it is still this one.
            if (manager && manager->GetPendingOptionConversation() == this)
                manager->SetPendingOptionConversation(nullptr);
        };
        if (tasks) {
            pendingCall_ =
                tasks->Calls().After(std::max(0.0f, dialog->conversationDelay), Engine::TimeKind::Game, run,
                                     Engine::WorkOwner(this), GetSceneObject().GetName());
        } else {
            // Without a scheduler there is no delay, and the option runs inside this call.
            run();
        }
    }
    if (dialog && dialog->GetActiveConversation() == this)
        dialog->SetActiveConversation(nullptr);
}

void Conversation::RunOption(ButtonDialog& option) {
    option.hasBeenChosen = true;
    EventManager* events = KickStarter::eventManager();
    // Copied up front, so the click event sent after the option has run needs no further read from
    // the option.
    const int optionID = option.ID;
    // Compares addresses, not IDs, to get the position in the list. An option object from
    // elsewhere skips the override and leaves lastOption alone.
    const auto found = std::find_if(options.begin(), options.end(),
                                    [&option](const ButtonDialog& o) { return &o == &option; });
    if (found != options.end()) {
        if (overrideActiveList.IsSet()) {
            lastOption = static_cast<int>(found - options.begin());
            // The record is copied and cleared before resuming, because the resumed action may
            // call Interact and store a new one. On this path the option's own list doesn't run.
            ConversationResume record = overrideActiveList;
            overrideActiveList = {};
            Resume(record);
            if (events)
                events->Call_OnClickConversation(this, optionID);
            return;
        }
        // Tells a later reader that no override took this choice.
        lastOption = -1;
    }

    if (interactionSource == InteractionSource::CustomScript) {
        if (Engine::SceneObject* receiver = option.customScriptObject.Get();
            receiver && !option.customScriptFunction.empty())
            receiver->SendMessage(option.customScriptFunction);
        if (events)
            events->Call_OnClickConversation(this, optionID);
        return;
    }

    Conversation* returnTo = nullptr;
    // Stop leaves returnTo null, and so does a missing target conversation.
    if (option.conversationAction == ConversationAction::ReturnToConversation)
        returnTo = this;
    else if (option.conversationAction == ConversationAction::RunOtherConversation)
        returnTo = option.newConversation.Get();
    Engine::SceneObject* returnObject = returnTo ? &returnTo->GetSceneObject() : nullptr;
    const bool returnsHere = option.conversationAction == ConversationAction::ReturnToConversation;

    ActionList* ran = nullptr;
    ActionListAsset* asset = option.assetFile.Get();
    if (interactionSource == InteractionSource::AssetFile && asset) {
        ran = RunActionListAsset(asset, returnObject, 0, false, true);
    } else if (interactionSource == InteractionSource::InScene && option.dialogueOption.Get()) {
        ran = option.dialogueOption.Get();
        // Tells the scene list where to go when it ends; it has to be set before the list starts.
        // An asset gets the same object as an argument.
        ran->conversation = returnObject;
        ran->Interact();
    }
    if (ran) {
        // An option that does not return here ends this conversation when its list ends.
        runningNonReturningList_ = returnsHere ? nullptr : ran;
        runningNonReturningAsset_ = returnsHere ? nullptr : asset;
    } else {
        // With no list to run, no list end can follow, so the end is announced here and the next
        // conversation, if there is one, is opened directly.
        TavoDebug::LogWarning("No DialogueOption object found on Conversation '" +
                              GetSceneObject().GetName() + "'");
        if (events)
            events->Call_OnEndConversation(this);
        if (returnTo)
            returnTo->Interact();
    }
    if (events)
        events->Call_OnClickConversation(this, optionID);
}

void Conversation::Resume(ConversationResume& record) {
    // An asset is tried first and started as a new run, whose list is written back to the record.
    // A scene list goes on in place from the stored index.
    if (ActionListAsset* asset = record.actionListAsset.Get()) {
        RuntimeActionList* run = RunActionListAsset(asset, nullptr, record.startIndex, false, true);
        record.actionList = run;
    } else if (ActionList* list = record.actionList.Get()) {
        list->Interact(record.startIndex, true);
    }
}

int Conversation::GetCount() const {
    return static_cast<int>(
        std::count_if(options.begin(), options.end(), [](const ButtonDialog& o) { return o.CanShow(); }));
}

// Counts the switch alone, so an option whose linked item isn't carried is included here but not
// in GetCount.
int Conversation::GetNumEnabledOptions() const {
    return static_cast<int>(
        std::count_if(options.begin(), options.end(), [](const ButtonDialog& o) { return o.isOn; }));
}

ButtonDialog* Conversation::GetOption(int slot) {
    if (options.empty())
        return nullptr;
    const int index = ConvertSlotToOption(slot, false);
    // A slot that matches nothing falls back to the first option, even a hidden one, so null means
    // the conversation has no options. The pointer is valid only until the options list changes.
    return &options[static_cast<std::size_t>(index < 0 ? 0 : index)];
}

bool Conversation::OptionHasBeenChosen(int slot) {
    const ButtonDialog* option = GetOption(slot);
    return option && option->hasBeenChosen;
}

std::string Conversation::GetOptionName(int slot) {
    const ButtonDialog* option = GetOption(slot);
    if (!option)
        return {};
    // The text is looked up by line ID first and its tokens replaced afterwards, so tokens in the
    // looked-up text are converted too.
    return ConvertTokens(DisplayText(option->label, option->lineID, Tavo_TextType::DialogueOption));
}

ButtonDialog* Conversation::GetOptionWithID(int id) {
    for (ButtonDialog& option : options) {
        if (option.ID == id)
            return &option;
    }
    return nullptr;
}

// The sort matters to ButtonDialog's constructor, which finds a free ID in one ascending pass: 3,
// 1, 2 becomes 1, 2, 3 and the new ID is 4.
std::vector<int> Conversation::GetIDArray() const {
    std::vector<int> ids;
    for (const ButtonDialog& option : options)
        ids.push_back(option.ID);
    std::sort(ids.begin(), ids.end());
    return ids;
}

void Conversation::TurnOptionOn(int id) {
    ButtonDialog* option = GetOptionWithID(id);
    if (!option)
        return;
    if (option->isLocked) {
        TavoDebug::Log(GetSceneObject().GetName() + "'s option '" + option->label +
                       "' cannot be turned on as it is locked.");
        return;
    }
    option->isOn = true;
}

void Conversation::TurnOptionOff(int id) {
    ButtonDialog* option = GetOptionWithID(id);
    if (!option)
        return;
    if (option->isLocked) {
        TavoDebug::LogWarning(GetSceneObject().GetName() + "'s option '" + option->label +
                              "' cannot be turned off as it is locked.");
        return;
    }
    option->isOn = false;
}

void Conversation::SetOptionState(int id, bool flag, bool isLocked) {
    ButtonDialog* option = GetOptionWithID(id);
    if (!option)
        return;
    // A locked option ignores the new lock value as well as the switch, so this method can set a
    // lock but not release one.
    if (!option->isLocked) {
        option->isOn = flag;
        option->isLocked = isLocked;
    }
    // The dialogue-list menus read the options afresh each frame; nothing to refresh here.
}

void Conversation::TurnAllOptionsOn(bool includingLocked) {
    for (ButtonDialog& option : options) {
        if (!option.isLocked || includingLocked) {
            // Releases the lock too. With includingLocked false, only options that weren't locked
            // get here, so this changes nothing for them.
            option.isLocked = false;
            option.isOn = true;
        }
    }
}

// Label and line ID change together, because GetOptionName uses both to find the text; an old line
// ID could bring back the old wording.
void Conversation::RenameOption(int id, const std::string& newLabel, int newLineID) {
    if (ButtonDialog* option = GetOptionWithID(id)) {
        option->label = newLabel;
        option->lineID = newLineID;
    }
}

float Conversation::GetTimeRemaining() const {
    // Written as a negation so that NaN also returns 0, along with zero and negative timers.
    if (!(timer > 0.0f))
        return 0.0f;
    // This is a fraction, not seconds: a timer of 10 started at 100 gives 0.6 at time 104. It
    // rests on startTime, which a timed Interact sets.
    const double remaining = (startTime + timer - Engine::Time::GameTime()) / timer;
    return static_cast<float>(std::clamp(remaining, 0.0, 1.0));
}

void Conversation::AnnounceEnd() {
    // The timer goes first, so the default option can't be chosen after the end has been
    // announced.
    CancelTimer();
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnEndConversation(this);
}

void Conversation::OnEndConversationEvent(Conversation* conversation) {
    // The event arrives for other conversations too. Only this one's end resumes the list, but the
    // end of another also drops the record.
    if (conversation == this && onFinishActiveList.IsSet()) {
        ConversationResume record = onFinishActiveList;
        onFinishActiveList = {};
        Resume(record);
    }
    onFinishActiveList = {};
}

void Conversation::OnEndActionListEvent(ActionList* actionList, ActionListAsset* actionListAsset,
                                        bool isSkipping) {
    (void)isSkipping;
    // Either the list or its asset is enough for a match. The null checks keep an event without a
    // list or asset from matching an empty handle.
    const bool isOurs = (actionList && runningNonReturningList_.Get() == actionList) ||
                        (actionListAsset && runningNonReturningAsset_.Get() == actionListAsset);
    if (!isOurs)
        return;
    // Cleared before the event goes out, so one list end announces the conversation's end once.
    runningNonReturningList_ = nullptr;
    runningNonReturningAsset_ = nullptr;
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnEndConversation(this);
}

// Places recorded before a load must not be resumed in the loaded game.
void Conversation::OnFinishLoadingEvent() {
    overrideActiveList = {};
    onFinishActiveList = {};
}

void Conversation::OnEnable() {
    EventManager::OnEndConversation.Subscribe(this, &Conversation::OnEndConversationEvent);
    EventManager::OnEndActionList.Subscribe(this, &Conversation::OnEndActionListEvent);
    EventManager::OnFinishLoading.Subscribe(this, &Conversation::OnFinishLoadingEvent);
}

// Mirrors the three subscriptions in OnEnable; one left behind would still call this object. The
// timer is stopped so that it can't choose an option while the component is disabled.
void Conversation::OnDisable() {
    EventManager::OnEndConversation.Unsubscribe(this, &Conversation::OnEndConversationEvent);
    EventManager::OnEndActionList.Unsubscribe(this, &Conversation::OnEndActionListEvent);
    EventManager::OnFinishLoading.Unsubscribe(this, &Conversation::OnFinishLoadingEvent);
    CancelTimer();
}

// Resume records, call handles and the start time are not visited: they describe a conversation in
// progress, while lastOption is kept.
void Conversation::VisitFields(Engine::FieldVisitor& v) {
    Engine::Component::VisitFields(v);
    v.Field("interactionSource", interactionSource);
    v.Field("options", options);
    v.Field("lastOption", lastOption);
    v.Field("autoPlay", autoPlay);
    v.Field("isTimed", isTimed);
    v.Field("timer", timer);
    v.Field("defaultOption", defaultOption);
}

}  // namespace Tavo
