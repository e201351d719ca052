/*
 * Owns the running menus and drives them from building to saving. Menus built from the menu
 * manager, per-line speech copies and custom menus live in three lists, which AllMenus joins in
 * that order. An update gathers the game's state into a context, asks AppearRuleWish what each
 * menu should do, and turns menus on or off to match. Lookups by name work only after RebuildMenus
 * has set built_. Cross-fade, hover and input box selection are kept as plain pointers into the
 * lists, so they must be cleared when a menu goes.
 */
#include "tavo/menus/PlayerMenus.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/input/Input.h"
#include "engine/input/NamedInputs.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "tavo/actions/ActionListManager.h"
#include "tavo/interaction/PlayerInput.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/MainData.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/kernel/services/DocumentServices.h"
#include "tavo/menus/Menu.h"
#include "tavo/menus/MenuAppearRules.h"
#include "tavo/menus/MenuGameQueries.h"
#include "tavo/menus/MenuManager.h"
#include "tavo/menus/MenuPlacement.h"
#include "tavo/menus/MenuSaveData.h"
#include "tavo/menus/MenuSpeech.h"
#include "tavo/menus/elements/MenuInput.h"
#include "tavo/menus/elements/MenuInventoryBox.h"
#include "tavo/menus/elements/MenuJournal.h"
#include "tavo/menus/elements/MenuSavesList.h"
#include "tavo/variables/Tokens.h"

