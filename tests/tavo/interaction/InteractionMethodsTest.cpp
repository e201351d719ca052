// The interaction methods that go through interaction menus: choosing the hotspot first (a tap
// opens the menus, whose icons run the interactions), single-interaction hotspots, items, cycling
// interactions by cursor and by menu, hover menus and closing them by a tap elsewhere.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/InputEvents.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "tavo/hotspots/Hotspot.h"
#include "tavo/interaction/CursorManager.h"
#include "tavo/inventory/RuntimeInventory.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/menus/Menu.h"
#include "tavo/menus/PlayerMenus.h"
#include "tavo/menus/elements/MenuInteraction.h"
#include "tests/tavo/hotspots/HotspotTestSupport.h"

namespace TavoTest {
namespace {

class InteractionMethodsTest : public HotspotFixture {
protected:
    void SetUp() override {
        HotspotFixture::SetUp();
        settings = Tavo::KickStarter::settingsManager();
        menus = Tavo::KickStarter::playerMenus();
        ASSERT_TRUE(settings && menus);
        settings->interactionMethod = Tavo::Tavo_InteractionMethod::ChooseHotspotThenInteraction;
        table = HotspotNamed("Table");
        cup = HotspotNamed("Cup");
        ASSERT_TRUE(table && cup);
        // The table's examine list doubles as a second use interaction, on icon 5.
        Tavo::Button look = table->lookButton;
        look.iconID = 5;
        table->useButtons.push_back(look);

        auto menu = std::make_unique<Tavo::Menu>();
        menu->title = "Verbs";
        menu->appearType = Tavo::AppearType::OnInteraction;
        menu->fadeSpeed = 0.0f;
        for (int icon : {-1, 5}) {
            auto element = std::make_unique<Tavo::MenuInteraction>();
            element->title = icon < 0 ? "Use" : "Look";
            element->iconID = icon;
            element->fixedIcon = true;
            menu->elements.push_back(std::move(element));
        }
        verbs = menu.get();
        menus->RegisterCustomMenu(std::move(menu));
    }
    static Tavo::Hotspot* HotspotNamed(const std::string& path) {
        Engine::SceneObject* object = Engine::World::Instance().FindByPath(path);
        return object ? object->GetComponent<Tavo::Hotspot>() : nullptr;
    }
    void ClickIcon(const char* title) {
        verbs->GetElementWithName(title)->ProcessClick(*verbs, 0, Tavo::MouseState::SingleClick);
        RunFrames(8);  // past the click lock-out the interaction starts
    }
    // A mouse click (button 0 left, 1 right), then frames for the click lock-out.
    void Click(Engine::Vector2 point, int button = 0) {
        Queue(Engine::InputEvents::PointerMove{point});
        RunFrames(1);
        Queue(Engine::InputEvents::PointerDown{button, point});
        RunFrames(1);
        Queue(Engine::InputEvents::PointerUp{button, point});
        RunFrames(6);
    }

