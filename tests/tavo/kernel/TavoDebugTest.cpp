// The framework log: the suffix, the showDebugLogs gate, OnDebugLog seeing every line first, and
// the action-list suffix.

#include <gtest/gtest.h>

#include <string>

#include "engine/log/ScopedLogCapture.h"
#include "tavo/kernel/TavoDebug.h"
#include "tests/tavo/kernel/LoopDoubles.h"
#include "tests/tavo/support/EventRecorder.h"

namespace {

using namespace Tavo;

// Lets Info lines through to the capture for the test's lifetime.
class InfoLines {
public:
    // The minimum level is shared by the whole process, so the old value is kept for the
    // destructor.
    InfoLines() : previous_(Engine::Log::MinimumLevel()) {
        Engine::Log::SetMinimumLevel(Engine::LogLevel::Info);
    }
    // Restores the level even when an ASSERT leaves the test early, so later tests are not
    // affected.
    ~InfoLines() { Engine::Log::SetMinimumLevel(previous_); }

private:
    Engine::LogLevel previous_;
};

class TavoDebugTest : public TavoTest::LoopFixture {
protected:
    // Declared before the capture, so the level is already lowered when capturing starts and is
    // restored only after capturing has ended.
    InfoLines infoLines;
    Engine::ScopedLogCapture capture;
};

TEST_F(TavoDebugTest, LinesCarryTheSuffixLevelAndContext) {
    TavoDebug::LogWarning("Something odd", gameEngine);
    ASSERT_EQ(capture.Records().size(), 1u);
    const Engine::LogRecord& record = capture.Records()[0];
    EXPECT_EQ(record.level, Engine::LogLevel::Warning);
    // The suffix follows the message after an empty line, and tests that compare whole messages
    // have to include it.
    EXPECT_EQ(record.message, "Something odd\n\n -> Tavo debug logger");
    EXPECT_EQ(record.context.name, "GameEngine");
    EXPECT_EQ(record.context.instanceId, gameEngine->GetInstanceId());
    // A component names its object.
    TavoDebug::LogError("Broken", stateHandler);
    // The context given is a component, yet the record carries the name of the object it sits on.
    EXPECT_EQ(capture.Records()[1].context.name, "PersistentEngine");
}

TEST_F(TavoDebugTest, ShowDebugLogsGatesEachLevel) {
    struct Case {
        ShowDebugLogs setting;
        bool info, warning, error;
    };
    const Case cases[] = {{ShowDebugLogs::Always, true, true, true},
                          {ShowDebugLogs::OnlyWarningsOrErrors, false, true, true},
                          {ShowDebugLogs::Never, false, false, false}};
    for (const Case& c : cases) {
        settings.showDebugLogs = c.setting;
        EXPECT_EQ(TavoDebug::CanDisplay(DebugLogType::Info), c.info);
        EXPECT_EQ(TavoDebug::CanDisplay(DebugLogType::Warning), c.warning);
        EXPECT_EQ(TavoDebug::CanDisplay(DebugLogType::Error), c.error);
        // Keeps the lines of the previous row out of the count below.
        capture.Clear();
        TavoDebug::Log("i");
        TavoDebug::LogWarning("w");
        TavoDebug::LogError("e");
        // Each flag adds one expected line, so OnlyWarningsOrErrors expects 0 + 1 + 1 = 2. The
        // cast makes the sum unsigned, like size().
        EXPECT_EQ(capture.Records().size(), std::size_t(c.info) + c.warning + c.error);
    }
}

// Without settings there is no gate to apply, so messages logged before the settings are loaded
// are still shown.
TEST(TavoDebugWithoutSettings, EveryLevelIsDisplayed) {
    KickStarter::ResetRegistry();
    EXPECT_EQ(KickStarter::settingsManager(), nullptr);
    EXPECT_TRUE(TavoDebug::CanDisplay(DebugLogType::Info));
    EXPECT_TRUE(TavoDebug::CanDisplay(DebugLogType::Warning));
    EXPECT_TRUE(TavoDebug::CanDisplay(DebugLogType::Error));
}

// The event is raised before the gate decides, so a listener also receives lines that will not be
// displayed. The string it returns takes the place of the message.
TEST_F(TavoDebugTest, OnDebugLogSeesEveryLineFirstAndMayReplaceIt) {
    TavoTest::EventRecorder recorder;
    recorder.Record(
        EventManager::OnDebugLog,
        Delegate_OnDebugLog::Callback([](const std::string& message, DebugLogType,
                                         const Engine::EngineObject*, bool) { return message + "!"; }));
    // Hides the Info line but lets the warning through, so one listener sees both outcomes.
    settings.showDebugLogs = ShowDebugLogs::OnlyWarningsOrErrors;
    TavoDebug::Log("hidden", gameEngine);
    TavoDebug::LogWarning("shown");

    ASSERT_EQ(recorder.Calls().size(), 2u);
    // The recorded arguments are the message, the level as a number, the context object and
    // whether the line will be displayed.
    EXPECT_EQ(
        recorder.Calls()[0].args,
        (std::vector<std::string>{
            "hidden", "0",
            TavoTest::EventRecorder::Text(static_cast<const Engine::EngineObject*>(gameEngine)), "false"}));
    EXPECT_EQ(recorder.Calls()[1].args[3], "true");
    ASSERT_EQ(capture.Records().size(), 1u);
    // The listener's "!" stands before the suffix, so the suffix is added after the replacement.
    EXPECT_EQ(capture.Records()[0].message, "shown!\n\n -> Tavo debug logger");
}

// The listener logs while the event is being raised. If that nested line raised the event too, the
// listener would call itself without end; instead it is logged directly and the count stays at 1.
TEST_F(TavoDebugTest, AListenerThatLogsDoesNotRaiseTheEventAgain) {
    int raises = 0;
    // The counter's address also serves as the subscriber's key.
    EventManager::OnDebugLog.Subscribe(
        SubscriberKey(&raises),
        [&raises](const std::string& message, DebugLogType, const Engine::EngineObject*, bool) {
            ++raises;
            TavoDebug::Log("from the listener");
            return message;
        });
    TavoDebug::Log("first");
    EXPECT_EQ(raises, 1);
    EXPECT_EQ(capture.Count(Engine::LogLevel::Info, "from the listener"), 1);
    EXPECT_EQ(capture.Count(Engine::LogLevel::Info, "first"), 1);
}

// Stand-ins for a list and its Actions, which the log only passes to the describer.
alignas(16) unsigned char fakeDebugObjects[48];
// These pointers serve only as distinct addresses 16 bytes apart, and no real object stands behind
// them. The describer callbacks below may compare them but must not read through them.
const auto* const list = reinterpret_cast<const ActionList*>(fakeDebugObjects);
const auto* const inList = reinterpret_cast<const Action*>(fakeDebugObjects + 16);
const auto* const elsewhere = reinterpret_cast<const Action*>(fakeDebugObjects + 32);

TEST_F(TavoDebugTest, ActionListLinesSayWhereTheyCameFrom) {
    // The callbacks supply everything the log says about a list or Action. A negative index means
    // that the Action is not in the list.
    TavoDebug::SetActionDescriber(
        {.indexInList = [](const ActionList&, const Action& action) { return &action == inList ? 3 : -1; },
         .listName = [](const ActionList&) { return std::string("Intro"); },
         .categoryAndTitle = [](const Action&) { return std::string("Variable: Set"); }});
    // The index and the list name are used when the Action is found in the list. If it is not, or
    // no list is given, the Action's category and title take their place; with no Action there is
    // no suffix at all.
    EXPECT_EQ(TavoDebug::GetActionListSuffix(list, inList), "\n(From Action #3 in ActionList 'Intro')");
    EXPECT_EQ(TavoDebug::GetActionListSuffix(list, elsewhere), "\n(From Action 'Variable: Set')");
    EXPECT_EQ(TavoDebug::GetActionListSuffix(nullptr, inList), "\n(From Action 'Variable: Set')");
    EXPECT_EQ(TavoDebug::GetActionListSuffix(list, nullptr), "");

    TavoDebug::LogWarning("Variable not found", list, inList);
    // The origin comes directly after the message and before the logger's own suffix.
    EXPECT_EQ(capture.Records().back().message,
              "Variable not found\n(From Action #3 in ActionList 'Intro')\n\n -> Tavo debug logger");
}

}  // namespace