namespace Tavo {

namespace {

// The pointer of this frame: the first touch, else the mouse.
Engine::Vector2 MenuPointerPosition() {
    return MenuPointerScreenPoint();
}

// The topmost user-interface object under this frame's pointer, as the event system found it; one
// ray is cast when it recorded no hit for that pointer.
const Engine::SceneObject* MenuPointerUiHit() {
    const Engine::EventSystem* events = Engine::EventSystem::Current();
    if (!events)
        return nullptr;
    const Engine::InputState& state = Engine::Input::Current().State();
    // The event system records hits per pointer, so the ID must belong to the same pointer that
    // MenuPointerPosition reports: the first touch if there is one, else the mouse.
    const int pointerId =
        state.Touches().empty() ? Engine::kMousePointerId : state.Touches().front().fingerId;
    if (const Engine::RaycastResult* hit = events->GetPointerHit(pointerId))
        return hit->gameObject.Get();
    std::vector<Engine::RaycastResult> hits;
    events->RaycastAll(MenuPointerPosition(), hits);
    return hits.empty() ? nullptr : hits.front().gameObject.Get();
}

bool MenuPressedThisFrame() {
    const Engine::InputState& state = Engine::Input::Current().State();
    return state.GetMouseButtonDown(0) || state.SingleTouchBegan();
}

bool MenuHasInventoryBox(const Menu& menu) {
    return std::any_of(menu.elements.begin(), menu.elements.end(),
                       [](const std::unique_ptr<MenuElement>& element) {
                           return dynamic_cast<const MenuInventoryBox*>(element.get()) != nullptr;
                       });
}

bool MenuHasSavesList(const Menu& menu) {
    return std::any_of(menu.elements.begin(), menu.elements.end(),
                       [](const std::unique_ptr<MenuElement>& element) {
                           return dynamic_cast<const MenuSavesList*>(element.get()) != nullptr;
                       });
}

}  // namespace

PlayerMenus::PlayerMenus() = default;

// Canvases are released while the menus still exist; the menus themselves are destroyed with their
// lists afterwards.
PlayerMenus::~PlayerMenus() {
    for (auto& menu : menus_)
        menu->ReleaseCanvas();
    for (auto& menu : dupSpeechMenus_)
        menu->ReleaseCanvas();
    for (auto& menu : customMenus_)
        menu->ReleaseCanvas();
}

void PlayerMenus::OnEnable() {
    EventManager::OnInitialiseScene.Subscribe(this, &PlayerMenus::OnInitialiseScene);
}

void PlayerMenus::OnDisable() {
    EventManager::OnInitialiseScene.Unsubscribe(this, &PlayerMenus::OnInitialiseScene);
}

// --- Building ------------------------------------------------------------------------------------

void PlayerMenus::OnInitPersistentEngine() {
    RebuildMenus(KickStarter::menuManager());
}

void PlayerMenus::RebuildMenus(const MenuManager* manager) {
    for (auto& menu : menus_)
        menu->ReleaseCanvas();
    menus_.clear();
    // Clearing the list destroyed its menus, so the plain pointers that may refer to them are
    // reset before anything can follow them.
    crossFadeTo_ = crossFadeFrom_ = nullptr;
    mouseOverMenu_ = lastMouseOverMenu_ = nullptr;
    selectedInputBox_ = nullptr;
    if (manager) {
        for (const Menu& authored : manager->menus) {
            // The running menu is a separate object from the authored one, so state changed during
            // play lands on the copy.
            std::unique_ptr<Menu> menu = authored.CopyAuthored();
            // A menu copied per line builds a canvas for each copy instead; a scene canvas is
            // still found (and hidden), as the copies are made from it.
            if (!menu->IsCopiedPerSpeech() || menu->menuSource == MenuSource::UiInScene)
                menu->BuildCanvas();
            menu->Recalculate();
            menus_.push_back(std::move(menu));
            InitialiseMenu(*menus_.back());
        }
    }
    // An event system is added only when there are menus to serve and none is current.
    if (!Engine::EventSystem::Current() && !menus_.empty())
        GetSceneObject().AddComponent<Engine::EventSystem>();
    // Set before the event below, so that its listeners can already look menus up by name; until
    // then GetMenus returns an empty list.
    built_ = true;
    RecalculateAll();
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnGenerateMenus();
    UpdatePauseRecord();
}

void PlayerMenus::InitialiseMenu(Menu& menu) const {
    // A menu its appear type wants on now is shown at once rather than hidden for a frame, so the
    // objects below a scene canvas are not switched off and on again.
    menu.Initialise(AppearRuleWish(menu, AppearContextNow()) == MenuWish::On);
}

void PlayerMenus::OnInitialiseScene() {
    for (Menu* menu : AllMenus()) {
        // Only menus that still need a canvas from the scene are initialised again. The others
        // keep the state they had.
        if (menu->NeedsSceneCanvas())
            InitialiseMenu(*menu);
    }
    RecalculateAll();
}

// Returns a snapshot, so a loop over it stays valid when a menu is added to a list meanwhile. The
// pointers are borrowed; the lists keep ownership. The order matters to callers, since DrawMenus
// puts later menus on top.
std::vector<Menu*> PlayerMenus::AllMenus() const {
    std::vector<Menu*> all;
    all.reserve(menus_.size() + dupSpeechMenus_.size() + customMenus_.size());
    for (const auto& menu : menus_)
        all.push_back(menu.get());
    for (const auto& menu : dupSpeechMenus_)
        all.push_back(menu.get());
    for (const auto& menu : customMenus_)
        all.push_back(menu.get());
    return all;
}

std::vector<Menu*> PlayerMenus::GetMenusUsingCanvas(const Engine::SceneObject& object) const {
    std::vector<Menu*> found;
    for (Menu* menu : AllMenus()) {
        const Engine::SceneObject* canvas = menu->CanvasObject();
        if (canvas && (canvas == &object || object.IsDescendantOf(*canvas)))
            found.push_back(menu);
    }
    return found;
}

std::vector<IMenu*> PlayerMenus::GetMenus(bool includeDuplicatesAndCustom) {
    std::vector<IMenu*> result;
    // An empty result before building is worth a warning only when the manager has menus to build;
    // with none, empty is the right answer anyway.
    if (!built_) {
        const MenuManager* manager = KickStarter::menuManager();
        if (manager && !manager->menus.empty()) {
            Engine::Log::Warning(
                "A script is calling 'PlayerMenus.GetMenus ()' before the Menus have been initialised - if "
                "this "
                "is a custom script, consider adjusting it's Script Execution Order.");
        }
        return result;
    }
    for (const auto& menu : menus_)
        result.push_back(menu.get());
    if (includeDuplicatesAndCustom) {
        for (const auto& menu : dupSpeechMenus_)
            result.push_back(menu.get());
        for (const auto& menu : customMenus_)
            result.push_back(menu.get());
    }
    return result;
}

// --- Lookup --------------------------------------------------------------------------------------

Menu* PlayerMenus::FindMenu(const std::string& menuName) const {
    // Searches only the menus built from the manager, by exact title, and returns the first match.
    // Speech copies and custom menus are not found by name.
    for (const auto& menu : menus_) {
        if (menu->title == menuName)
            return menu.get();
    }
    return nullptr;
}

Menu* PlayerMenus::MenuWithName(const std::string& menuNameWithTokens) {
    PlayerMenus* self = KickStarter::playerMenus();
    // Tokens are replaced first, so the title compared, and the one named in the warning, is the
    // converted text.
    const std::string menuName = ConvertTokens(menuNameWithTokens);
    if (!self || !self->built_) {
        Engine::Log::Error(
            "A custom script is calling 'PlayerMenus.GetMenuWithName ()' before the Menus have been "
            "initialised - "
            "consider adjusting your script's Script Execution Order.");
        return nullptr;
    }
    if (Menu* menu = self->FindMenu(menuName))
        return menu;
    Engine::Log::Warning("Couldn't find menu with the name '" + menuName + "'");
    return nullptr;
}

IMenu* PlayerMenus::GetMenuWithName(const std::string& menuName) {
    return MenuWithName(menuName);
}

MenuElement* PlayerMenus::GetElementWithName(const std::string& menuNameWithTokens,
                                             const std::string& elementNameWithTokens) {
    PlayerMenus* self = KickStarter::playerMenus();
    const std::string menuName = ConvertTokens(menuNameWithTokens);
    const std::string elementName = ConvertTokens(elementNameWithTokens);
    if (!self || !self->built_) {
        Engine::Log::Error(
            "A custom script is calling 'PlayerMenus.GetElementWithName ()' before the Menus have been "
            "initialised - consider adjusting your script's Script Execution Order.");
        return nullptr;
    }
    // The search goes on past a menu that has the title but lacks the element. If two menus share
    // a title and only the second has the element, it is still found.
    for (const auto& menu : self->menus_) {
        if (menu->title != menuName)
            continue;
        if (MenuElement* element = menu->GetElementWithName(elementName))
            return element;
    }
    Engine::Log::Warning("Couldn't find menu element '" + elementName + "' in a menu named '" + menuName +
                         "'");
    return nullptr;
}

// --- Per frame -----------------------------------------------------------------------------------

void PlayerMenus::UpdateLoadingMenus() {
    // Loading menus bypass AppearRuleWish here: one that is off and not locked is simply turned
    // on. Menus of other appear types are left untouched.
    for (Menu* menu : AllMenus()) {
        if (menu->appearType == AppearType::WhileLoading) {
            menu->HandleTransition();
            if (!menu->isLocked && menu->IsOff())
                menu->TurnOnMenu(false);
            menu->UpdateElements();
        }
    }
}

// The frame number serves as a flag that expires by itself: a click taken in frame 120 no longer
// counts as taken in frame 121, with nothing to reset.
void PlayerMenus::TakeThisFramesClick() {
    clickTakenFrame_ = Engine::Time::FrameCount();
}

bool PlayerMenus::WasClickTakenThisFrame() const {
    return clickTakenFrame_ == Engine::Time::FrameCount();
}

void PlayerMenus::CheckForInput() {
    const Engine::Vector2 pointer = MenuPointerPosition();
    const Engine::SceneObject* uiHit = MenuPointerUiHit();
    isMouseOverMenu_ = false;
    mouseOverMenu_ = nullptr;
    // The hovered menu is settled before the press is handled, because closing interaction menus
    // and the final click test both rely on mouseOverMenu_. The first match in list order is kept.
    for (Menu* menu : AllMenus()) {
        if (menu->IsVisible() && !menu->isLocked && !menu->ignoreMouseClicks &&
            menu->IsPointerOver(pointer, uiHit)) {
            isMouseOverMenu_ = true;
            mouseOverMenu_ = menu;
            break;
        }
    }
    if (MenuPressedThisFrame()) {
        CloseInteractionMenusOnTapOutside();
        ClickNativeMenus();
        // A tap on a menu that takes clicks (a panel as much as a button) is the menu's.
        if (mouseOverMenu_ && mouseOverMenu_->IsClickable())
            TakeThisFramesClick();
    }
    // This also covers a click taken earlier in the frame by another caller of
    // TakeThisFramesClick. Resetting the player input's mouse state and last click time keeps the
    // same press from being read there as a click too.
    if (WasClickTakenThisFrame()) {
        if (auto* input = KickStarter::playerInput()) {
            input->mouseState = MouseState::Normal;
            input->lastclickTime = 0.0f;
        }
    }
}

bool PlayerMenus::CanKeyboardControlMenus(bool aboutToPause) const {
    const MenuManager* manager = KickStarter::menuManager();
    const StateHandler* state = KickStarter::stateHandler();
    if (!manager || !state)
        return false;
    // With aboutToPause set, the answer is the one for the paused state, whatever the current
    // state is, so a caller can ask before the game has actually paused.
    switch (aboutToPause ? GameState::Paused : state->gameState()) {
        case GameState::Paused:
            return manager->keyboardControlWhenPaused;
        case GameState::DialogOptions:
            return manager->keyboardControlWhenDialogOptions;
        case GameState::Normal: {
            const auto* input = KickStarter::playerInput();
            return input && input->canKeyboardControlMenusDuringGameplay;
        }
        case GameState::Cutscene:
            return false;
    }
    return false;
}

void PlayerMenus::HandleDirectNavigation() {
    if (!CanKeyboardControlMenus())
        return;
    // The front (last drawn) Native menu that is on and takes clicks.
    Menu* front = nullptr;
    // There is no break, so the last match in list order remains.
    for (Menu* menu : AllMenus()) {
        if (!menu->IsCanvasMenu() && menu->IsOn() && menu->IsClickable() && !menu->VisibleElements().empty())
            front = menu;
    }
    const MenuManager* manager = KickStarter::menuManager();
    if (!front || !manager)
        return;
    // A game without these inputs simply has no direct navigation (no warning each frame).
    const Engine::NamedInputs& named = Engine::Input::Current().Named();
    // An input that does not exist counts as zero, which also arms the axis again below.
    const float vertical = named.FindAxisRaw(manager->verticalInputAxis).value_or(0.0f);
    const float horizontal = named.FindAxisRaw(manager->horizontalInputAxis).value_or(0.0f);
    // Down and right step forward, up and left back; a held push steps once.
    const float push = std::abs(vertical) >= std::abs(horizontal) ? -vertical : horizontal;
    // The stronger axis decides, and a tie goes to the vertical one. For example, vertical -1 with
    // horizontal 0.3 gives a push of 1 and moves the selection one step forward. Holding it does
    // nothing more until the push falls below 0.5, which arms the axis again.
    if (std::abs(push) < 0.5f) {
        navigationAxisArmed_ = true;
    } else if (navigationAxisArmed_) {
        navigationAxisArmed_ = false;
        front->MoveSelection(push > 0.0f ? 1 : -1);
    }
    if (MenuElement* selected = front->SelectedElement();
        selected && named.FindButtonDown("Submit").value_or(false)) {
        // The click is marked as taken before it is processed, so code run by the element already
        // sees it that way.
        const int slot = front->SelectedSlot();
        TakeThisFramesClick();
        selected->ProcessClick(*front, slot, MouseState::SingleClick);
        ResetInventoryBoxes();
    }
}

void PlayerMenus::CloseInteractionMenusOnTapOutside() {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings || !settings->CanClickOffInteractionMenu())
        return;
    for (Menu* menu : AllMenus()) {
        // A tap inside the open interaction menu leaves it on, since that menu is then
        // mouseOverMenu_. One that closes also loses its interaction target, so it does not keep
        // pointing at what it was opened for.
        if (menu->appearType == AppearType::OnInteraction && menu->IsOn() && menu != mouseOverMenu_) {
            menu->TurnOffMenu(true);
            menu->SetInteractionTarget(nullptr, nullptr);
        }
    }
}

