// Conversations: options shown, hidden, locked and linked to items, chosen after the delay and
// returned to, timed with a default option, the resume record of a waiting ActionConversation, the
// options standing for the Action's endings, and the option-switching Actions.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "tavo/actions/ActionListManager.h"
#include "tavo/actions/ListKinds.h"
#include "tavo/actions/library/dialogue/ActionConversation.h"
#include "tavo/actions/library/dialogue/ActionDialogOption.h"
#include "tavo/actions/library/dialogue/ActionSpeech.h"
#include "tavo/conversations/Conversation.h"
#include "tavo/inventory/RuntimeInventory.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/speech/Dialog.h"
#include "tavo/speech/SpeechManager.h"
#include "tavo/variables/RuntimeVariables.h"
#include "tests/tavo/inventory/InventoryTestSupport.h"
#include "tests/tavo/support/FrameworkFixture.h"

namespace {

using Tavo::ButtonDialog;
using Tavo::Conversation;
using Tavo::GameState;

// Each call builds a new Action, so no two lists share one and its running state.
std::shared_ptr<Tavo::ActionSpeech> ConversationTestLine(const std::string& text) {
    auto speech = std::make_shared<Tavo::ActionSpeech>();
    speech->messageText = text;
    return speech;
}

class ConversationTest : public TavoTest::FrameworkFixture {
protected:
    void SetUp() override {
        // Registered before the content is opened, so that the types are known by the time
        // anything in it is created.
        TavoTest::RegisterInventoryTestTypes();
        ASSERT_TRUE(OpenContent("inventory/game"));
        ASSERT_TRUE(OpenScene("Start"));
        Tavo::KickStarter::speechManager()->scrollNarration = false;
        Engine::SceneObject* object = Engine::World::Instance().CreateObject("Questions");
        conversation = object->AddComponent<Conversation>();
        // IDs run from 1 to 3 while positions in options run from 0 to 2, so option ID 2 is
        // options[1]. The calls in these tests use both, so check which one a method takes.
        for (int id = 1; id <= 3; ++id) {
            auto* list = Engine::World::Instance()
                             .CreateObject("Answer" + std::to_string(id))
                             ->AddComponent<Tavo::DialogueOption>();
            // Keeps an answer's list from pausing gameplay, so the state seen by the tests comes
            // from the conversation and not from the answer.
            list->actionListType = Tavo::ActionListType::RunInBackground;
            list->actions.push_back(ConversationTestLine("答え" + std::to_string(id)));
            // The last argument is true for the third option only: choosing it ends the
            // conversation, while the first two return to it.
            ButtonDialog option(id, "質問" + std::to_string(id), true, list, id == 3);
            conversation->options.push_back(option);
        }
        // The three events are logged into one vector, so the tests can check their order against
        // each other and also that an event was not raised.
        Tavo::EventManager::OnStartConversation.Subscribe(
            Tavo::SubscriberKey(this), [this](Conversation*) { events.push_back("start"); });
        Tavo::EventManager::OnEndConversation.Subscribe(Tavo::SubscriberKey(this),
                                                        [this](Conversation*) { events.push_back("end"); });
        Tavo::EventManager::OnClickConversation.Subscribe(
            Tavo::SubscriberKey(this),
            [this](Conversation*, int id) { events.push_back("click " + std::to_string(id)); });
    }
    // The subscribers capture this fixture, so they must be gone before it is destroyed; otherwise
    // an event in a later test would call into a dead object.
    void TearDown() override {
        Tavo::EventManager::OnStartConversation.Unsubscribe(Tavo::SubscriberKey(this));
        Tavo::EventManager::OnEndConversation.Unsubscribe(Tavo::SubscriberKey(this));
        Tavo::EventManager::OnClickConversation.Unsubscribe(Tavo::SubscriberKey(this));
    }

    GameState State() const { return Tavo::KickStarter::stateHandler()->gameState(); }
    std::string Latest() const {
        const Tavo::Speech* speech = Tavo::KickStarter::dialog()->GetLatestSpeech();
        // With no speech live the result is an empty string, which the skipping test relies on.
        return speech ? speech->FullText() : std::string();
    }

