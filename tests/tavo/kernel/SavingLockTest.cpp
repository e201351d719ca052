// The saving-lock query: conversations, blocking action lists and the manual lock each lock saving,
// with the warning when it is asked for (the manual lock's always).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/log/ScopedLogCapture.h"
#include "tavo/kernel/SavingLock.h"
#include "tests/tavo/kernel/LoopDoubles.h"

namespace {

using TavoTest::CallLog;

// Checks which game states make IsSavingLocked answer true and what it logs while doing so. The
// tests set fields on the fixture's doubles (input, menus, settings, action lists), and the query
// answers from those. One test runs a table of conversation, pause and manual-lock states, each
// with the warning off and on. The other blocks through the action lists and watches the shared
// call log for the request to warn.
class SavingLockTest : public TavoTest::LoopFixture {};

TEST_F(SavingLockTest, EachReasonLocksSavingWithItsWarning) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool locked;
        const char* warning;  // with showDebug; nullptr for none
        // True for the manual lock alone, whose warning is logged even when showDebug is false.
        bool warnsWithoutDebug;
    };
    const char* conversation = "Cannot save at this time - a Conversation is active.";
    const char* manual = "Cannot save at this time - saving has been manually locked.";
    const Case cases[] = {
        {"nothing", [] {}, false, nullptr, false},
        {"a conversation", [this] { input->inConversation = true; }, true, conversation, false},
        {"a conversation while gameplay goes on during conversations",
         [this] {
             input->inConversation = true;
             settings.allowGameplayDuringConversations = true;
         },
         false, nullptr, false},
        {"paused during a conversation",
         [this] {
             input->inConversation = true;
             settings.allowGameplayDuringConversations = true;
             menus->pauseMenuOn = true;
         },
         true, conversation, false},
        {"paused, no conversation", [this] { menus->pauseMenuOn = true; }, false, nullptr, false},
        {"the manual lock", [this] { menus->lockSave = true; }, true, manual, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one fixture, so every flag is cleared first; otherwise the pause set by
        // one row would change the answer of the next.
        input->inConversation = false;
        settings.allowGameplayDuringConversations = false;
        menus->pauseMenuOn = false;
        menus->lockSave = false;
        c.arrange();
        for (const bool showDebug : {false, true}) {
            // A fresh capture for each pass keeps a warning logged by an earlier pass from
            // counting here.
            Engine::ScopedLogCapture log;
            EXPECT_EQ(Tavo::IsSavingLocked(nullptr, showDebug), c.locked) << showDebug;
            // The null test comes first, so Contains is not called for rows without a warning.
            const bool warned = c.warning && log.Contains(c.warning);
            EXPECT_EQ(warned, c.warning && (showDebug || c.warnsWithoutDebug)) << showDebug;
        }
    }
}

TEST_F(SavingLockTest, ABlockingListLocksSavingAndNamesItselfWhenAsked) {
    actionLists->blocked = true;
    // Drops calls recorded during set-up, so the checks below see just those made by the query.
    CallLog().clear();
    EXPECT_TRUE(Tavo::IsSavingLocked(nullptr, false));
    EXPECT_TRUE(CallLog().empty());
    EXPECT_TRUE(Tavo::IsSavingLocked(nullptr, true));
    EXPECT_EQ(CallLog(), std::vector<std::string>{"ActionLists.blockingWarning"});
}

}  // namespace