void PlayerMenus::ClickNativeMenus() {
    const Engine::Vector2 pointer = MenuPointerPosition();
    for (Menu* menu : AllMenus()) {
        if (menu->IsCanvasMenu() || !menu->IsOn() || !menu->IsClickable())
            continue;
        for (MenuElement* element : menu->VisibleElements()) {
            if (!element->isClickable)
                continue;
            const Engine::Vector2 offset = menu->PanOffset();
            // An element that reports no slots is still tested once, as slot 0, so it can be
            // clicked.
            for (int slot = 0; slot < std::max(1, element->GetNumSlots()); ++slot) {
                const Engine::Rect r = element->NativeSlotRect(slot);
                // The menu's pan offset is added to the slot's rectangle and both edges count as
                // inside. A slot at x 100 with width 50 and an offset of 20 takes pointer
                // positions from 120 to 170.
                const bool inside = pointer.x >= r.x + offset.x && pointer.x <= r.x + offset.x + r.width &&
                                    pointer.y >= r.y + offset.y && pointer.y <= r.y + offset.y + r.height;
                if (!inside)
                    continue;
                TakeThisFramesClick();
                element->ProcessClick(*menu, slot, MouseState::SingleClick);
                ResetInventoryBoxes();
                // One press clicks one slot at most. Leaving here also means the loops do not go
                // on over elements that the click may have changed.
                return;
            }
        }
    }
}