    Conversation* conversation = nullptr;
    std::vector<std::string> events;
};

TEST_F(ConversationTest, HiddenLockedAndItemLinkedOptionsAreLeftOutOfTheSlots) {
    conversation->options[1].isOn = false;
    conversation->options[2].linkToInventory = true;
    conversation->options[2].linkedInventoryID = 0;  // the Key, not carried
    // Only option 1 can be shown: option 2 is off and option 3 waits for its item. The enabled
    // count below ignores the item link and takes options 1 and 3, hence 2.
    EXPECT_EQ(conversation->GetCount(), 1);
    EXPECT_EQ(conversation->GetNumEnabledOptions(), 2);
    Tavo::KickStarter::runtimeInventory()->Add(0);
    EXPECT_EQ(conversation->GetCount(), 2);
    EXPECT_EQ(conversation->GetOptionName(1), "質問3");  // slot 1 skips the hidden option 2
    // With true the hidden options are counted too, so slot 1 is index 1 itself, where the name
    // lookup above skipped on to index 2. A slot past the end gives -1, which has to be checked
    // before it is used as an index.
    EXPECT_EQ(conversation->ConvertSlotToOption(1, true), 1);
    EXPECT_EQ(conversation->ConvertSlotToOption(5, false), -1);

    // The first argument is an option ID, so this changes options[0]; then come the on state and
    // the lock.
    conversation->SetOptionState(1, false, true);  // hidden and locked
    conversation->TurnOptionOn(1);                 // locked: stays hidden
    EXPECT_FALSE(conversation->options[0].isOn);
    conversation->SetOptionState(1, true, false);  // a locked option is not changed
    EXPECT_FALSE(conversation->options[0].isOn);
    // The true also releases the locks. Without that, option 1 would stay hidden as it did in the
    // two calls before.
    conversation->TurnAllOptionsOn(true);
    EXPECT_TRUE(conversation->options[0].isOn && !conversation->options[0].isLocked);
    // A new option built from the IDs in use must get one that is free: with 1, 2 and 3 taken it
    // is 4.
    EXPECT_EQ(ButtonDialog(conversation->GetIDArray()).ID, 4);
}

TEST_F(ConversationTest, AChosenOptionRunsAfterTheDelayAndReturns) {
    conversation->Interact();
    RunFrames(1);
    EXPECT_EQ(State(), GameState::DialogOptions);
    conversation->RunOption(0);
    // The conversation stops being the active one at once, though the game state stays on the
    // options until the delay is over. Code that asks whether a choice is still open has to expect
    // this gap.
    EXPECT_EQ(Tavo::KickStarter::dialog()->GetActiveConversation(), nullptr);
    RunFrames(2);
    EXPECT_EQ(State(), GameState::DialogOptions);  // pending through the delay
    // The delay of 0.3 s is 18 frames at 60 a second; 2 + 20 = 22 frames pass it and leave the
    // answer's line still showing.
    RunFrames(20);                                 // 0.3 s
    EXPECT_EQ(Latest(), "答え1");
    RunFrames(70);  // the answer's line ends, and with it the option's list
    EXPECT_TRUE(conversation->options[0].hasBeenChosen);
    EXPECT_EQ(Tavo::KickStarter::dialog()->GetActiveConversation(), conversation);  // returned
    // Returning raises a second start and no end, because this option doesn't stop the
    // conversation.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "click 1", "start"}));
}

TEST_F(ConversationTest, TheTimerChoosesTheDefaultOptionEvenWhenHidden) {
    conversation->isTimed = true;
    conversation->timer = 1.0f;
    // The default is a position in options, not an ID or a visible slot, so 1 means the second
    // option and its answer. That is also why it can be chosen while hidden.
    conversation->defaultOption = 1;
    conversation->options[1].isOn = false;
    conversation->Interact();
    EXPECT_FLOAT_EQ(conversation->GetTimeRemaining(), 1.0f);
    RunFrames(30);
    // 30 frames are half of the one-second timer. The tolerance of 0.02 allows for about one frame
    // of 1/60 s.
    EXPECT_NEAR(conversation->GetTimeRemaining(), 0.5f, 0.02f);
    // 90 frames in all: the timer runs out after 60, and the other 30 leave room for the delay
    // before the answer is spoken.
    RunFrames(60);
    EXPECT_EQ(Latest(), "答え2");
    conversation->timer = 0.0f;
    EXPECT_FLOAT_EQ(conversation->GetTimeRemaining(), 0.0f);
}

TEST_F(ConversationTest, AWaitingActionGoesOnWhenAStopOptionEndsTheConversation) {
    auto* caller = Engine::World::Instance().CreateObject("Interview")->AddComponent<Tavo::Cutscene>();
    caller->actionListType = Tavo::ActionListType::RunInBackground;
    auto start = std::make_shared<Tavo::ActionConversation>();
    start->conversation = conversation;
    // The second Action can only be reached once the conversation Action stops waiting, so its
    // line proves that the caller went on.
    caller->actions = {start, ConversationTestLine("続きです")};
    caller->Interact();
    RunFrames(1);
    ASSERT_EQ(Tavo::KickStarter::dialog()->GetActiveConversation(), conversation);
    // While the Action waits, the conversation holds the record of the list to resume.
    EXPECT_TRUE(conversation->onFinishActiveList.IsSet());
    conversation->RunOption(2);  // "質問3" ends the conversation
    // Long enough for the choice delay, the whole line of the third answer and the start of the
    // caller's next line.
    RunFrames(100);
    EXPECT_EQ(Latest(), "続きです");
    // The record is cleared once used, so a later end of the same conversation can't resume the
    // caller a second time.
    EXPECT_FALSE(conversation->onFinishActiveList.IsSet());
    EXPECT_EQ(Tavo::KickStarter::dialog()->GetActiveConversation(), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "click 3", "end"}));
}

