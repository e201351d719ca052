// The hover label in the chosen text language: the hotspot's name, the selected item's name and
// the "use X on Y" prefix words all follow it, and read as written in the original language.

#include <gtest/gtest.h>

#include "engine/input/InputEvents.h"
#include "tavo/interaction/PlayerInteraction.h"
#include "tavo/inventory/RuntimeInventory.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/services/LanguageServices.h"
#include "tests/tavo/hotspots/HotspotTestSupport.h"

namespace TavoTest {
namespace {

class HoverLabelLanguageTest : public HotspotFixture {};

TEST_F(HoverLabelLanguageTest, NamesAndPrefixWordsFollowTheTextLanguage) {
    Tavo::KickStarter::settingsManager()->inputMethod = Tavo::InputMethod::MouseAndKeyboard;
    auto* interaction = Tavo::KickStarter::playerInteraction<Tavo::PlayerInteraction>();
    auto* inventory = Tavo::KickStarter::runtimeInventory<Tavo::RuntimeInventory>();
    auto* languages = Tavo::KickStarter::runtimeLanguages<Tavo::ITextLanguages>();
    ASSERT_TRUE(interaction && inventory && languages);
    Queue(Engine::InputEvents::PointerMove{ScreenOf(-1, 0)});
    RunFrames(2);
    EXPECT_EQ(interaction->InteractionLabel(), "Table");
    inventory->Add(1);
    inventory->SelectItemByID(1);
    RunFrames(1);
    EXPECT_EQ(interaction->InteractionLabel(), "Use Coin on Table");

    languages->SetTextLanguage(1);
    RunFrames(1);
    EXPECT_EQ(interaction->InteractionLabel(), "Apply The coin to The table");
    inventory->SetNull();
    RunFrames(1);
    EXPECT_EQ(interaction->InteractionLabel(), "The table");
    // A hotspot without a line keeps its written name in any language.
    Queue(Engine::InputEvents::PointerMove{ScreenOf(1, 0)});
    RunFrames(2);
    EXPECT_EQ(interaction->InteractionLabel(), "Cup");
    languages->SetTextLanguage(0);
}

}  // namespace
}  // namespace TavoTest
