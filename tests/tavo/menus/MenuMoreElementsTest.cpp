// The interaction, drag, crafting and profiles elements, keyboard selection and the dimension
// correction, in the sample's room, on custom framework-drawn menus made by the tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/input/InputEvents.h"
#include "engine/log/ScopedLogCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "tavo/hotspots/Hotspot.h"
#include "tavo/inventory/InventoryManager.h"
#include "tavo/inventory/Recipe.h"
#include "tavo/inventory/RuntimeInventory.h"
#include "tavo/kernel/ConstantID.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/menus/AutoCorrectUIDimensions.h"
#include "tavo/menus/Menu.h"
#include "tavo/menus/PlayerMenus.h"
#include "tavo/menus/elements/MenuButton.h"
#include "tavo/menus/elements/MenuCrafting.h"
#include "tavo/menus/elements/MenuDialogList.h"
#include "tavo/menus/elements/MenuDrag.h"
#include "tavo/menus/elements/MenuInteraction.h"
#include "tavo/menus/elements/MenuProfilesList.h"
#include "tavo/menus/elements/MenuSavesList.h"
#include "tavo/save/Options.h"
#include "tests/tavo/support/EventRecorder.h"
#include "tests/tavo/support/FrameworkFixture.h"

namespace TavoTest {
namespace {

// Menus are built in code, handed to the running PlayerMenus and then driven by direct clicks,
// touches or keys while frames are run. AddMenu and Element take care of the building, and Touch
// feeds input through the same queue as the runtime. PlayerMenus owns a registered menu, so tests
// keep only references to it and look elements up by name. The sample's room supplies the
// hotspots, the player and the inventory that the elements work on.
class MenuMoreElementsTest : public FrameworkFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(OpenContent("../../content/sample"));
        ASSERT_TRUE(OpenScene("Room"));
        RunFrames(60);  // the arrival cutscene is over
        menus = Tavo::KickStarter::playerMenus();
        ASSERT_NE(menus, nullptr);
    }
    // Registers a framework-drawn menu of that appear type with the elements; returns it.
    template <class... Elements>
    Tavo::Menu& AddMenu(const char* title, Tavo::AppearType appear, std::unique_ptr<Elements>... elements) {
        auto menu = std::make_unique<Tavo::Menu>();
        menu->title = title;
        menu->appearType = appear;
        // Without a transition the menu goes on and off at once, so tests can check its state
        // without running frames for a fade.
        menu->transitionType = Tavo::MenuTransition::None;
        (menu->elements.push_back(std::move(elements)), ...);
        // The reference is taken before the move, after which the local pointer is null. It stays
        // usable as long as the menu is registered.
        Tavo::Menu& made = *menu;
        menus->RegisterCustomMenu(std::move(menu));
        return made;
    }
    template <class T>
    static std::unique_ptr<T> Element(const char* title) {
        auto element = std::make_unique<T>();
        element->title = title;
        return element;
    }
    // One event is queued and one frame is run, so consecutive calls reach the menus in separate
    // frames and in order.
    void Touch(Engine::InputEvent event) {
        const std::vector<Engine::InputEvent> events = {event};
        GetRuntime().QueueInput(events);
        RunFrames(1);
    }
    static Engine::Vector2 Centre(const Engine::Rect& r) {
        return {r.x + r.width / 2.0f, r.y + r.height / 2.0f};
    }

    Tavo::PlayerMenus* menus = nullptr;
};