// Collects the facts that are the same for all menus; UpdateMenu adds those that depend on the
// menu. A service that is absent leaves its fields at their defaults. A document counts as open
// when its ID is zero or higher.
MenuAppearContext PlayerMenus::AppearContextNow() const {
    MenuAppearContext context;
    if (const StateHandler* state = KickStarter::stateHandler()) {
        context.gameState = state->gameState();
        context.inGameplay = state->IsInGameplay();
    }
    context.loading = IsGameLoadingForMenus();
    if (const auto* lists = KickStarter::actionListManager<IActionListManager>())
        context.gameplayBlocked = lists->IsGameplayBlocked();
    if (const auto* documents = KickStarter::runtimeDocuments<IDocumentViewer>())
        context.documentOpen = documents->GetActiveDocumentID() >= 0;
    return context;
}

// The context is taken by value, so the speech, pointer and key answers filled in for one menu do
// not carry over to the next.
void PlayerMenus::UpdateMenu(Menu& menu, MenuAppearContext context) {
    if (menu.IsEnabled())
        menu.UpdatePlacement(MenuPointerPosition(), false);
    menu.HandleTransition();

    // The game state follows the menus turned on or off earlier in this update.
    if (const StateHandler* state = KickStarter::stateHandler())
        context.gameState = state->gameState();
    if (menu.appearType == AppearType::WhenSpeechPlays) {
        // An original copied per line never shows itself; its copies show their own lines.
        const Speech* speech = menu.IsCopiedPerSpeech() ? nullptr : SpeechShownBy(menu);
        // Being in the dialog manager's list is not enough: the line must also be marked alive and
        // pass the menu's own speech conditions.
        context.speechShowing = speech && speech->isAlive && menu.CanShowSpeech(*speech);
        // A per-line copy skips the subtitles check here.
        context.subtitlesOn = menu.isDuplicate || SubtitlesAllowed(menu);
    }
    if (menu.appearType == AppearType::MouseOver)
        context.pointerInside = menu.IsPointerOver(MenuPointerPosition(), MenuPointerUiHit());
    // A key press reads as down for the whole frame. If the menus are updated twice in one frame,
    // reading it both times would toggle the menu on and straight off again, so only the first
    // update looks at it.
    if (menu.appearType == AppearType::OnInputKey && !menu.toggleKey.empty() && firstUpdateOfFrame_) {
        if (auto* input = KickStarter::playerInput<IInputControl>())
            context.toggleKeyDown = input->InputGetButtonDown(menu.toggleKey);
    }

    switch (AppearRuleWish(menu, context)) {
        case MenuWish::On:
            // A menu fading out (for a cross-fade, say) is left to finish.
            if (!menu.isLocked && menu.IsOff())
                menu.TurnOnMenu(true);
            break;
        case MenuWish::Off:
            // A menu already fading out is not told to turn off again.
            if (menu.IsEnabled() && !menu.IsFadingOut())
                menu.TurnOffMenu(true);
            break;
        case MenuWish::ForceOff:
            menu.ForceOff(false);
            break;
        case MenuWish::Toggle:
            // A menu on its way out counts as off, so pressing the key during the fade asks for it
            // to come back. While the game is paused the request goes through CrossFade, which
            // closes the other open menus; otherwise the menu joins those already on.
            if (menu.IsOff() || menu.IsFadingOut()) {
                if (context.gameState == GameState::Paused)
                    CrossFade(&menu);
                else
                    menu.TurnOnMenu(true);
            } else {
                menu.TurnOffMenu(true);
            }
            break;
        case MenuWish::Keep:
            break;
    }
    menu.UpdateElements();
    // A menu that has just gone off cannot stay the hovered one. UpdateAllMenus then notices the
    // change and reports it.
    if (!menu.IsEnabled() && mouseOverMenu_ == &menu)
        mouseOverMenu_ = nullptr;
}

