#pragma once
// Conversation: a scene component holding a list of dialogue options (ButtonDialog). Starting it
// (Interact) raises OnStartConversation and makes it the dialog manager's shown conversation, so
// the game is in DialogOptions; the dialogue-list menus (or the sample's ConversationOptionButtons)
// show the options that CanShow and call RunOption(slot). A chosen option's list runs after the
// dialog manager's conversationDelay; when it ends, the conversation returns (ReturnToConversation),
// stops, or hands over to another one (RunOtherConversation).
//
// - With autoPlay and exactly one showable option, that option runs at once.
// - With no showable option nothing shows (the conversation is ended, which raises nothing while
//   none is shown).
// - isTimed: after `timer` seconds of game time the option at index defaultOption (shown or not)
//   runs; an index outside the options ends the conversation.
// - Started by ActionConversation: with its overrideOptions, choosing an option resumes the
//   calling list at the Action, which continues from the ending of that option; otherwise, when the
//   Action waits, the record of where the calling list goes on (onFinishActiveList) is run when this
//   conversation ends (OnEndConversation).
// - An option's list that ends with Stop, or by running another conversation, ends this
//   conversation (OnEndConversation), so a waiting caller always goes on.
//
//     {"type": "Conversation", "options": [{"ID": 1, "label": "…", "dialogueOption": "Options/A"}],
//      "isTimed": false, "timer": 5, "defaultOption": 0, "autoPlay": false}

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tasks/TaskId.h"
#include "tavo/actions/ActionList.h"
#include "tavo/actions/ActionListAsset.h"
#include "tavo/actions/ConversationLink.h"
#include "tavo/conversations/ButtonDialog.h"
#include "tavo/conversations/ConversationEnums.h"
#include "tavo/kernel/Event.h"
#include "tavo/speech/Dialog.h"

namespace Tavo {

class Action;
class ActionList;
class ActionListAsset;

// Where a calling list goes on: a scene list or an asset, from an Action index.
struct ConversationResume {
    Engine::Handle<ActionList> actionList;
    Engine::Handle<ActionListAsset> actionListAsset;
    int startIndex = 0;
    bool inSkipQueue = true;
    bool IsSet() const { return actionList.IsAlive() || actionListAsset.IsAlive(); }
};

class Conversation final : public Engine::Component,
                           public IReopenableConversation,
                           public IConversationFocus {
public:
    InteractionSource interactionSource = InteractionSource::InScene;
    std::vector<ButtonDialog> options;
    int lastOption = -1;
    bool autoPlay = false;
    bool isTimed = false;
    float timer = 5.0f;
    int defaultOption = 0;
    double startTime = 0.0;
    ConversationResume overrideActiveList;
    ConversationResume onFinishActiveList;

    // Starts with no calling list.
    void Interact() override { Interact(nullptr, nullptr); }
    void TurnOn() { Interact(); }
    // Started by an Action (`actionConversation`) of `actionList`.
    void Interact(ActionList* actionList, Action* actionConversation);
    // Ends the conversation when it is the shown one (cancelling its timer).
    void TurnOff();
    // Chooses by shown slot (force: every option counts, shown or not).
    void RunOption(int slot, bool force = false);
    // Runs the option now.
    void RunOption(ButtonDialog& option);

    // Index into options, -1 for none.
    int ConvertSlotToOption(int slot, bool force) const;
    int GetCount() const;
    int GetNumEnabledOptions() const;
    // By shown slot; a slot that maps to nothing means index 0 (nullptr without options).
    ButtonDialog* GetOption(int slot);
    bool OptionHasBeenChosen(int slot);
    // The option's label in the option text language (its lineID, text type DialogueOption),
    // with its tokens converted.
    std::string GetOptionName(int slot);
    ButtonDialog* GetOptionWithID(int id);
    std::vector<int> GetIDArray() const;

    void TurnOptionOn(int id);
    void TurnOptionOff(int id);
    void SetOptionState(int id, bool flag, bool isLocked);
    void TurnAllOptionsOn(bool includingLocked);
    void RenameOption(int id, const std::string& newLabel, int newLineID);

    // The remaining fraction of a timed conversation, 1 at the start, 0 at the end (0 for a timer
    // of 0 or less).
    float GetTimeRemaining() const;
    bool HasActionListOverride() const { return overrideActiveList.IsSet(); }

    // --- IConversationFocus ------------------------------------------------------------------------
    void AnnounceEnd() override;
    void RunOptionSlot(int slot) override { RunOption(slot); }

    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    void RunDefault();
    void CancelTimer();
    void Resume(ConversationResume& record);
    void OnEndConversationEvent(Conversation* conversation);
    void OnEndActionListEvent(ActionList* actionList, ActionListAsset* actionListAsset, bool isSkipping);
    void OnFinishLoadingEvent();

    Engine::DelayedCallId timerCall_;
    Engine::DelayedCallId pendingCall_;
    // The option whose list runs now and does not return here: its end ends this conversation.
    Engine::Handle<ActionList> runningNonReturningList_;
    Engine::Handle<ActionListAsset> runningNonReturningAsset_;
};

}  // namespace Tavo
