// Finding and running hotspots by taps at screen points: the point test on the hotspot layer with
// overlapping and excluded hotspots, the buttons a tap chooses, items used on hotspots, and the
// order of the events of one interaction.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "tavo/actions/ActionList.h"
#include "tavo/hotspots/Highlight.h"
#include "tavo/hotspots/Hotspot.h"
#include "tavo/interaction/PlayerInteraction.h"
#include "tavo/inventory/RuntimeInventory.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/StateHandler.h"
#include "tests/tavo/hotspots/HotspotTestSupport.h"
#include "tests/tavo/support/EventRecorder.h"

namespace TavoTest {
namespace {

// Drives hotspots the way a player does: touches and keys are queued as input events, frames are
// run, and the outcome is read from the log, the recorded events or the active hotspot. The
// fixture's lists log a line such as "Used the table.", so a line present or absent tells which
// interaction ran. The first group covers finding a hotspot and choosing its interaction; the
// second covers double-tap mode, cutscenes and user interface graphics over a hotspot. Waiting
// enough frames between taps matters, since a press inside the click lock-out is ignored.
class HotspotSelectionTest : public HotspotFixture {
protected:
    Tavo::PlayerInteraction& Interaction() {
        auto* interaction = Tavo::KickStarter::playerInteraction<Tavo::PlayerInteraction>();
        EXPECT_NE(interaction, nullptr);
        return *interaction;
    }
    static Tavo::Hotspot* HotspotNamed(const std::string& path) {
        Engine::SceneObject* object = Engine::World::Instance().FindByPath(path);
        return object ? object->GetComponent<Tavo::Hotspot>() : nullptr;
    }
    // Turns no hotspot into a name of its own, so hits and misses can stand in one table of cases.
    std::string NameAt(Engine::Vector2 point) {
        Tavo::Hotspot* found = Interaction().FindHotspotAt(point);
        return found ? found->GetSceneObject().GetName() : std::string("(none)");
    }
};

TEST_F(HotspotSelectionTest, ThePointTestFindsTheTopHotspotOnTheHotspotLayerOnly) {
    struct Case {
        Engine::Vector2 point;
        const char* expected;
    };
    // ScreenOf(-1, 0) is (340, 300) and ScreenOf(1, 0) is (460, 300). NAN needs its own case
    // because every ordered comparison with it is false, so a range test written the wrong way
    // round would let it through.
    const Case cases[] = {
        {ScreenOf(-1, 0), "Table"},  {ScreenOf(1, 0), "Cup"},  // over both: the cup is drawn above the table
        {ScreenOf(-4, 3), "(none)"},                           // the shelf is on the Default layer
        {ScreenOf(5, 4), "(none)"},                            // empty floor
        {{-10, 300}, "(none)"},                                // off the screen
        {{400, 900}, "(none)"},      {{NAN, 300}, "(none)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NameAt(c.point), c.expected) << c.point.x << ", " << c.point.y;

    HotspotNamed("Cup")->TurnOff();  // on the deactivated layer the table beneath is found
    EXPECT_EQ(NameAt(ScreenOf(1, 0)), "Table");
    EXPECT_FALSE(HotspotNamed("Cup")->IsOn());
    HotspotNamed("Cup")->TurnOn();
    EXPECT_EQ(NameAt(ScreenOf(1, 0)), "Cup");

    Engine::Screen::SetSize(0, 0);  // a screen without size finds nothing and divides by nothing
    EXPECT_EQ(NameAt({0, 0}), "(none)");
    // Whole frames must also run on a screen without size, not just the point test.
    RunFrames(2);
}

TEST_F(HotspotSelectionTest, ATapRunsTheUseInteractionOrTheExamineOneWhenUseIsDisabled) {
    Tap(ScreenOf(-1, 0));
    EXPECT_TRUE(log.Contains("Used the table."));
    Tap(ScreenOf(1, 0));
    EXPECT_TRUE(log.Contains("Used the cup."));
    // The drawer's use button is disabled and its examine button is not, so the tap falls through
    // to examine.
    Tap(ScreenOf(-4, -3));
    EXPECT_TRUE(log.Contains("A locked drawer."));
    EXPECT_FALSE(log.Contains("Opened the drawer."));
    Tap(ScreenOf(-4, 3));
    EXPECT_FALSE(log.Contains("Used the shelf."));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
}

TEST_F(HotspotSelectionTest, ASecondTapWithinTheLockOutRunsNothingMore) {
    // One frame after the release instead of six puts the next press two frames after this one. At
    // 60 frames a second that is about 0.033 s, inside the 0.075 s lock-out.
    Tap(ScreenOf(-1, 0), 1);
    Tap(ScreenOf(1, 0));
    EXPECT_TRUE(log.Contains("Used the table."));
    EXPECT_FALSE(log.Contains("Used the cup."));
}

TEST_F(HotspotSelectionTest, TheEventsOfOneInteractionComeInOrder) {
    // The recorder must be listening before the tap, or the first events are lost.
    EventRecorder recorder;
    recorder.Record(Tavo::EventManager::OnHotspotSelect);
    recorder.Record(Tavo::EventManager::OnHotspotInteract);
    recorder.Record(Tavo::EventManager::OnHotspotReach);
    recorder.Record(Tavo::EventManager::OnHotspotDeselect);
    recorder.Record(Tavo::EventManager::OnBeginActionList);
    recorder.Record(Tavo::EventManager::OnEndActionList);
    Tap(ScreenOf(-1, 0));
    // The hotspot is deselected before its list begins, so code that runs during the list can't
    // count on an active hotspot.
    EXPECT_EQ(recorder.Names(),
              (std::vector<std::string>{"OnHotspotSelect", "OnHotspotInteract", "OnHotspotReach",
                                        "OnHotspotDeselect", "OnBeginActionList", "OnEndActionList"}));
    // The list has begun and ended within the frames of Tap, and the game is back in normal play.
    EXPECT_EQ(Tavo::KickStarter::stateHandler()->gameState(), Tavo::GameState::Normal);
}

TEST_F(HotspotSelectionTest, AnItemRunsItsInventoryInteractionOrTheCataloguesUnhandledList) {
    auto* inventory = Tavo::KickStarter::runtimeInventory<Tavo::RuntimeInventory>();
    ASSERT_NE(inventory, nullptr);
    inventory->Add(1);
    inventory->SelectItemByID(1);
    Tap(ScreenOf(-1, 0));
    EXPECT_TRUE(log.Contains("The key fits the table."));
    EXPECT_FALSE(log.Contains("Used the table."));
    // Using the item clears the selection, so it has to be selected again before the cup is tried.
    EXPECT_EQ(inventory->SelectedItem(), nullptr);

    // The cup has no inventory interaction: the catalogue's unhandled list runs with the cup.
    inventory->SelectItemByID(1);
    Tap(ScreenOf(1, 0));
    EXPECT_TRUE(log.Contains("Nothing happens with")) << log.Records().size();
    EXPECT_FALSE(log.Contains("Used the cup."));
}

TEST_F(HotspotSelectionTest, HoldingTheRevealInputHighlightsEveryHotspotWithAHighlight) {
    auto* settings = Tavo::KickStarter::settingsManager();
    ASSERT_NE(settings, nullptr);
    Tavo::Highlight* highlight = HotspotNamed("Table")->highlight.Get();
    ASSERT_NE(highlight, nullptr);
    // No KeyUp follows yet, so the key counts as held through the next 30 frames, long enough for
    // the highlight to reach its maximum.
    Queue(Engine::InputEvents::KeyDown{Engine::Key::Tab});
    RunFrames(30);
    EXPECT_FLOAT_EQ(highlight->highlight, highlight->maxHighlight);
    Queue(Engine::InputEvents::KeyUp{Engine::Key::Tab});
    RunFrames(30);
    // 1.0 is the value at rest, not 0.
    EXPECT_FLOAT_EQ(highlight->highlight, 1.0f);
    // Off by default: without the setting the key does nothing.
    settings->revealHotspotsInput.clear();
    // The highlight is at rest again, so any rise after this press would come from the key.
    Queue(Engine::InputEvents::KeyDown{Engine::Key::Tab});
    RunFrames(30);
    EXPECT_FLOAT_EQ(highlight->highlight, 1.0f);
}

}  // namespace
}  // namespace TavoTest

namespace TavoTest {
namespace {

// Adds nothing to the fixture; it groups the cases where a tap on a hotspot must not run it, or
// not yet.
class HotspotTapRulesTest : public HotspotFixture {};

TEST_F(HotspotTapRulesTest, InDoubleTapModeTheFirstTapOnlySelectsAndTheSecondRuns) {
    Tavo::KickStarter::settingsManager()->doubleTapHotspots = true;
    auto* interaction = Tavo::KickStarter::playerInteraction<Tavo::PlayerInteraction>();
    Tap(ScreenOf(-1, 0));
    // An assertion rather than an expectation, because the next line uses the pointer.
    ASSERT_NE(interaction->GetActiveHotspot(), nullptr);
    EXPECT_EQ(interaction->GetActiveHotspot()->GetSceneObject().GetName(), "Table");
    EXPECT_FALSE(log.Contains("Used the table."));
    Tap(ScreenOf(1, 0));  // another hotspot: the selection moves, nothing runs
    EXPECT_EQ(interaction->GetActiveHotspot()->GetSceneObject().GetName(), "Cup");
    // The bare word matches the line of either hotspot, so this rules out both the table and the
    // cup.
    EXPECT_FALSE(log.Contains("Used"));
    Tap(ScreenOf(1, 0));
    EXPECT_TRUE(log.Contains("Used the cup."));
    Tap(ScreenOf(1, 0));
    Tap(ScreenOf(5, 4));  // empty ground deselects
    EXPECT_EQ(interaction->GetActiveHotspot(), nullptr);
}

TEST_F(HotspotTapRulesTest, ATapDuringACutsceneRunsNothing) {
    Engine::SceneObject* cutscene = Engine::World::Instance().FindByPath("Cutscene");
    ASSERT_NE(cutscene, nullptr);
    cutscene->GetComponent<Tavo::ActionList>()->Interact();
    // The list is started directly, and the game state is looked at only after a frame has passed.
    RunFrames(1);
    // Without this the test could pass for the wrong reason, with the tap ignored though no
    // cutscene was running.
    ASSERT_EQ(Tavo::KickStarter::stateHandler()->gameState(), Tavo::GameState::Cutscene);
    Tap(ScreenOf(1, 0));
    EXPECT_FALSE(log.Contains("Used the cup."));
    // One second at 60 frames a second, enough for the cutscene to finish.
    RunFrames(60);
    EXPECT_TRUE(log.Contains("The cutscene ends."));
    // The same tap at the same point now works, so it was the cutscene that held it back.
    Tap(ScreenOf(1, 0));
    EXPECT_TRUE(log.Contains("Used the cup."));
}

TEST_F(HotspotTapRulesTest, ATapOnAUserInterfaceGraphicNeverReachesTheHotspotBeneath) {
    // x 375 is world x (375 - 400) / 60, about -0.42, which is still on the table. Only the panel
    // keeps the tap from it.
    Tap({375, 300});  // on the panel, over the table
    EXPECT_FALSE(log.Contains("Used the table."));
    Tap({340, 300});  // beside the panel
    EXPECT_TRUE(log.Contains("Used the table."));
}

}  // namespace
}  // namespace TavoTest