void PlayerMenus::UpdateAllMenus() {
    // The update may run more than once in a frame. Key toggles and direct navigation are tied to
    // the first run, so one press acts once.
    const std::int64_t frame = Engine::Time::FrameCount();
    firstUpdateOfFrame_ = frame != lastUpdateFrame_;
    lastUpdateFrame_ = frame;
    // Taken once for the whole pass. UpdateMenu refreshes only the game state in its own copy,
    // since menus earlier in the pass may have changed it.
    const MenuAppearContext context = AppearContextNow();
    for (const auto& menu : menus_)
        UpdateMenu(*menu, context);
    UpdateDupSpeechMenus(context);
    // A custom menu may be registered by an element's click during the updates above.
    for (std::size_t i = 0; i < customMenus_.size(); ++i)
        UpdateMenu(*customMenus_[i], context);
    if (firstUpdateOfFrame_)
        HandleDirectNavigation();
    // The alpha moves by 0.1 per call, not by elapsed time, so a full fade takes about ten calls.
    // The clamp stops it at the target: 0.95 goes to 1, not 1.05.
    const float target = areAnyPauseMenusOn_ ? 1.0f : 0.0f;
    if (pauseAlpha < target)
        pauseAlpha = std::min(target, pauseAlpha + 0.1f);
    else if (pauseAlpha > target)
        pauseAlpha = std::max(target, pauseAlpha - 0.1f);
    // The event is sent only when the hovered menu changes, and carries nullptr when the pointer
    // has left the menus. No element is named, as the hover is tracked per menu here.
    if (mouseOverMenu_ != lastMouseOverMenu_) {
        lastMouseOverMenu_ = mouseOverMenu_;
        if (EventManager* events = KickStarter::eventManager())
            events->Call_OnMouseOverMenuElement(mouseOverMenu_, nullptr, 0);
    }
}