TEST_F(MenuMoreElementsTest, AnInteractionMenuOffersTheHotspotsIconsAndATapRunsOne) {
    auto use = Element<Tavo::MenuInteraction>("Use");
    use->iconID = -1;  // the lamp's use interaction has no cursor icon
    auto other = Element<Tavo::MenuInteraction>("Other");
    other->iconID = 3;
    // Both element pointers are null after this call, which is why the elements are fetched by
    // name from here on.
    Tavo::Menu& menu = AddMenu("Choices", Tavo::AppearType::OnInteraction, std::move(use), std::move(other));
    auto* lamp = Engine::World::Instance().FindByPath("Lamp")->GetComponent<Tavo::Hotspot>();
    auto* desk = Engine::World::Instance().FindByPath("Desk")->GetComponent<Tavo::Hotspot>();
    ASSERT_TRUE(lamp && desk);

    menus->EnableInteractionMenus(nullptr);  // nothing to offer
    EXPECT_FALSE(menus->IsInteractionMenuOn());
    menus->EnableInteractionMenus(desk);  // its only use interaction is disabled
    EXPECT_FALSE(menu.GetElementWithName("Use")->IsVisible());
    // The menu is closed before the lamp is tried, so that what it then shows comes from a fresh
    // opening.
    menus->CloseInteractionMenus();
    EXPECT_FALSE(menu.IsEnabled());

    menus->EnableInteractionMenus(lamp);
    EXPECT_TRUE(menus->IsInteractionMenuOn());
    EXPECT_EQ(menu.ForHotspot(), lamp);
    EXPECT_TRUE(menu.GetElementWithName("Use")->IsVisible());
    // The lamp has no interaction with icon 3, so this element is hidden while the one beside it
    // is shown.
    EXPECT_FALSE(menu.GetElementWithName("Other")->IsVisible());
    EventRecorder recorder;
    // Recording starts before both clicks, so the final count of one also proves that the click on
    // the hidden element started nothing.
    recorder.Record(Tavo::EventManager::OnBeginActionList);
    menu.GetElementWithName("Other")->ProcessClick(menu, 0, Tavo::MouseState::SingleClick);
    EXPECT_TRUE(menu.IsEnabled());  // an icon the lamp has no interaction for does nothing
    menu.GetElementWithName("Use")->ProcessClick(menu, 0, Tavo::MouseState::SingleClick);
    RunFrames(2);
    // The menu closes soon after the click and does not wait for the interaction, which begins
    // only when the walk is over.
    EXPECT_FALSE(menu.IsEnabled());
    // The detective walks to the lamp first; the interaction runs on arrival.
    for (int frame = 0; frame < 600 && recorder.Count("OnBeginActionList") == 0; ++frame)
        RunFrames(1);
    EXPECT_EQ(recorder.Count("OnBeginActionList"), 1);
}

TEST_F(MenuMoreElementsTest, ACyclingInteractionMenuShowsAndRunsTheHotspotsCurrentInteraction) {
    Tavo::SettingsManager* settings = Tavo::KickStarter::settingsManager();
    // These three settings together select the cycling mode, in which an element shows the
    // hotspot's current interaction instead of one icon of its own.
    settings->inputMethod = Tavo::InputMethod::MouseAndKeyboard;
    settings->interactionMethod = Tavo::Tavo_InteractionMethod::ChooseHotspotThenInteraction;
    settings->selectInteractions = Tavo::SelectInteractions::CyclingMenuAndClickingHotspot;
    auto* hotspot = Engine::World::Instance().CreateObject("Cabinet")->AddComponent<Tavo::Hotspot>();
    hotspot->provideUseInteraction = true;
    hotspot->useButtons.resize(3);
    for (int i = 0; i < 3; ++i)
        hotspot->useButtons[static_cast<std::size_t>(i)].iconID = 10 + i;
    // The buttons carry the icons 10, 11 and 12. Disabling the middle one leaves 0 and 2 as the
    // only indices that cycling may stop at.
    hotspot->useButtons[1].isDisabled = true;
    hotspot->lastInteractionIndex = 0;
    auto cycling = Element<Tavo::MenuInteraction>("Current");
    Tavo::Menu& menu = AddMenu("Cycle", Tavo::AppearType::OnInteraction, std::move(cycling));
    // A cast to a reference throws on the wrong type, so no null check is needed.
    auto& current = dynamic_cast<Tavo::MenuInteraction&>(*menu.GetElementWithName("Current"));

    menus->EnableInteractionMenus(hotspot);
    EXPECT_TRUE(current.IsVisible());
    EXPECT_EQ(current.ShownIconID(hotspot, nullptr), 10);
    // From index 0 the step lands on the disabled 1 and goes on to 2, which has icon 12.
    menus->CycleInteractions(1);  // the disabled second interaction is passed over
    EXPECT_EQ(current.ShownIconID(hotspot, nullptr), 12);
    menus->CycleInteractions(1);  // wraps
    EXPECT_EQ(current.ShownIconID(hotspot, nullptr), 10);
    // Going back from index 0 wraps to the last one, 2. The position is stored in the hotspot, not
    // in the menu.
    menus->CycleInteractions(-1);
    EXPECT_EQ(hotspot->lastInteractionIndex, 2);
    // A fixed icon keeps its own.
    current.fixedIcon = true;
    EXPECT_EQ(current.ShownIconID(hotspot, nullptr), current.iconID);
}