TEST_F(ConversationTest, OverriddenOptionsContinueFromTheChosenEnding) {
    auto* caller = Engine::World::Instance().CreateObject("Interview")->AddComponent<Tavo::Cutscene>();
    caller->actionListType = Tavo::ActionListType::RunInBackground;
    auto start = std::make_shared<Tavo::ActionConversation>();
    start->conversation = conversation;
    // The Action's own endings now decide what follows a choice, in place of the lists attached to
    // the options.
    start->overrideOptions = true;
    Tavo::ActionEnd first;
    first.resultAction = Tavo::ResultAction::Skip;
    // skipAction is a position in the caller's list: 1 is the first line and 2 the second, with
    // the conversation Action itself at 0.
    first.skipAction = 1;
    Tavo::ActionEnd second = first;
    second.skipAction = 2;
    // One ending per option, in the same order as options, so the choice of index 1 below takes
    // the middle one.
    start->SetOutputs({first, second, first});
    auto a = ConversationTestLine("一つ目");
    // Without this stop, a wrong jump to the first line would run on into the second, and the
    // final check could pass by mistake.
    a->endAction = Tavo::ResultAction::Stop;
    caller->actions = {start, a, ConversationTestLine("二つ目")};
    caller->Interact();
    RunFrames(1);
    ASSERT_TRUE(conversation->HasActionListOverride());
    conversation->RunOption(1);
    RunFrames(30);
    EXPECT_EQ(Latest(), "二つ目");
    // The remembered choice is reset after it has been used, so it can't decide a later run of the
    // Action.
    EXPECT_EQ(conversation->lastOption, -1);
    EXPECT_FALSE(conversation->options[1].hasBeenChosen && Latest() == "答え2");
}

TEST_F(ConversationTest, NothingToShowRaisesNoEndAndTheToggleActionsChangeOptions) {
    for (auto& option : conversation->options)
        option.isOn = false;
    conversation->Interact();
    EXPECT_EQ(Tavo::KickStarter::dialog()->GetActiveConversation(), nullptr);
    // Start is raised before it is known that no option can be shown; the conversation then closes
    // without an end event, so a listener can't count on the two coming in pairs.
    EXPECT_EQ(events, (std::vector<std::string>{"start"}));

    Tavo::ActionDialogOption toggle;
    toggle.linkedConversation = conversation;
    // This Action takes a position, counted from 0, whereas the rename Action below takes an ID:
    // its 2 is options[1].
    toggle.optionNumber = 0;
    // The forever kinds set the lock along with the state, which is what makes the plain Off below
    // have no effect.
    toggle.switchType = Tavo::ActionDialogOption::SwitchType::OnForever;
    toggle.Run();
    EXPECT_TRUE(conversation->options[0].isOn && conversation->options[0].isLocked);
    toggle.switchType = Tavo::ActionDialogOption::SwitchType::Off;
    toggle.Run();  // locked: stays on
    EXPECT_TRUE(conversation->options[0].isOn);
    toggle.optionNumber = 7;
    toggle.Run();  // no option 8: warned, nothing changes

    Tavo::ActionDialogOptionRename rename;
    rename.linkedConversation = conversation;
    rename.optionID = 2;
    rename.newLabel = "別の質問";
    rename.Run();
    EXPECT_EQ(conversation->options[1].label, "別の質問");
}

TEST_F(ConversationTest, SkippingACutsceneEndsItsSpeechAndStillLogsEveryLine) {
    auto* cutscene = Engine::World::Instance().CreateObject("Scene")->AddComponent<Tavo::Cutscene>();
    // Unlike the background lists above, this kind puts the game into the Cutscene state that is
    // checked below.
    cutscene->actionListType = Tavo::ActionListType::PauseGameplay;
    cutscene->isSkippable = true;
    cutscene->actions = {ConversationTestLine("一行目"), ConversationTestLine("二行目"),
                         ConversationTestLine("三行目")};
    // The log is compared as a whole at the end, so lines from before this cutscene have to be
    // removed first.
    Tavo::KickStarter::runtimeVariables()->ClearSpeechLog();
    cutscene->Interact();
    // Five frames leave the first line still on screen, so the skip happens with one line begun
    // and two not yet spoken.
    RunFrames(5);
    EXPECT_EQ(Latest(), "一行目");
    EXPECT_EQ(State(), GameState::Cutscene);
    Tavo::KickStarter::actionListManager()->EndCutscene();
    RunFrames(3);
    EXPECT_EQ(Latest(), "");
    EXPECT_EQ(State(), GameState::Normal);
    std::vector<std::string> spoken;
    for (const Tavo::SpeechLog& line : Tavo::KickStarter::runtimeVariables()->GetSpeechLog())
        spoken.push_back(line.fullText);
    // The skipped Actions still record their lines in list order, though none of them stays on
    // screen, and the line that was interrupted is not logged twice.
    EXPECT_EQ(spoken, (std::vector<std::string>{"一行目", "二行目", "三行目"}));
}

}  // namespace