void PlayerMenus::DrawMenus() {
    float depth = 0.0f;
    // Three menus are drawn at depths 0, -1 and -2.
    for (Menu* menu : AllMenus()) {
        menu->DrawNative(depth);
        depth -= 1.0f;  // later menus on top
    }
}

void PlayerMenus::DrawLoadingMenus() {
    for (Menu* menu : AllMenus()) {
        if (menu->appearType == AppearType::WhileLoading)
            menu->DrawNative(0.0f);
    }
}

// --- Pause ---------------------------------------------------------------------------------------

bool PlayerMenus::ArePauseMenusOn(const IMenu* excludingMenu) const {
    // The two answers are worked out differently. Without an exclusion the stored record is
    // returned, which also counts blocking menus that are fading. With one, the menus are checked
    // now and only enabled ones count.
    if (!excludingMenu)
        return areAnyPauseMenusOn_;
    for (const Menu* menu : AllMenus()) {
        if (menu != excludingMenu && menu->IsEnabled() && menu->IsBlocking())
            return true;
    }
    return false;
}

void PlayerMenus::StampTimeOfLastPause() {
    timeOfLastPause = Engine::Time::RealTime();
}

void PlayerMenus::UpdatePauseRecord() {
    bool any = false;
    for (const Menu* menu : AllMenus()) {
        // A blocking menu that is still fading keeps the pause going until its fade is over.
        if ((menu->IsEnabled() || menu->IsFading()) && menu->IsBlocking()) {
            any = true;
            break;
        }
    }
    // The time is stamped only on the change from no pause menu to some, so opening a second one
    // during a pause does not move it.
    if (any && !areAnyPauseMenusOn_)
        StampTimeOfLastPause();
    areAnyPauseMenusOn_ = any;
}

// --- Control -------------------------------------------------------------------------------------

void PlayerMenus::ForceOffAllMenus(bool onlyPausing) {
    for (Menu* menu : AllMenus()) {
        // With onlyPausing set, menus that do not block are left as they are.
        if (menu->IsEnabled() && (!onlyPausing || menu->IsBlocking()))
            menu->ForceOff(true);
    }
}