TEST_F(MenuMoreElementsTest, AnAbovePlayerMenuSitsOnTheDetectivesHeadAndFollowsHim) {
    auto caption = Element<Tavo::MenuButton>("Caption");
    caption->label = "!";
    Tavo::Menu& menu = AddMenu("Bubble", Tavo::AppearType::Manual, std::move(caption));
    menu.positionType = Tavo::MenuPositionType::AbovePlayer;
    auto* player = Tavo::KickStarter::player<Engine::Component>();
    ASSERT_NE(player, nullptr);
    const auto* sprite = player->GetSceneObject().GetComponentInChildren<Engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    // The sprite's corners are read again at each call, so the same function gives the head's
    // place before and after the move. The highest of the four corners is taken as the top, and
    // two opposite corners give the middle.
    const auto headOnScreen = [sprite] {
        Engine::Vector3 corners[4];
        EXPECT_TRUE(sprite->GetWorldCorners(corners));
        float top = corners[0].y;
        for (const Engine::Vector3& corner : corners)
            top = std::max(top, corner.y);
        const Engine::Vector3 world((corners[0].x + corners[2].x) / 2.0f, top, corners[0].z);
        return Engine::Camera::Main()->WorldToScreenPoint(world);
    };
    menu.TurnOnMenu(false);
    // The place is checked after a frame has run with the menu on, so that the player's current
    // position has been taken up.
    RunFrames(1);
    const Engine::Vector3 head = headOnScreen();
    EXPECT_NEAR(menu.GetRect().y, head.y, 1.0f);  // its bottom edge on the head
    EXPECT_NEAR(menu.GetRect().x + menu.GetRect().width / 2.0f, head.x, 1.0f);

    player->GetSceneObject().GetTransform().SetPosition(
        player->GetSceneObject().GetTransform().GetPosition() + Engine::Vector3(1.0f, 0.0f, 0.0f));
    RunFrames(1);
    EXPECT_NEAR(menu.GetRect().x + menu.GetRect().width / 2.0f, headOnScreen().x, 1.0f);
    // The head must really have moved on the screen; otherwise the check before it would also pass
    // for a menu that stays where it was.
    EXPECT_GT(headOnScreen().x, head.x);
}

TEST_F(MenuMoreElementsTest, ADragHandleMovesItsMenuWithThePointerAndKeepsItInside) {
    auto handle = Element<Tavo::MenuDrag>("Handle");
    handle->label = "≡";
    Tavo::Menu& menu = AddMenu("Movable", Tavo::AppearType::Manual, std::move(handle));
    menu.TurnOnMenu(false);
    // The layout is worked out now, because the menu's rectangle and the handle's are read before
    // any frame has run.
    menu.Recalculate();
    const Engine::Rect before = menu.GetRect();
    const Engine::Vector2 start = Centre(menu.GetElementWithName("Handle")->GetNativeRect());
    Touch(Engine::InputEvents::TouchDown{0, start});
    Touch(Engine::InputEvents::TouchMove{0, start + Engine::Vector2(100.0f, -50.0f)});
    Touch(Engine::InputEvents::TouchMove{0, start + Engine::Vector2(120.0f, -50.0f)});
    // The second move is measured from where the drag began: the menu is 120 to the right of its
    // start, not 100 + 120 = 220.
    EXPECT_FLOAT_EQ(menu.GetRect().x, before.x + 120.0f);
    EXPECT_FLOAT_EQ(menu.GetRect().y, before.y - 50.0f);
    // Far past the right edge: the menu stops at it.
    Touch(Engine::InputEvents::TouchMove{0, start + Engine::Vector2(5000.0f, -50.0f)});
    // The pointer has gone 5000 to the right, but the menu's right edge stays on the screen's
    // edge.
    EXPECT_FLOAT_EQ(menu.GetRect().x + menu.GetRect().width, static_cast<float>(Engine::Screen::Width()));
    Touch(Engine::InputEvents::TouchUp{0, start + Engine::Vector2(5000.0f, -50.0f)});
    const float left = menu.GetRect().x;
    // The touch was released in the step before, so a pointer back at the start must no longer
    // pull the menu along.
    Touch(Engine::InputEvents::TouchMove{0, start});  // no longer held
    EXPECT_FLOAT_EQ(menu.GetRect().x, left);
}

