// Deriving the game state: the eight rules in order, the gameplay queries, and the master switch.

#include <gtest/gtest.h>

#include <string>

#include "tests/tavo/kernel/LoopDoubles.h"

namespace {

using Tavo::GameState;
using TavoTest::LoopFixture;

// One row of the table: the inputs that decide the state, and the state expected from them.
// Everything defaults to off and Normal, so a row names only what it switches on. Designated
// initialisers must follow the order of declaration, so moving a field here means reordering the
// rows that use it.
struct StateCase {
    const char* name;
    bool scriptedPause = false;
    bool pauseMenuOn = false;
    bool blocked = false;
    bool unfrozen = false;
    bool scriptedCutscene = false;
    bool overlay = false;
    bool preInteraction = false;
    bool conversation = false;
    GameState expected = GameState::Normal;
};

class GameStateTest : public LoopFixture {
protected:
    // Writes every input, including those that are off, because all rows run on the same fixture
    // and a value left from one row would change the next. A field added to StateCase must be
    // applied here too, or its rows would test nothing. The two forced modes go through the state
    // handler's setters; the rest are set directly on the doubles.
    void Apply(const StateCase& c) {
        stateHandler->SetEnforcePauseMode(c.scriptedPause);
        menus->pauseMenuOn = c.pauseMenuOn;
        actionLists->blocked = c.blocked;
        actionLists->unfrozen = c.unfrozen;
        stateHandler->SetEnforceCutsceneMode(c.scriptedCutscene);
        camera->overlay = c.overlay;
        interaction->inPreInteractionCutscene = c.preInteraction;
        input->inConversation = c.conversation;
    }
};

TEST_F(GameStateTest, TheFirstRuleThatAppliesGivesTheState) {
    // Rows that switch on several inputs fix the order between rules. With the pause menu on, a
    // blocking list still gives Paused, and only a list that also unfreezes gives Cutscene. The
    // cutscene rows set the conversation as well, to show that each cutscene rule comes before
    // DialogOptions.
    const StateCase cases[] = {
        {.name = "nothing", .expected = GameState::Normal},
        {.name = "forced pause beats everything",
         .scriptedPause = true,
         .pauseMenuOn = true,
         .blocked = true,
         .unfrozen = true,
         .scriptedCutscene = true,
         .conversation = true,
         .expected = GameState::Paused},
        {.name = "pause menu", .pauseMenuOn = true, .expected = GameState::Paused},
        {.name = "pause menu over a blocking list",
         .pauseMenuOn = true,
         .blocked = true,
         .expected = GameState::Paused},
        {.name = "pause menu over a blocking list that unfreezes it",
         .pauseMenuOn = true,
         .blocked = true,
         .unfrozen = true,
         .expected = GameState::Cutscene},
        {.name = "pause menu over a forced cutscene",
         .pauseMenuOn = true,
         .scriptedCutscene = true,
         .expected = GameState::Paused},
        {.name = "forced cutscene",
         .scriptedCutscene = true,
         .conversation = true,
         .expected = GameState::Cutscene},
        {.name = "camera overlay", .overlay = true, .conversation = true, .expected = GameState::Cutscene},
        {.name = "pre-interaction cutscene",
         .preInteraction = true,
         .conversation = true,
         .expected = GameState::Cutscene},
        {.name = "blocking list", .blocked = true, .conversation = true, .expected = GameState::Cutscene},
        {.name = "unfreezing list without a pause menu",
         .blocked = true,
         .unfrozen = true,
         .expected = GameState::Cutscene},
        {.name = "conversation", .conversation = true, .expected = GameState::DialogOptions},
    };
    for (const StateCase& c : cases) {
        // All rows share one EXPECT line, so the name is what tells a failing row from the others.
        SCOPED_TRACE(c.name);
        Apply(c);
        // No pass runs between Apply and this read, so the state has to follow its inputs at once.
        EXPECT_EQ(stateHandler->gameState(), c.expected);
    }
}

TEST_F(GameStateTest, GameplayQueriesFollowTheStateAndTheMasterSwitch) {
    EXPECT_TRUE(stateHandler->IsInGameplay());
    // A conversation alone counts as gameplay only while the setting below allows it.
    input->inConversation = true;
    EXPECT_FALSE(stateHandler->IsInGameplay());
    settings.allowGameplayDuringConversations = true;
    EXPECT_TRUE(stateHandler->IsInGameplay());

    // The conversation is still on, but a blocking list comes earlier in the rules, so the state
    // moves from DialogOptions to Cutscene.
    actionLists->blocked = true;
    EXPECT_TRUE(stateHandler->IsInCutscene());
    EXPECT_FALSE(stateHandler->IsPaused());
    stateHandler->SetEnforcePauseMode(true);
    EXPECT_TRUE(stateHandler->IsPaused());

    // The forced pause and the blocking list stay on, so the false answers below come from the
    // switch and not from a changed state.
    stateHandler->SetTavoState(false);
    EXPECT_FALSE(stateHandler->IsTavoEnabled());
    EXPECT_FALSE(stateHandler->CanRun());
    EXPECT_FALSE(stateHandler->IsPaused());
    EXPECT_FALSE(stateHandler->IsInCutscene());
    EXPECT_FALSE(stateHandler->IsInGameplay());
    // The state itself is still derived.
    EXPECT_EQ(stateHandler->gameState(), GameState::Paused);
}

TEST_F(GameStateTest, ForcingAPauseStampsTheMenusUnlessAlreadyPaused) {
    stateHandler->SetEnforcePauseMode(true);
    EXPECT_EQ(TavoTest::CallLog(), (std::vector<std::string>{"Menus.StampTimeOfLastPause"}));
    // Emptied so that the second call is judged alone; a repeated stamp would otherwise have to be
    // told from the first.
    TavoTest::CallLog().clear();
    stateHandler->SetEnforcePauseMode(true);
    EXPECT_TRUE(TavoTest::CallLog().empty());
}

TEST_F(GameStateTest, TheLoopRunsOnlyWithTheActiveRegistryRegistered) {
    EXPECT_TRUE(stateHandler->CanRun());
    // Unregistering another registry leaves the active one.
    Tavo::KickStarter* other =
        Engine::World::Instance().CreateObject("Other", scene)->AddComponent<Tavo::KickStarter>();
    // The registry passed in has to be compared with the active one. Clearing the active one
    // regardless would stop the loop here.
    stateHandler->Unregister(other);
    EXPECT_TRUE(stateHandler->CanRun());
    stateHandler->Unregister(kickStarter);
    EXPECT_FALSE(stateHandler->CanRun());
    // The state handler and the doubles still exist, so the empty log shows that the passes
    // themselves are skipped.
    RunPasses();
    EXPECT_TRUE(TavoTest::CallLog().empty());
}

}  // namespace