void PlayerMenus::CrossFade(Menu* target) {
    if (!target)
        return;
    if (target->isLocked) {
        Engine::Log::Warning("Cannot crossfade to menu " + target->title + " as it is locked.");
        return;
    }
    if (target->IsEnabled())
        return;
    const auto* input = KickStarter::playerInput<IPlayerInput>();
    const bool conversationActive = input && input->IsInConversation(false);
    crossFadeFrom_ = nullptr;
    for (Menu* menu : AllMenus()) {
        if (menu == target || !menu->IsEnabled())
            continue;
        // A menu that is enabled but not visible has nothing to fade, so it is closed at once and
        // is not waited for.
        if (!menu->IsVisible()) {
            menu->ForceOff(false);
            continue;
        }
        // Canvas menus and Native menus keep their transition in separate fields, so the one that
        // applies has to be picked.
        const bool hasTransition = menu->IsCanvasMenu() ? menu->uiTransitionType != UITransition::None
                                                        : menu->transitionType != MenuTransition::None;
        // The menu of a running conversation stays on, and the cross-fade goes ahead without
        // closing it.
        if (menu->appearType == AppearType::DuringConversation && conversationActive) {
            Engine::Log::Warning("Cannot turn off Menu '" + menu->title +
                                 "' as a Conversation is currently active.");
            continue;
        }
        // A fade needs both a positive speed and a transition; without them, and for hotspot menus
        // in any case, the menu is forced off. If several menus fade, the last one in list order
        // is the one the target waits for.
        if (menu->appearType != AppearType::OnHotspot && menu->fadeSpeed > 0.0f && hasTransition) {
            menu->TurnOffMenu(true);
            crossFadeFrom_ = menu;
        } else {
            menu->ForceOff(false);
        }
    }
    // The target waits only if the old menu really is fading out, because OnMenuFadedOut is what
    // turns it on later. Otherwise nothing would bring it up, so it is turned on here.
    if (crossFadeFrom_ && crossFadeFrom_->IsFadingOut()) {
        crossFadeTo_ = target;
    } else {
        crossFadeFrom_ = nullptr;
        target->TurnOnMenu(true);
    }
}

void PlayerMenus::OnMenuFadedOut(Menu& menu) {
    // Other menus finishing their fades do not matter; only the one the cross-fade waits for
    // releases the target.
    if (&menu != crossFadeFrom_ || !crossFadeTo_)
        return;
    Menu* target = crossFadeTo_;
    // Cleared before the target is turned on, so that a new cross-fade started from there would
    // not be wiped out.
    crossFadeTo_ = crossFadeFrom_ = nullptr;
    target->TurnOnMenu(true);
}

void PlayerMenus::RecalculateAll() {
    for (Menu* menu : AllMenus())
        menu->Recalculate();
}

// Lays out again only the menus that hold an inventory box. It follows each processed click, as
// the click may have changed what the boxes should show.
void PlayerMenus::ResetInventoryBoxes() {
    for (Menu* menu : AllMenus()) {
        if (MenuHasInventoryBox(*menu))
            menu->Recalculate();
    }
}

void PlayerMenus::RegisterCustomMenu(std::unique_ptr<Menu> menu) {
    if (!menu)
        return;
    // Prepared like the menus in RebuildMenus, except that the canvas is built whatever the menu's
    // type. The registered menu is owned by customMenus_ from then on, so it is reached through
    // back() once the pointer has been moved.
    menu->BuildCanvas();
    menu->Recalculate();
    customMenus_.push_back(std::move(menu));
    InitialiseMenu(*customMenus_.back());
}

std::unique_ptr<Menu> PlayerMenus::UnregisterCustomMenu(Menu* menu) {
    for (auto it = customMenus_.begin(); it != customMenus_.end(); ++it) {
        if (it->get() == menu) {
            // Ownership is moved out before the entry is erased, as erasing would otherwise
            // destroy the menu. The caller receives it with its canvas not released by this
            // method.
            std::unique_ptr<Menu> owned = std::move(*it);
            customMenus_.erase(it);
            ForgetMenu(menu);
            Engine::Log::Info("Unregistered custom menu '" + owned->title + "'");
            UpdatePauseRecord();
            return owned;
        }
    }
    Engine::Log::Warning("Custom menu '" + (menu ? menu->title : std::string()) + "' is not registered.");
    return nullptr;
}