TEST_F(MenuMoreElementsTest, CraftingSlotsTakeTheSelectedItemAndTheOutputMakesTheRecipe) {
    auto* catalogue = Tavo::KickStarter::inventoryManager();
    Tavo::Recipe recipe;
    recipe.ingredients = {{0, 1, 1}, {2, 1, 2}};  // the magnifying glass and the footprints
    recipe.resultID = 1;                          // make a torn page
    catalogue->recipes.push_back(recipe);
    auto* inventory = Tavo::KickStarter::runtimeInventory();
    // Emptying the inventory first leaves only the two ingredients in it, so the torn page can
    // come from nowhere but the recipe.
    inventory->RemoveAll();
    inventory->Add(0);
    inventory->Add(2);

    auto ingredients = Element<Tavo::MenuCrafting>("Ingredients");
    ingredients->numSlots = 2;
    auto output = Element<Tavo::MenuCrafting>("Output");
    // The same class serves both roles. The first element keeps its default, which takes
    // ingredients, and this one shows and hands out the result.
    output->craftingType = Tavo::CraftingElementType::Output;
    Tavo::Menu& menu = AddMenu("Bench", Tavo::AppearType::Manual, std::move(ingredients), std::move(output));
    menu.TurnOnMenu(false);
    auto& slots = dynamic_cast<Tavo::MenuCrafting&>(*menu.GetElementWithName("Ingredients"));
    auto& result = dynamic_cast<Tavo::MenuCrafting&>(*menu.GetElementWithName("Output"));

    slots.ProcessClick(menu, 0, Tavo::MouseState::SingleClick);  // nothing selected, nothing there
    EXPECT_TRUE(inventory->craftingItems.empty());
    result.ProcessClick(menu, 0, Tavo::MouseState::SingleClick);  // no recipe yet
    EXPECT_FALSE(inventory->IsCarryingItem(1));

    inventory->SelectItemByID(0);
    // A click on an ingredient slot puts down the item that is selected at that moment, so each
    // item has to be selected before its click.
    slots.ProcessClick(menu, 0, Tavo::MouseState::SingleClick);
    inventory->SelectItemByID(2);
    slots.ProcessClick(menu, 1, Tavo::MouseState::SingleClick);
    // The labels come from what the slots hold, so both elements are refreshed after the items
    // were placed and before the labels are read.
    slots.RefreshSlots();
    result.RefreshSlots();
    EXPECT_EQ(slots.GetLabel(0, 0), "Magnifying glass");
    EXPECT_EQ(slots.GetLabel(1, 0), "Footprints by the window");
    EXPECT_EQ(result.GetLabel(0, 0), "Torn page");
    EXPECT_EQ(slots.GetLabel(5, 0), "");  // no such slot

    EventRecorder recorder;
    recorder.Record(Tavo::EventManager::OnCraftingSucceed);
    // One click on the output does the whole exchange: the result enters the inventory, the
    // ingredients are used up and the success event is raised once.
    result.ProcessClick(menu, 0, Tavo::MouseState::SingleClick);
    EXPECT_TRUE(inventory->IsCarryingItem(1));
    EXPECT_TRUE(inventory->craftingItems.empty());
    EXPECT_EQ(recorder.Count("OnCraftingSucceed"), 1);
}

