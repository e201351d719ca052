// The subscriber rules of one event: order, the snapshot a raise uses, removal of the last matching
// entry, answers, and containment of a subscriber's exception.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/ScopedLogCapture.h"
#include "tavo/kernel/Event.h"

namespace {

using Tavo::Event;
using Tavo::SubscriberKey;

// Writes each call into a log held through a raw pointer, so several listeners can share one
// vector and the order between them becomes visible. The log has to outlive the listener. The two
// methods have the same signature but write different text, which lets a test tell two entries of
// one owner apart.
struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void OnRaise(int value) { log->push_back(name + ":" + std::to_string(value)); }
    void Other(int value) { log->push_back(name + " other:" + std::to_string(value)); }
};

TEST(EventTest, SubscribersAreCalledInSubscriptionOrderAndTwiceWhenSubscribedTwice) {
    Event<void(int)> event("Test");
    std::vector<std::string> log;
    Listener a{&log, "a"};
    Listener b{&log, "b"};
    event.Subscribe(&a, &Listener::OnRaise);
    event.Subscribe(&b, &Listener::OnRaise);
    event.Subscribe(&a, &Listener::OnRaise);
    event.Raise(7);
    // The second subscription of a is not merged with its first. It becomes a third entry at the
    // end, which gives a, b, a and not a, a, b.
    EXPECT_EQ(log, (std::vector<std::string>{"a:7", "b:7", "a:7"}));
}

TEST(EventTest, UnsubscribeRemovesOnlyTheLastMatchingEntry) {
    Event<void(int)> event("Test");
    std::vector<std::string> log;
    Listener a{&log, "a"};
    Listener b{&log, "b"};
    event.Subscribe(&a, &Listener::OnRaise);
    event.Subscribe(&a, &Listener::Other);
    event.Subscribe(&b, &Listener::OnRaise);
    event.Subscribe(&a, &Listener::OnRaise);

    // Four entries exist here: a OnRaise, a Other, b OnRaise, a OnRaise. The fourth has to go. If
    // the first went instead, the raise would log "a other:1", "b:1", "a:1".
    EXPECT_TRUE(event.Unsubscribe(&a, &Listener::OnRaise));
    event.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "a other:1", "b:1"}));

    // Another method of the same owner is a different entry; an unknown one is ignored.
    EXPECT_TRUE(event.Unsubscribe(&a, &Listener::Other));
    EXPECT_FALSE(event.Unsubscribe(&a, &Listener::Other));
    // Four entries less two successful removals leaves a's first OnRaise and b's. The failed
    // removal changes nothing.
    EXPECT_EQ(event.SubscriberCount(), 2u);
}

TEST(EventTest, ARaiseInProgressUsesTheListAsItWasWhenItStarted) {
    Event<void()> event("Test");
    std::vector<std::string> log;
    int owner1 = 0, owner2 = 0, owner3 = 0;
    event.Subscribe(SubscriberKey(&owner1), [&] {
        log.push_back("first");
        // Both changes apply from the next raise only.
        event.Unsubscribe(SubscriberKey(&owner2));
        // Runs on every raise, so the second raise adds another "added" entry. That one is not in
        // the list the second raise started with, so its log shows "added" once.
        event.Subscribe(SubscriberKey(&owner3), [&] { log.push_back("added"); });
    });
    event.Subscribe(SubscriberKey(&owner2), [&] { log.push_back("second"); });

    event.Raise();
    // "second" still runs although its entry was removed before its turn, and "added" waits.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    log.clear();
    event.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));
}

TEST(EventTest, AnExceptionInOneSubscriberIsLoggedWithTheEventNameAndTheOthersStillRun) {
    Event<void()> event("OnFinishSaving");
    std::vector<std::string> log;
    int owner1 = 0, owner2 = 0;
    // The throwing subscriber comes first, so "ran" in the log proves that the raise went on past
    // the exception.
    event.Subscribe(SubscriberKey(&owner1), [] { throw std::runtime_error("disk on fire"); });
    event.Subscribe(SubscriberKey(&owner2), [&] { log.push_back("ran"); });

    Engine::ScopedLogCapture capture;
    EXPECT_NO_THROW(event.Raise());
    EXPECT_EQ(log, (std::vector<std::string>{"ran"}));
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error,
                            "Error in a subscriber of event 'OnFinishSaving': disk on fire"),
              1);
}

TEST(EventTest, AnAnsweringEventAnswersWithTheLastSubscriberOrTheFallback) {
    Event<std::string(const std::string&)> event("Test");
    EXPECT_EQ(event.Ask(std::string("fallback"), "x"), "fallback");

    int owner1 = 0, owner2 = 0, owner3 = 0;
    event.Subscribe(SubscriberKey(&owner1), [](const std::string& text) { return text + "1"; });
    event.Subscribe(SubscriberKey(&owner2), [](const std::string& text) { return text + "2"; });
    // Each subscriber receives the original "x", not the answer before it. Chained answers would
    // give "x12".
    EXPECT_EQ(event.Ask(std::string("fallback"), "x"), "x2");

    // A throwing subscriber gives no answer; the earlier answer stands.
    event.Subscribe(SubscriberKey(&owner3),
                    [](const std::string&) -> std::string { throw std::runtime_error("no"); });
    Engine::ScopedLogCapture capture;
    EXPECT_EQ(event.Ask(std::string("fallback"), "x"), "x2");
}

}  // namespace