void PlayerMenus::ForgetMenu(const Menu* menu) {
    // Both ends of a cross-fade are dropped even if only one is the menu, since half a pair cannot
    // be completed. The hover pointers are also cleared together, so no hover change is reported
    // for the menu that went.
    if (crossFadeTo_ == menu || crossFadeFrom_ == menu)
        crossFadeTo_ = crossFadeFrom_ = nullptr;
    if (mouseOverMenu_ == menu || lastMouseOverMenu_ == menu)
        mouseOverMenu_ = lastMouseOverMenu_ = nullptr;
    // This reads the selected box to find its parent, so ForgetMenu has to run while the menu
    // still exists.
    if (selectedInputBox_ && selectedInputBox_->GetParentMenu() == menu)
        selectedInputBox_ = nullptr;
}

void PlayerMenus::PreScreenshotBackup() {
    for (Menu* menu : AllMenus())
        menu->PreScreenshotBackup();
}

void PlayerMenus::PostScreenshotBackup() {
    for (Menu* menu : AllMenus())
        menu->PostScreenshotBackup();
}

void PlayerMenus::DeselectInputBoxOf(const Menu& menu) {
    if (selectedInputBox_ && selectedInputBox_->GetParentMenu() == &menu)
        selectedInputBox_ = nullptr;
}

// --- Saving --------------------------------------------------------------------------------------

void PlayerMenus::SaveMainData(MainData& mainData) const {
    // Only menus built from the manager are saved; speech copies and custom menus are not.
    std::vector<Menu*> menus;
    for (const auto& menu : menus_)
        menus.push_back(menu.get());
    mainData.menuLockData = WriteMenuLockData(menus);
    // A save or load menu is open only because the player is saving: loading the game must not
    // open it again.
    std::vector<Menu*> notSaveMenus;
    std::copy_if(menus.begin(), menus.end(), std::back_inserter(notSaveMenus),
                 [](const Menu* menu) { return !MenuHasSavesList(*menu); });
    mainData.menuVisibilityData = WriteMenuVisibilityData(notSaveMenus);
    mainData.menuElementVisibilityData = WriteMenuElementVisibilityData(menus);
    std::vector<SavedJournal> journals;
    for (const Menu* menu : menus) {
        for (const auto& element : menu->elements) {
            // Journal pages are saved as line IDs, not as text, together with the page shown.
            // Journals of other types are left out.
            if (const auto* journal = dynamic_cast<const MenuJournal*>(element.get());
                journal && journal->journalType == JournalType::NewJournal) {
                SavedJournal saved{menu->id, journal->ID, {}, journal->showPage};
                for (const JournalPage& page : journal->pages)
                    saved.pageLineIds.push_back(page.lineID);
                journals.push_back(std::move(saved));
            }
        }
    }
    mainData.menuJournalData = WriteMenuJournalData(journals);
}

void PlayerMenus::LoadMainData(const MainData& mainData) {
    std::vector<Menu*> menus;
    for (const auto& menu : menus_) {
        menus.push_back(menu.get());
        for (auto& element : menu->elements) {
            // The saved texts hold no scroll position, so each inventory box goes back to its
            // start rather than keeping the offset from before the load.
            if (auto* box = dynamic_cast<MenuInventoryBox*>(element.get()))
                box->offset = 0;
        }
    }
    ReadMenuLockData(mainData.menuLockData, menus);
    ReadMenuVisibilityData(mainData.menuVisibilityData, menus);
    ReadMenuElementVisibilityData(mainData.menuElementVisibilityData, menus);
    for (const SavedJournal& saved : ReadMenuJournalData(mainData.menuJournalData)) {
        for (Menu* menu : menus) {
            // A journal is matched by menu ID and then element ID. An entry that matches nothing
            // is dropped without a message, and the search ends at the first menu with the ID.
            if (menu->id != saved.menuId)
                continue;
            for (auto& element : menu->elements) {
                if (auto* journal = dynamic_cast<MenuJournal*>(element.get());
                    journal && journal->ID == saved.elementId)
                    journal->LoadPages(saved.pageLineIds, saved.shownPage);
            }
            break;
        }
    }
    // Restoring visibility may have turned blocking menus on or off, so the pause record is
    // brought up to date here.
    UpdatePauseRecord();
}

}  // namespace Tavo