TEST_F(MenuMoreElementsTest, TheProfilesListNamesTheProfilesAndATapSwitches) {
    // The profile calls below depend on this setting, so it is switched on before the first of
    // them.
    Tavo::KickStarter::settingsManager()->useProfiles = true;
    Tavo::Options* options = Tavo::KickStarter::options();
    ASSERT_NE(options, nullptr);
    // CreateProfile returns the ID of the new profile; a negative number would mean that none was
    // made.
    const int second = options->CreateProfile("Second");
    ASSERT_GE(second, 0);
    auto list = Element<Tavo::MenuProfilesList>("Profiles");
    Tavo::Menu& menu = AddMenu("ProfileMenu", Tavo::AppearType::Manual, std::move(list));
    menu.TurnOnMenu(false);
    auto& profiles = dynamic_cast<Tavo::MenuProfilesList&>(*menu.GetElementWithName("Profiles"));
    ASSERT_EQ(profiles.GetNumSlots(), options->GetNumProfiles());
    // The slot is searched by its label, because a slot number is not a profile ID and the order
    // is not taken for granted. -1 stands for not found.
    int secondSlot = -1;
    for (int slot = 0; slot < profiles.GetNumSlots(); ++slot) {
        if (profiles.GetLabel(slot, 0) == "Second")
            secondSlot = slot;
    }
    ASSERT_GE(secondSlot, 0);
    profiles.ProcessClick(menu, secondSlot, Tavo::MouseState::SingleClick);
    // The tap names a slot, and the list turns it into the ID of the profile in that slot.
    EXPECT_EQ(options->GetActiveProfileID(), second);
    profiles.ProcessClick(menu, 40, Tavo::MouseState::SingleClick);  // no such slot: nothing changes
    EXPECT_EQ(options->GetActiveProfileID(), second);
    // The key-value store is shared by the tests of this run: leave it as it was.
    const int before = options->ProfileIndexToID(0, true);
    // The test's own profile must not be active when it is deleted. Should the first profile in
    // the list be that very one, ID 0 is used instead.
    options->SwitchProfileID(before == second ? 0 : before);
    options->DeleteProfilePrefs(second);
}

TEST_F(MenuMoreElementsTest, KeysMoveTheSelectionOfAPausedNativeMenuAndSubmitClicksIt) {
    auto first = Element<Tavo::MenuButton>("First");
    first->label = "1";
    // Turning the menu off is an effect that can be seen from outside, so a closed menu at the end
    // proves that the Return key clicked the selected button.
    first->buttonClickType = Tavo::ButtonClickType::TurnOffMenu;
    auto second = Element<Tavo::MenuButton>("Second");
    second->label = "2";
    second->buttonClickType = Tavo::ButtonClickType::TurnOffMenu;
    Tavo::Menu& menu = AddMenu("Keys", Tavo::AppearType::Manual, std::move(first), std::move(second));
    menu.pauseWhenEnabled = true;
    menu.autoSelectFirstVisibleElement = true;
    menu.TurnOnMenu(false);
    RunFrames(1);
    // Paused, so the keys drive it; the first element was selected as it turned on.
    EXPECT_EQ(menu.SelectedElement(), menu.GetElementWithName("First"));
    // Key down and key up arrive in separate frames, and the pause that follows lets the axis
    // return to rest, so that the next press counts as a new step.
    const auto press = [this](Engine::Key key) {
        Touch(Engine::InputEvents::KeyDown{key});
        Touch(Engine::InputEvents::KeyUp{key});
        RunFrames(10);  // the key axis falls back to rest
    };
    press(Engine::Key::Right);
    EXPECT_EQ(menu.SelectedElement(), menu.GetElementWithName("Second"));
    press(Engine::Key::Right);  // wraps
    EXPECT_EQ(menu.SelectedElement(), menu.GetElementWithName("First"));
    press(Engine::Key::Return);
    EXPECT_FALSE(menu.IsEnabled());
}