    Tavo::SettingsManager* settings = nullptr;
    Tavo::PlayerMenus* menus = nullptr;
    Tavo::Hotspot* table = nullptr;
    Tavo::Hotspot* cup = nullptr;
    Tavo::Menu* verbs = nullptr;
};

TEST_F(InteractionMethodsTest, ATapOpensTheHotspotsMenuAndItsIconsRunTheInteractions) {
    Tap(ScreenOf(-1, 0));
    EXPECT_TRUE(verbs->IsOn());
    EXPECT_EQ(verbs->ForHotspot(), table);
    EXPECT_FALSE(log.Contains("Used the table."));  // the tap only offers the interactions
    EXPECT_TRUE(verbs->GetElementWithName("Look")->IsVisible());

    ClickIcon("Look");
    EXPECT_TRUE(log.Contains("Looked at the table."));
    EXPECT_FALSE(verbs->IsEnabled());

    // A tap on empty floor while the menu is open closes it and runs nothing.
    Tap(ScreenOf(-1, 0));
    ASSERT_TRUE(verbs->IsOn());
    log.Clear();
    Tap(ScreenOf(5, 4));
    EXPECT_FALSE(verbs->IsEnabled());
    EXPECT_FALSE(log.Contains("Used the table."));

    // A hotspot with a single interaction (oneClick) runs it directly; the cup offers no "Look".
    cup->oneClick = true;
    Tap(ScreenOf(1, 0));
    EXPECT_TRUE(log.Contains("Used the cup."));
    EXPECT_FALSE(verbs->IsEnabled());

    // A selected item is used on the hotspot without a menu.
    auto* inventory = Tavo::KickStarter::runtimeInventory<Tavo::RuntimeInventory>();
    inventory->Add(1);
    inventory->SelectItemByID(1);
    Tap(ScreenOf(-1, 0));
    EXPECT_TRUE(log.Contains("The key fits the table."));
    EXPECT_FALSE(verbs->IsEnabled());
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
}

TEST_F(InteractionMethodsTest, TheExamineIconExaminesAHotspotWhoseUseIsDisabled) {
    Tavo::KickStarter::cursorManager()->lookCursor_ID = 5;  // the "Look" element's icon
    Tap(ScreenOf(-4, -3));                                  // the drawer: use disabled, examine on
    ASSERT_TRUE(verbs->IsOn());
    EXPECT_FALSE(verbs->GetElementWithName("Use")->IsVisible());
    ASSERT_TRUE(verbs->GetElementWithName("Look")->IsVisible());
    ClickIcon("Look");
    EXPECT_TRUE(log.Contains("A locked drawer."));
    EXPECT_FALSE(log.Contains("Opened the drawer."));
}

TEST_F(InteractionMethodsTest, CyclingByCursorRunsTheCurrentInteractionAndARightClickStepsOn) {
    settings->inputMethod = Tavo::InputMethod::MouseAndKeyboard;
    settings->selectInteractions = Tavo::SelectInteractions::CyclingCursorAndClickingHotspot;
    Click(ScreenOf(-1, 0), 1);  // right click: to the table's second interaction
    EXPECT_EQ(table->lastInteractionIndex, 1);
    EXPECT_FALSE(verbs->IsEnabled());  // no menu in this mode
    Click(ScreenOf(-1, 0));
    EXPECT_TRUE(log.Contains("Looked at the table."));
    EXPECT_FALSE(log.Contains("Used the table."));
    Click(ScreenOf(-1, 0), 1);  // wraps to the first
    EXPECT_EQ(table->lastInteractionIndex, 0);

    // autoCycleWhenInteract starts the cycle again from the first interaction after each run.
    settings->autoCycleWhenInteract = true;
    table->lastInteractionIndex = 1;
    log.Clear();
    Click(ScreenOf(-1, 0));
    EXPECT_TRUE(log.Contains("Looked at the table."));
    EXPECT_EQ(table->lastInteractionIndex, 0);
}

TEST_F(InteractionMethodsTest, CyclingByMenuRunsWhatTheMenuShowsWhenTheHotspotIsTappedAgain) {
    settings->inputMethod = Tavo::InputMethod::MouseAndKeyboard;
    settings->selectInteractions = Tavo::SelectInteractions::CyclingMenuAndClickingHotspot;
    settings->cancelInteractions = Tavo::CancelInteractions::CursorLeavesMenu;  // a tap keeps it open
    Click(ScreenOf(-1, 0));
    ASSERT_TRUE(verbs->IsOn());
    EXPECT_FALSE(log.Contains("Used the table."));
    menus->CycleInteractions(1);
    Click(ScreenOf(-1, 0));
    EXPECT_TRUE(log.Contains("Looked at the table."));
    EXPECT_FALSE(log.Contains("Used the table."));
    EXPECT_FALSE(verbs->IsEnabled());  // closed on arrival
}

TEST_F(InteractionMethodsTest, HoverMenusOpenOverAHotspotAndCloseWhenThePointerLeavesIt) {
    settings->inputMethod = Tavo::InputMethod::MouseAndKeyboard;
    settings->seeInteractions = Tavo::SeeInteractions::CursorOverHotspot;
    settings->cancelInteractions = Tavo::CancelInteractions::CursorLeavesMenuOrHotspot;
    Queue(Engine::InputEvents::PointerMove{ScreenOf(-1, 0)});
    RunFrames(2);
    EXPECT_TRUE(verbs->IsOn());
    EXPECT_EQ(verbs->ForHotspot(), table);
    Queue(Engine::InputEvents::PointerMove{ScreenOf(5, 4)});
    RunFrames(2);
    EXPECT_FALSE(verbs->IsEnabled());
    EXPECT_FALSE(log.Contains("Used the table."));
}

Engine::Vector2 InteractionMethodsCentreOf(const Engine::Rect& r) {
    return {r.x + r.width / 2.0f, r.y + r.height / 2.0f};
}

TEST_F(InteractionMethodsTest, AnOnHotspotMenuOpensOnItsHotspotAndStaysOnTheScreen) {
    verbs->positionType = Tavo::MenuPositionType::OnHotspot;
    Tap(ScreenOf(-1, 0));  // the table's centre is at the origin
    ASSERT_TRUE(verbs->IsOn());
    EXPECT_NEAR(InteractionMethodsCentreOf(verbs->GetRect()).x, 400.0f, 0.5f);
    EXPECT_NEAR(InteractionMethodsCentreOf(verbs->GetRect()).y, 300.0f, 0.5f);

    // The drawer sits near the bottom-left corner: the menu moves there but not off the screen.
    HotspotNamed("Drawer")->useButtons[0].isDisabled = false;
    HotspotNamed("Drawer")->GetSceneObject().GetTransform().SetPosition(Engine::Vector3(-6.6f, -4.9f, 0.0f));
    Tap(ScreenOf(-6.6f, -4.9f));
    ASSERT_EQ(verbs->ForHotspot(), HotspotNamed("Drawer"));
    const Engine::Rect r = verbs->GetRect();
    EXPECT_NEAR(r.x, 0.0f, 0.5f);
    EXPECT_NEAR(r.y, 0.0f, 0.5f);
    EXPECT_GT(r.width, 0.0f);
}

TEST_F(InteractionMethodsTest, CursorMenusFollowThePointerOrFreezeWhereTheyOpened) {
    settings->inputMethod = Tavo::InputMethod::MouseAndKeyboard;
    settings->cancelInteractions = Tavo::CancelInteractions::CursorLeavesMenu;
    struct Case {
        Tavo::MenuPositionType position;
        float xAfterMove;  // the menu's centre once the pointer has moved to x 600
    };
    const Case cases[] = {{Tavo::MenuPositionType::FollowCursor, 600.0f},
                          {Tavo::MenuPositionType::AppearAtCursorAndFreeze, 340.0f}};
    for (const Case& c : cases) {
        verbs->positionType = c.position;
        Click(ScreenOf(-1, 0));  // x 340
        ASSERT_TRUE(verbs->IsOn());
        EXPECT_NEAR(InteractionMethodsCentreOf(verbs->GetRect()).x, 340.0f, 0.5f);
        Queue(Engine::InputEvents::PointerMove{{600.0f, 300.0f}});
        RunFrames(2);
        EXPECT_NEAR(InteractionMethodsCentreOf(verbs->GetRect()).x, c.xAfterMove, 0.5f)
            << static_cast<int>(c.position);
        menus->CloseInteractionMenus();
        RunFrames(1);
    }
}

TEST_F(InteractionMethodsTest, AnIconElementShowsTheCursorIconsTextureWhenItHasOne) {
    Engine::Texture eye(4, 4, Engine::Color::White());
    Tavo::CursorIcon look;
    look.id = 5;
    look.label = "Look";
    look.texture.Set(&eye);
    Tavo::KickStarter::cursorManager()->cursorIcons.push_back(look);
    auto& lookIcon = dynamic_cast<Tavo::MenuInteraction&>(*verbs->GetElementWithName("Look"));
    auto& useIcon = dynamic_cast<Tavo::MenuInteraction&>(*verbs->GetElementWithName("Use"));
    lookIcon.displayType = Tavo::InteractionDisplayType::IconOnly;
    useIcon.displayType = Tavo::InteractionDisplayType::IconAndText;
    EXPECT_EQ(lookIcon.IconTexture(), &eye);
    EXPECT_EQ(useIcon.IconTexture(), nullptr);  // icon -1 has no cursor icon: the label is drawn
    lookIcon.displayType = Tavo::InteractionDisplayType::TextOnly;
    EXPECT_EQ(lookIcon.IconTexture(), nullptr);
    EXPECT_EQ(lookIcon.GetLabel(0, 0), "Look");
    Tavo::KickStarter::cursorManager()->cursorIcons.pop_back();
}

TEST_F(InteractionMethodsTest, OtherMethodsNeverOpenTheMenus) {
    const Tavo::Tavo_InteractionMethod methods[] = {
        Tavo::Tavo_InteractionMethod::ContextSensitive,
        Tavo::Tavo_InteractionMethod::ChooseInteractionThenHotspot,
        Tavo::Tavo_InteractionMethod::CustomScript};
    for (Tavo::Tavo_InteractionMethod method : methods) {
        settings->interactionMethod = method;
        Tap(ScreenOf(-1, 0));
        EXPECT_FALSE(verbs->IsEnabled()) << static_cast<int>(method);
    }
    // Context-sensitive and choose-the-icon-first (no icon chosen) run the first use interaction.
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Used the table."), 2);
}

}  // namespace
}  // namespace TavoTest