TEST_F(MenuMoreElementsTest, DimensionsAreCorrectedIntoThePlayableArea) {
    Engine::World& world = Engine::World::Instance();
    Engine::SceneObject* canvas = world.CreateObject("FitCanvas");
    canvas->AddComponent<Engine::RectTransform>();
    auto* scaler = canvas->AddComponent<Engine::CanvasScaler>();
    scaler->referenceResolution = {1280.0f, 720.0f};
    Engine::SceneObject* panel = world.CreateObject("Panel", nullptr, canvas);
    auto* rect = panel->AddComponent<Engine::RectTransform>();
    // The component sits on the canvas, beside the scaler, and is pointed at the panel it has to
    // fit.
    auto* fit = canvas->AddComponent<Tavo::AutoCorrectUIDimensions>();
    fit->transformToControl = rect;
    fit->minAnchorPoint = {0.0f, 0.0f};
    fit->maxAnchorPoint = {1.0f, 1.0f};

    // The anchors 0 and 1 are relative to the playable area. While that is the whole screen, they
    // and the reference resolution stay as they were given.
    RunFrames(2);  // corrected one frame after being enabled: the whole screen is playable
    EXPECT_FLOAT_EQ(rect->anchorMin.x, 0.0f);
    EXPECT_FLOAT_EQ(rect->anchorMax.y, 1.0f);
    EXPECT_FLOAT_EQ(scaler->referenceResolution.x, 1280.0f);

    Engine::Screen::SetSafeArea(Engine::Rect(128.0f, 0.0f, 1024.0f, 720.0f));  // 80 % of the width
    // The event applies the correction at once; no frame is run before the checks.
    Tavo::KickStarter::eventManager()->Call_OnUpdatePlayableScreenArea();
    // The area starts at 128 of 1280 pixels, which is 0.1, and ends at 128 + 1024 = 1152, which is
    // 0.9.
    EXPECT_FLOAT_EQ(rect->anchorMin.x, 0.1f);
    EXPECT_FLOAT_EQ(rect->anchorMax.x, 0.9f);
    // The reference width is divided by the playable share, 1280 / 0.8 = 1600. The height is fully
    // playable, so 720 stays.
    EXPECT_FLOAT_EQ(scaler->referenceResolution.x, 1600.0f);
    EXPECT_FLOAT_EQ(scaler->referenceResolution.y, 720.0f);
    // The safe area is global to the screen, so it is put back to full size before anything else
    // relies on it.
    Engine::Screen::SetSafeArea(Engine::Rect(0.0f, 0.0f, 1280.0f, 720.0f));

    Engine::ScopedLogCapture log;
    // The object has neither a rect transform nor a scaler, so the component reports that it is in
    // the wrong place.
    world.CreateObject("Bare")->AddComponent<Tavo::AutoCorrectUIDimensions>();
    EXPECT_TRUE(log.Contains("belongs on the root canvas object"));
}

TEST_F(MenuMoreElementsTest, ACustomAnimationPlaysOnAndOffAtTheTransitionsPoint) {
    std::vector<std::unique_ptr<Engine::AnimationClip>> clips;
    Engine::SceneObject* canvas = Engine::World::Instance().CreateObject("AnimatedCanvas");
    // The menu finds its canvas through this constant ID, which has to equal the canvasID set
    // further down.
    canvas->AddComponent<Tavo::ConstantID>()->constantID = 9876;
    auto* animator = canvas->AddComponent<Engine::Animator>();
    // "On" and "Off" play during a transition, and the two Instant states are where the animator
    // rests before and after it. The names are what the menu asks the animator for.
    for (const char* name : {"On", "Off", "OnInstant", "OffInstant"}) {
        clips.push_back(std::make_unique<Engine::AnimationClip>());
        clips.back()->SetResourceName(std::string("Animations/") + name);
        clips.back()->frames.resize(1);  // one second: no picture is needed to count time
        // One frame at one frame per second makes each clip a second long, as long as the menu's
        // fade.
        clips.back()->frameRate = 1;
        clips.back()->loop = false;
        animator->clips.emplace_back(clips.back().get());
    }
    auto menu = std::make_unique<Tavo::Menu>();
    menu->title = "Animated";
    menu->menuSource = Tavo::MenuSource::UiInScene;
    menu->canvasID = 9876;
    menu->uiTransitionType = Tavo::UITransition::CustomAnimation;
    menu->fadeSpeed = 1.0f;
    Tavo::Menu& animated = *menu;
    menus->RegisterCustomMenu(std::move(menu));
    ASSERT_EQ(animated.CanvasObject(), canvas);
    // Registering the menu leaves it off, and the animator is put into the matching state straight
    // away, before any frame runs.
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("OffInstant"));

    animated.TurnOnMenu(true);
    RunFrames(30);  // half a second of the one-second fade
    Engine::AnimatorStateInfo info = animator->GetCurrentStateInfo();
    EXPECT_TRUE(info.IsName("On")) << info.name;
    // The clip is held at the point the transition has reached, within a twentieth of its length.
    EXPECT_NEAR(info.normalizedTime, animated.TransitionProgress(), 0.05f);
    // Without this check the comparison above would also pass if both values had stayed at 0.
    EXPECT_GT(info.normalizedTime, 0.3f);
    // 30 + 40 = 70 frames go past the 60 that the fade lasts, so the transition has ended and the
    // resting state is shown.
    RunFrames(40);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("OnInstant"));
    animated.TurnOffMenu(true);
    // Fifteen frames are a quarter of a second, so the fade-out is still under way and "Off" is
    // the current state.
    RunFrames(15);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Off"));
    menus->UnregisterCustomMenu(&animated);
}

TEST_F(MenuMoreElementsTest, AListWhoseSlotObjectIsMissingKeepsItsMenuOffWithAnError) {
    Engine::SceneObject* canvas = Engine::World::Instance().CreateObject("SlotCanvas");
    canvas->AddComponent<Tavo::ConstantID>()->constantID = 7300;
    // The lambda accepts a unique pointer to any of the list types and hands it back as a pointer
    // to their common base, so that all four fit in one vector.
    const auto withMissingSlot = [](auto list) -> std::unique_ptr<Tavo::MenuElement> {
        list->title = "Slots";
        // No object below the canvas carries this ID, which is what has to make the menu unusable.
        list->uiSlots = {424242};
        return list;
    };
    std::vector<std::unique_ptr<Tavo::MenuElement>> lists;
    lists.push_back(withMissingSlot(std::make_unique<Tavo::MenuDialogList>()));
    lists.push_back(withMissingSlot(std::make_unique<Tavo::MenuSavesList>()));
    lists.push_back(withMissingSlot(std::make_unique<Tavo::MenuProfilesList>()));
    lists.push_back(withMissingSlot(std::make_unique<Tavo::MenuCrafting>()));
    for (auto& list : lists) {
        auto menu = std::make_unique<Tavo::Menu>();
        menu->title = "Listing";
        menu->menuSource = Tavo::MenuSource::UiInScene;
        menu->canvasID = 7300;
        menu->elements.push_back(std::move(list));
        // The capture opens before the registration, because that is when the slots are looked up
        // and the error is logged.
        Engine::ScopedLogCapture log;
        Tavo::Menu& made = *menu;
        menus->RegisterCustomMenu(std::move(menu));
        EXPECT_TRUE(log.Contains("Menu 'Listing', element 'Slots': no slot object with constant ID 424242"));
        EXPECT_FALSE(made.IsUsable());
        // An unusable menu ignores the request to turn on; it does not appear with a slot left
        // out.
        made.TurnOnMenu(false);
        EXPECT_TRUE(made.IsOff());
        // The menu is taken out before the next round, which uses the same title and canvas again.
        // The reference must not be used after this.
        menus->UnregisterCustomMenu(&made);
    }
}

}  // namespace
}  // namespace TavoTest
