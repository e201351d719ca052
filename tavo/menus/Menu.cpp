/*
 * Carries a menu from building to teardown: it binds a canvas or lays out native rectangles, fades
 * the menu in and out, and draws the native ones. BuildCanvas comes before Initialise, because
 * Initialise reads usable_ to decide whether the menu may show. TurnOnMenu and TurnOffMenu switch
 * at once or start a fade; HandleTransition then advances transitionProgress_ from real time, and
 * ApplyTransition turns that progress into alpha, pan, zoom or an animator state. Recalculate
 * rebuilds visibleElements_, the list that layout, selection, per-frame work and drawing walk, so
 * it has to run again after elements are shown, hidden or removed.
 */
#include "tavo/menus/Menu.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/ImmediateDraw.h"
#include "engine/render/Screen.h"
#include "engine/scene/ContentStore.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "tavo/actions/ActionListAsset.h"
#include "tavo/actions/RunActionListAsset.h"
#include "tavo/kernel/ConstantID.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/Resources.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/kernel/services/DocumentServices.h"
#include "tavo/menus/MenuGameQueries.h"
#include "tavo/menus/MenuPlacement.h"
#include "tavo/menus/MenuSystem.h"
#include "tavo/menus/PlayerMenus.h"

namespace Tavo {

namespace {

// Answers Normal when there is no state handler, so IsClickable and TurnOnMenu need no null check
// of their own.
GameState CurrentGameStateForMenu() {
    const StateHandler* state = KickStarter::stateHandler();
    return state ? state->gameState() : GameState::Normal;
}

// Called last in a change of state, after isEnabled_ and isFading_ are set, so that PlayerMenus
// works from the new values.
void NotifyPauseRecordForMenu() {
    if (PlayerMenus* menus = KickStarter::playerMenus())
        menus->UpdatePauseRecord();
}

}  // namespace

Menu::Menu() = default;

// Unbinds the elements but leaves an owned canvas alone; destroying that is the work of
// ReleaseCanvas.
Menu::~Menu() {
    for (auto& element : elements) {
        if (element)
            element->UnbindUI();
    }
}

bool Menu::IsEnabled() const {
    // A menu locked in the middle of a fade-out counts as enabled until the fade reaches zero. One
    // locked while on or fading in counts as disabled at once.
    if (isLocked)
        return isFading_ && fadeType_ == FadeType::fadeOut && isEnabled_;
    return isEnabled_;
}

bool Menu::IsClickable() const {
    if (ignoreMouseClicks)
        return false;
    // During a cutscene two things must hold: the menu opts in with canClickInCutscene, and its
    // appear type is one of these four. Outside cutscenes neither is looked at.
    if (CurrentGameStateForMenu() == GameState::Cutscene) {
        return canClickInCutscene &&
               (appearType == AppearType::Manual || appearType == AppearType::DuringConversation ||
                appearType == AppearType::WhenSpeechPlays || appearType == AppearType::DuringCutscene);
    }
    return true;
}

MenuElement* Menu::GetElementWithName(const std::string& name) const {
    for (const auto& element : elements) {
        if (element && element->title == name)
            return element.get();
    }
    return nullptr;
}

bool Menu::Select(const std::string& elementName, int slot) {
    MenuElement* element = GetElementWithName(elementName);
    return element && Select(*element, slot);
}

// The two kinds of menu keep their selection in different places: a native menu in
// selectedElement_ and selectedSlot_, a canvas menu in the event system. SelectedElement()
// therefore says nothing about what is selected on a canvas.
bool Menu::Select(MenuElement& element, int slot) {
    if (!IsCanvasMenu()) {
        // An element that reports no slots is treated as having one, so slot 0 of it can still be
        // selected. With three slots, 0 to 2 are accepted.
        if (!element.IsVisible() || slot < 0 || slot >= std::max(1, element.GetNumSlots()))
            return false;
        selectedElement_ = &element;
        selectedSlot_ = slot;
        return true;
    }
    Engine::EventSystem* events = Engine::EventSystem::Current();
    Engine::SceneObject* object = element.GetObjectToSelect(slot);
    if (!events || !object)
        return false;
    events->SetSelectedGameObject(object);
    return true;
}

// The named element has priority. If it is missing or refuses the selection, the search falls
// through to the automatic choice rather than failing.
bool Menu::SelectFirstElement() {
    if (!firstSelectedElement.empty()) {
        if (MenuElement* named = GetElementWithName(firstSelectedElement); named && Select(*named, 0))
            return true;
    }
    if (!autoSelectFirstVisibleElement)
        return false;
    for (MenuElement* element : visibleElements_) {
        // Stricter than Select, which would accept slot 0 of an element without slots; here an
        // empty element is passed over for the next one.
        if (element->isClickable && element->GetNumSlots() > 0 && Select(*element, 0))
            return true;
    }
    return false;
}

void Menu::MoveSelection(int steps) {
    // Every (element, slot) the selection can stand on, in layout order.
    std::vector<std::pair<MenuElement*, int>> stops;
    for (MenuElement* element : visibleElements_) {
        if (!element->isClickable)
            continue;
        for (int slot = 0; slot < element->GetNumSlots(); ++slot)
            stops.emplace_back(element, slot);
    }
    if (stops.empty()) {
        ClearSelection();
        return;
    }
    const auto count = static_cast<int>(stops.size());
    // Stays -1 when the current selection is not among the stops, for instance right after
    // ClearSelection. The first move then lands on the first stop, whatever the size or sign of
    // steps.
    int at = -1;
    for (int i = 0; i < count; ++i) {
        if (stops[static_cast<std::size_t>(i)].first == selectedElement_ &&
            stops[static_cast<std::size_t>(i)].second == selectedSlot_)
            at = i;
    }
    // The remainder of a negative number is negative in C++, hence the second addition and
    // remainder. With 5 stops, going -1 from stop 0 gives (-1 + 5) % 5 = 4, and going +2 from stop
    // 4 gives 1.
    const int next = at < 0 ? 0 : ((at + steps) % count + count) % count;
    selectedElement_ = stops[static_cast<std::size_t>(next)].first;
    selectedSlot_ = stops[static_cast<std::size_t>(next)].second;
}

// --- Building ------------------------------------------------------------------------------------

bool Menu::BuildCanvas() {
    // Reset first, so that a menu whose earlier build failed gets a new chance, as when
    // NeedsSceneCanvas looks again in a new scene.
    usable_ = true;
    if (!IsCanvasMenu())
        return true;
    // A canvas that is still alive is reused: both lookups below are skipped and the elements are
    // bound to it again.
    Engine::SceneObject* canvas = canvasObject_.Get();
    if (!canvas && menuSource == MenuSource::UiTemplate) {
        Engine::ContentStore* store = ResourceStore();
        if (canvasTemplate.empty() || !store || !store->Exists(canvasTemplate)) {
            Engine::Log::Error("Menu '" + title + "': its canvas template '" + canvasTemplate +
                               "' cannot be found; the menu stays off.");
            usable_ = false;
            return false;
        }
        canvas = store->InstantiateTemplate(canvasTemplate);
        if (canvas) {
            // The template's canvas belongs to the menu and not to a scene, so it has to outlive
            // scene changes, and ownsCanvas_ makes ReleaseCanvas destroy it. A canvas found in the
            // scene gets neither treatment.
            Engine::World::Instance().MarkSurvivesSceneChanges(canvas);
            ownsCanvas_ = true;
        }
    } else if (!canvas && menuSource == MenuSource::UiInScene) {
        if (Engine::Scene* scene = Engine::World::Instance().GetActiveScene())
            canvas = ConstantID::FindInScene(canvasID, *scene);
    }
    if (!canvas) {
        // A scene canvas belongs to the scenes that have it: elsewhere the menu simply stays off
        // (it is looked for again after each scene change).
        if (menuSource == MenuSource::UiTemplate)
            Engine::Log::Error("Menu '" + title + "': its canvas template '" + canvasTemplate +
                               "' made no canvas; the menu stays off.");
        usable_ = false;
        return false;
    }
    return BindCanvas(*canvas);
}

// The copy is put in the same scene and under the same parent as its source. It is owned, so
// ReleaseCanvas destroys the copy and leaves the source standing.
bool Menu::BuildCanvasAsCopyOf(const Engine::SceneObject& source) {
    usable_ = true;
    Engine::SceneObject* canvas =
        Engine::World::Instance().Instantiate(source, source.GetScene(), source.GetParent());
    if (!canvas) {
        usable_ = false;
        return false;
    }
    ownsCanvas_ = true;
    return BindCanvas(*canvas);
}

// Shared last step of both build paths. It can clear usable_ but does not set it, so the caller
// must have set it to true beforehand.
bool Menu::BindCanvas(Engine::SceneObject& canvas) {
    canvasObject_ = &canvas;
    canvasGroup_ = canvas.GetComponent<Engine::CanvasGroup>();
    // ApplyTransition fades by writing the group's alpha, so a GroupFade canvas without a group is
    // given one. Other transitions use a group that is already there or do without.
    if (!canvasGroup_.Get() && uiTransitionType == UITransition::GroupFade)
        canvasGroup_ = canvas.AddComponent<Engine::CanvasGroup>();
    animator_ = canvas.GetComponent<Engine::Animator>();
    if (uiTransitionType == UITransition::CustomAnimation && !animator_.Get()) {
        Engine::Log::Warning(
            "Menu '" + title +
            "': its transition is CustomAnimation but its canvas has no Animator; it shows and "
            "hides without one.");
    }
    // The loop goes on after a failed bind, so one missing object does not keep the remaining
    // elements from being bound. A single failure is still enough to make the menu unusable.
    bool allBound = true;
    for (auto& element : elements) {
        if (element && !element->BindUI(*this, canvas))
            allBound = false;
    }
    if (!allBound)
        usable_ = false;
    return allBound;
}

// Elements let go of their bound objects before the canvas is destroyed, since those objects go
// with it. Clearing the handles and ownsCanvas_ afterwards lets BuildCanvas start afresh.
void Menu::ReleaseCanvas() {
    for (auto& element : elements) {
        if (element)
            element->UnbindUI();
    }
    if (Engine::SceneObject* canvas = canvasObject_.Get(); canvas && ownsCanvas_)
        Engine::World::Instance().Destroy(canvas);
    canvasObject_ = nullptr;
    canvasGroup_ = nullptr;
    animator_ = nullptr;
    ownsCanvas_ = false;
}

void Menu::Initialise(bool showNow) {
    for (auto& element : elements) {
        if (element)
            element->Initialise(*this);
    }
    // showNow stands in for the Manual and enabledOnStart condition, but it does not override a
    // lock or a failed build.
    if (((appearType == AppearType::Manual && enabledOnStart) || showNow) && !isLocked && usable_) {
        // Progress is set to the end value before the switch, so the menu starts fully shown with
        // no fade to run.
        transitionProgress_ = 1.0f;
        ShowUI(true);
        TurnOnMenu(false);
    } else {
        transitionProgress_ = 0.0f;
        ShowUI(false);
        // Returns early for a menu that was not enabled, so hiding a menu at start runs no
        // turn-off list and sends no event. That early return is also why ApplyTransition is
        // called separately below.
        TurnOffMenu(false);
    }
    ApplyTransition();
}

// Does nothing while the scene canvas is alive. Once the handle is empty, the run state is cleared
// directly, without the turn-off event or action list, because there is no canvas left to hide.
bool Menu::NeedsSceneCanvas() {
    // A per-line copy has a canvas of its own, never the scene's.
    if (menuSource != MenuSource::UiInScene || canvasObject_.Get() || isDuplicate)
        return false;
    for (auto& element : elements) {
        if (element)
            element->UnbindUI();
    }
    isEnabled_ = false;
    isFading_ = false;
    transitionProgress_ = 0.0f;
    return BuildCanvas();
}

void Menu::Recalculate() {
    // The list holds raw pointers to objects owned by elements. The selection check below searches
    // this fresh list before asking the selected element for its slots, so an element that is no
    // longer in the list is not dereferenced.
    visibleElements_.clear();
    for (auto& element : elements) {
        if (element && element->IsVisible())
            visibleElements_.push_back(element.get());
    }
    // A selection on an element that is no longer shown is dropped.
    if (selectedElement_ && (std::find(visibleElements_.begin(), visibleElements_.end(), selectedElement_) ==
                                 visibleElements_.end() ||
                             selectedSlot_ >= std::max(1, selectedElement_->GetNumSlots())))
        ClearSelection();
    if (!IsCanvasMenu())
        LayOutNative();
}

void Menu::LayOutNative() {
    const auto width = static_cast<float>(Engine::Screen::Width());
    const auto height = static_cast<float>(Engine::Screen::Height());
    // A minimised window has no size to lay out in.
    if (width <= 0.0f || height <= 0.0f)
        return;
    // Spacing is a percentage of the screen along the layout direction. On a 1920 x 1080 screen a
    // spacing of 1 is 19.2 pixels between columns or 10.8 between rows.
    const float gap = spacing / 100.0f * (orientation == ElementOrientation::Horizontal ? width : height);
    // Taken from the height for both axes, so the border is equally thick on all four sides.
    const float padding = 0.01f * height;
    Engine::Vector2 content;
    std::vector<Engine::Vector2> sizes;
    for (MenuElement* element : visibleElements_) {
        const Engine::Vector2 size = element->NativeSize(width, height);
        sizes.push_back(size);
        if (orientation == ElementOrientation::Horizontal) {
            // The size was pushed just above, so the count exceeds 1 from the second element on: n
            // elements get n - 1 gaps.
            content.x += size.x + (sizes.size() > 1 ? gap : 0.0f);
            content.y = std::max(content.y, size.y);
        } else {
            content.y += size.y + (sizes.size() > 1 ? gap : 0.0f);
            content.x = std::max(content.x, size.x);
        }
    }
    // Two stacked elements of 200 x 40 and 300 x 40 at a height of 1080 with spacing 1 have a
    // content of 300 x 90.8. With 10.8 of padding on each side the menu becomes 321.6 x 112.4.
    Engine::Vector2 size(content.x + 2 * padding, content.y + 2 * padding);
    // A fixed size replaces the menu's rectangle but does not scale the elements, which keep their
    // own sizes.
    if (sizeType == MenuSizeType::Manual)
        size = {manualSize.x / 100.0f * width, manualSize.y / 100.0f * height};
    else if (sizeType == MenuSizeType::AbsolutePixels)
        size = manualSize;
    Engine::Vector2 centre(width / 2.0f, height / 2.0f);
    if (placedAt_) {
        // A moving menu: at its target, offset by manualPosition from the middle, kept on screen.
        centre = *placedAt_ + Engine::Vector2((manualPosition.x - 50.0f) / 100.0f * width,
                                              (50.0f - manualPosition.y) / 100.0f * height);
        // Raising the centre by half the height puts the menu's bottom edge on the target instead
        // of its middle.
        if (placedAbove_)
            centre.y += size.y / 2.0f;
        if (fitWithinScreen) {
            // A menu wider than the screen is centred, because std::clamp requires its lower bound
            // not to exceed the upper one. The vertical axis is treated the same way.
            centre.x =
                size.x >= width ? width / 2.0f : std::clamp(centre.x, size.x / 2.0f, width - size.x / 2.0f);
            centre.y = size.y >= height ? height / 2.0f
                                        : std::clamp(centre.y, size.y / 2.0f, height - size.y / 2.0f);
        }
    } else if (positionType != MenuPositionType::Centred) {
        // manualPosition counts down from the top while screen pixels count up from the bottom, so
        // y is flipped: 25 percent at a height of 1080 gives 810.
        centre = {manualPosition.x / 100.0f * width, (1.0f - manualPosition.y / 100.0f) * height};
    }
    // Added after the on-screen clamp, so fitWithinScreen does not limit a dragged menu; the drag
    // is limited by the area given to DragBy.
    centre = centre + dragOffset_;
    rect_ = Engine::Rect(centre.x - size.x / 2.0f, centre.y - size.y / 2.0f, size.x, size.y);

    // Elements from the top (or the left) down.
    float cursorX = rect_.x + padding;
    // Starts at the top edge and moves down, since y grows upwards. An element's rectangle begins
    // at its bottom, hence the subtraction of its height below.
    float cursorY = rect_.y + rect_.height - padding;
    for (std::size_t i = 0; i < visibleElements_.size(); ++i) {
        const Engine::Vector2 elementSize = sizes[i];
        // The element's own drag shifts its rectangle alone. The cursor advances by the undragged
        // size, so the neighbours stay where they are.
        const Engine::Vector2 moved = visibleElements_[i]->dragOffset;
        if (orientation == ElementOrientation::Horizontal) {
            visibleElements_[i]->SetNativeRect(Engine::Rect(
                cursorX + moved.x, cursorY - elementSize.y + moved.y, elementSize.x, elementSize.y));
            cursorX += elementSize.x + gap;
        } else {
            // In a vertical menu elements are centred across the width; in the horizontal branch
            // above they hang from a common top edge.
            visibleElements_[i]->SetNativeRect(
                Engine::Rect(rect_.x + (rect_.width - elementSize.x) / 2.0f + moved.x,
                             cursorY - elementSize.y + moved.y, elementSize.x, elementSize.y));
            cursorY -= elementSize.y + gap;
        }
    }
}

namespace {

// Returns the part of delta that may be applied, not a new position, so callers can add it to an
// offset or a screen point.
Engine::Vector2 ClampedMenuDrag(const Engine::Rect& moving, Engine::Vector2 delta, const Engine::Rect& area) {
    // Inside the area on each axis; a thing larger than the area keeps its place on that axis.
    const auto clampAxis = [](float start, float length, float d, float areaStart, float areaLength) {
        // Also keeps the clamp below valid, as its upper bound would otherwise fall under the
        // lower one.
        if (length > areaLength)
            return 0.0f;
        // A start of 700 with length 200, dragged by 250 in an area from 0 to 1000, is held at
        // 800, so 100 is returned.
        return std::clamp(start + d, areaStart, areaStart + areaLength - length) - start;
    };
    return {clampAxis(moving.x, moving.width, delta.x, area.x, area.width),
            clampAxis(moving.y, moving.height, delta.y, area.y, area.height)};
}

}  // namespace

void Menu::DragBy(Engine::Vector2 delta, const Engine::Rect& area) {
    if (IsCanvasMenu()) {
        // A canvas with no active contents has no rectangle, and the drag is ignored.
        if (const std::optional<Engine::Rect> content = CanvasContentScreenRect())
            ShiftCanvasContent(ClampedMenuDrag(*content, delta, area));
        return;
    }
    // rect_ already includes earlier drags, so the new delta is clamped against where the menu is
    // now. Recalculate must follow, or the next drag would be clamped against an outdated
    // rectangle.
    dragOffset_ = dragOffset_ + ClampedMenuDrag(rect_, delta, area);
    Recalculate();
}

void Menu::DragElementBy(MenuElement& element, Engine::Vector2 delta, const Engine::Rect& area) {
    if (IsCanvasMenu()) {
        Engine::SceneObject* object = element.LinkedObject();
        Engine::RectTransform* rect = object ? Engine::RectTransform::Of(*object) : nullptr;
        if (!rect)
            return;
        const Engine::Rect r = rect->GetScreenRect();
        const Engine::Vector2 pivot = rect->GetEffectivePivot();
        // The rectangle is placed by its pivot, so the pivot's screen point is worked out first: x
        // 100, width 200 and pivot 0.5 give 200. The clamped delta is then added to that point.
        rect->SetFromScreenPoint(Engine::Vector2(r.x + pivot.x * r.width, r.y + pivot.y * r.height) +
                                 ClampedMenuDrag(r, delta, area));
        return;
    }
    element.dragOffset = element.dragOffset + ClampedMenuDrag(element.GetNativeRect(), delta, area);
    Recalculate();
}

// The time within the state is passed explicitly on each call, so the menu's own progress drives
// the animation and a reversed fade picks up at the matching point.
void Menu::ApplyCustomAnimation() {
    Engine::Animator* animator = animator_.Get();
    if (!animator)
        return;
    // "On" and "Off" are played at the transition's point; the instant states when not fading.
    std::string_view state;
    float time = 0.0f;
    if (isFading_) {
        state = fadeType_ == FadeType::fadeIn ? "On" : "Off";
        // "Off" runs forwards as progress falls: with progress at 0.3 during a fade-out it is
        // played at 0.7.
        time = fadeType_ == FadeType::fadeIn ? transitionProgress_ : 1.0f - transitionProgress_;
    } else {
        state = transitionProgress_ >= 1.0f ? "OnInstant" : "OffInstant";
    }
    // A state the animator lacks is skipped, so a canvas may define just some of the four.
    if (animator->HasState(state))
        animator->Play(state, 0, std::clamp(time, 0.0f, 1.0f));
}

// --- Turning on and off --------------------------------------------------------------------------

bool Menu::TurnOnMenu(bool doFade) {
    // IsOn is false during a fade, so a call made then gets past this line. A fade-in is caught by
    // the check further down, while a fade-out is turned round.
    if (IsOn())
        return false;
    gameStateWhenTurnedOn_ = CurrentGameStateForMenu();
    const bool noTransition =
        IsCanvasMenu() ? uiTransitionType == UITransition::None : transitionType == MenuTransition::None;
    // fadeSpeed is a duration in seconds, not a rate, so zero or less means there is nothing to
    // fade over.
    if (fadeSpeed <= 0.0f || noTransition)
        doFade = false;
    // Returns true although nothing is shown: false is kept for a menu that was already on. This
    // covers locked and unusable menus and those already fading in.
    if (isLocked || !usable_ || (isEnabled_ && !IsFadingOut()))
        return true;

    if (auto* hook = KickStarter::menuSystem())
        hook->OnMenuEnable(*this);
    // The layout in Recalculate reads the target point, so placement has to be settled first.
    UpdatePlacement(MenuPointerScreenPoint(), true);
    for (auto& element : elements) {
        if (element)
            element->OnMenuTurnOn(*this);
    }
    // Runs after the elements' OnMenuTurnOn, so visibility and sizes are read as that call left
    // them. The selection from the last time the menu was open is then dropped.
    Recalculate();
    ClearSelection();

    isEnabled_ = true;
    isFading_ = doFade;
    RunList(actionListOnTurnOn);
    ShowUI(true);
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnMenuTurnOn(this, !doFade);
    // Comes after Recalculate, because the automatic choice walks visibleElements_. A menu that
    // cannot be clicked right now gets no initial selection.
    if (IsClickable()) {
        if (const PlayerMenus* menus = KickStarter::playerMenus();
            menus && menus->CanKeyboardControlMenus(IsBlocking()))
            SelectFirstElement();
    }

    if (!doFade) {
        transitionProgress_ = 1.0f;
        isFading_ = false;
    } else {
        fadeType_ = FadeType::fadeIn;
        // The start is moved back by the share already done, so turning round a fade-out causes no
        // jump. With progress 0.25 and fadeSpeed 2 the fade counts as begun 0.5 seconds ago.
        fadeStartTime_ = Engine::Time::RealTime() - transitionProgress_ * fadeSpeed;
    }
    ApplyTransition();
    NotifyPauseRecordForMenu();
    return true;
}

void Menu::CloseViewedDocument() {
    // A menu that shows the open document closes it as it goes.
    if (appearType != AppearType::OnViewDocument)
        return;
    if (auto* documents = KickStarter::runtimeDocuments<IDocumentViewer>())
        documents->CloseDocument();
}

bool Menu::TurnOffMenu(bool doFade) {
    // A locked menu is refused here; a fade-out already under way is still finished by
    // HandleTransition, which does not look at the lock.
    if (isLocked || !isEnabled_)
        return false;
    const bool noTransition =
        IsCanvasMenu() ? uiTransitionType == UITransition::None : transitionType == MenuTransition::None;
    const bool loading = IsGameLoadingForMenus();
    // While a game is loading the menu goes at once, whatever the caller asked for.
    doFade = doFade && fadeSpeed > 0.0f && !noTransition && !loading;
    // Read before the state changes below, since both the event and the one-time work at the end
    // depend on how the call found the menu.
    const bool wasFadingOut = IsFadingOut();
    // Asking again for a fade that is already running sends no second event. Cutting that fade
    // short does send one, with its flag saying that the menu is off at once.
    if (!(wasFadingOut && doFade)) {
        if (EventManager* events = KickStarter::eventManager())
            events->Call_OnMenuTurnOff(this, !doFade);
    }
    if (!isFading_ || fadeType_ == FadeType::fadeIn) {
        if (!doFade) {
            transitionProgress_ = 0.0f;
            ApplyTransition();
            Disable();
        } else {
            isFading_ = true;
            fadeType_ = FadeType::fadeOut;
            // Mirror image of the fade-in: with progress 0.75 and fadeSpeed 2 the start lies 0.5
            // seconds back, so the next step continues from 0.75.
            fadeStartTime_ = Engine::Time::RealTime() - (1.0f - transitionProgress_) * fadeSpeed;
        }
    } else if (!doFade) {
        // Fading out already and asked to be off at once.
        transitionProgress_ = 0.0f;
        ApplyTransition();
        Disable();
    }
    // The action list, the input box and the document are dealt with when the fade-out begins, not
    // when it ends, so a second call during the fade must not repeat them.
    if (!wasFadingOut) {
        RunList(actionListOnTurnOff);
        if (PlayerMenus* menus = KickStarter::playerMenus())
            menus->DeselectInputBoxOf(*this);
        CloseViewedDocument();
    }
    NotifyPauseRecordForMenu();
    return true;
}

// Unlike TurnOffMenu this ignores the lock, so it also closes a menu that was locked while
// showing.
void Menu::ForceOff(bool ignoreActionList) {
    if (!isEnabled_ && !isFading_)
        return;
    // A menu that is fading out ran its turn-off list when the fade began.
    if (!ignoreActionList && !IsFadingOut())
        RunList(actionListOnTurnOff);
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnMenuTurnOff(this, true);
    transitionProgress_ = 0.0f;
    ApplyTransition();
    Disable();
    CloseViewedDocument();
    NotifyPauseRecordForMenu();
}

// Clears the flags and hides the canvas without events or lists. transitionProgress_ is left to
// the callers, which set it to 0 beforehand.
void Menu::Disable() {
    isEnabled_ = false;
    isFading_ = false;
    ShowUI(false);
}

void Menu::RunList(const Engine::AssetRef<ActionListAsset>& list) const {
    if (ActionListAsset* asset = list.Get())
        RunActionListAsset(asset, 0, true);
}

// Touches the canvas when its state differs, and does nothing for a native menu, which has no
// canvas.
void Menu::ShowUI(bool show) {
    if (Engine::SceneObject* canvas = canvasObject_.Get(); canvas && canvas->IsActiveSelf() != show)
        canvas->SetActive(show);
}

// --- Per frame -----------------------------------------------------------------------------------

void Menu::HandleTransition() {
    if (!isEnabled_ || !isFading_)
        return;
    // The elapsed share of the fade: 0.2 seconds into a fadeSpeed of 0.5 gives 0.4, so a fade-in
    // stands at 0.4 and a fade-out at 0.6. If fadeSpeed is zero by now, the fade ends in this
    // step.
    const double t = fadeSpeed > 0.0f ? (Engine::Time::RealTime() - fadeStartTime_) / fadeSpeed : 1.0;
    if (fadeType_ == FadeType::fadeIn) {
        transitionProgress_ = static_cast<float>(t);
        if (transitionProgress_ >= 1.0f) {
            transitionProgress_ = 1.0f;
            isFading_ = false;
        }
    } else {
        transitionProgress_ = static_cast<float>(1.0 - t);
        if (transitionProgress_ <= 0.0f) {
            transitionProgress_ = 0.0f;
            // Clears isFading_ before the transition is applied, so ApplyCustomAnimation picks
            // "OffInstant" rather than "Off".
            Disable();
            ApplyTransition();
            // Reached when a fade-out runs to its end; TurnOffMenu without a fade and ForceOff do
            // not make this call.
            if (PlayerMenus* menus = KickStarter::playerMenus())
                menus->OnMenuFadedOut(*this);
            NotifyPauseRecordForMenu();
            return;
        }
    }
    ApplyTransition();
}

float Menu::FadeAmount() const {
    const float p = std::clamp(transitionProgress_, 0.0f, 1.0f);
    // Despite its name, panMovement shapes fades and zooms too, since they are computed from this
    // amount as well.
    switch (panMovement) {
        case PanMovement::Smooth:
            // The square eases the end of a fade-in: at half progress a quarter of the effect is
            // left, where the linear form has half.
            return (1.0f - p) * (1.0f - p);
        case PanMovement::CustomCurve:
            // The curve's value is used directly as the hidden amount, so 1 stands for hidden and
            // 0 for shown. A curve without keys falls back to linear.
            if (timeCurve.Length() > 0)
                return timeCurve.Evaluate((timeCurve.LastTime() - timeCurve.FirstTime()) * p);
            return 1.0f - p;
        case PanMovement::Linear:
        default:
            return 1.0f - p;
    }
}

void Menu::ApplyTransition() {
    const float f = FadeAmount();
    if (IsCanvasMenu()) {
        if (Engine::CanvasGroup* group = canvasGroup_.Get();
            group && uiTransitionType == UITransition::GroupFade && fadeSpeed > 0.0f) {
            // Written when there is a fade duration; with fadeSpeed at 0 the group keeps the alpha
            // it already has.
            group->alpha = std::clamp(1.0f - f, 0.0f, 1.0f);
        }
        if (uiTransitionType == UITransition::CustomAnimation)
            ApplyCustomAnimation();
        return;
    }
    const auto width = static_cast<float>(Engine::Screen::Width());
    const auto height = static_cast<float>(Engine::Screen::Height());
    // Reset on each call, because the branches below set at most one of the two and a value from
    // an earlier transition would otherwise stay.
    panOffset_ = {};
    zoomAmount_ = 1.0f;
    if (transitionType == MenuTransition::Pan || transitionType == MenuTransition::FadeAndPan) {
        // Fully hidden means the whole pan distance. With panDistance 0.5 and a height of 1080, Up
        // starts 540 pixels above the resting place, is at 270 when f is 0.5, and ends at 0.
        const float d = f * panDistance;
        switch (panDirection) {
            case PanDirection::Up:
                panOffset_ = {0.0f, d * height};
                break;
            case PanDirection::Down:
                panOffset_ = {0.0f, -d * height};
                break;
            case PanDirection::Left:
                panOffset_ = {-d * width, 0.0f};
                break;
            case PanDirection::Right:
                panOffset_ = {d * width, 0.0f};
                break;
        }
    } else if (transitionType == MenuTransition::Zoom) {
        zoomAmount_ = std::clamp(1.0f - f, 0.0f, 1.0f);
    }
}

float Menu::NativeOpacity() const {
    if (transitionType == MenuTransition::Fade || transitionType == MenuTransition::FadeAndPan)
        return std::clamp(1.0f - FadeAmount(), 0.0f, 1.0f);
    // Pan and zoom without a fade draw at full opacity throughout.
    return 1.0f;
}

void Menu::UpdateElements() {
    if (!isEnabled_)
        return;
    // PreDisplay must not lead to Recalculate on this menu: that would clear and refill the vector
    // while this loop is walking it.
    for (MenuElement* element : visibleElements_)
        element->PreDisplay(*this);
}

bool Menu::IsPointerOver(const Engine::Vector2& point, const Engine::SceneObject* uiHit) const {
    if (!IsCanvasMenu()) {
        // The hit area follows the pan, so it matches where the menu is drawn during a slide.
        // Points exactly on an edge count as inside.
        const Engine::Rect r(rect_.x + panOffset_.x, rect_.y + panOffset_.y, rect_.width, rect_.height);
        return point.x >= r.x && point.x <= r.x + r.width && point.y >= r.y && point.y <= r.y + r.height;
    }
    const Engine::SceneObject* canvas = canvasObject_.Get();
    if (!canvas || !uiHit || !canvas->IsActiveInHierarchy())
        return false;
    return uiHit == canvas || uiHit->IsDescendantOf(*canvas);
}

void Menu::DrawNative(float depth) const {
    if (IsCanvasMenu() || !isEnabled_ || transitionProgress_ <= 0.0f)
        return;
    const float opacity = NativeOpacity();
    Engine::Rect r(rect_.x + panOffset_.x, rect_.y + panOffset_.y, rect_.width, rect_.height);
    if (zoomAmount_ < 1.0f) {
        const int anchor = static_cast<int>(zoomAnchor);
        const float ax = static_cast<float>(anchor % 3) / 2.0f;
        // The anchor's value is read as a row and a column of a 3 x 3 grid. Value 0 gives ax 0 and
        // ay 1, so the top-left corner stays fixed. Value 4 gives 0.5 for both: at zoom 0.5 a 400
        // wide menu moves right by 100 and is 200 wide.
        const float ay = 1.0f - static_cast<float>(anchor / 3) / 2.0f;  // upper anchors at the top
        const float shrinkW = r.width * (1.0f - zoomAmount_);
        const float shrinkH = r.height * (1.0f - zoomAmount_);
        r = Engine::Rect(r.x + shrinkW * ax, r.y + shrinkH * ay, r.width - shrinkW, r.height - shrinkH);
        if (r.width <= 0.0f || r.height <= 0.0f)
            return;
    }
    // Works on a copy, so the authored colour is not dimmed a little more with each draw.
    Engine::Color background = backgroundColor;
    background.a *= opacity;
    Engine::ImmediateDraw::DrawTexture(r, nullptr, background, depth);
    if (zoomAmount_ < 1.0f)
        return;  // elements appear once the zoom is done
    for (const MenuElement* element : visibleElements_)
        element->DrawNative(*this, opacity, depth - 0.5f);
}

void Menu::PreScreenshotBackup() {
    Engine::SceneObject* canvas = canvasObject_.Get();
    // Set only when this call hides the canvas, so PostScreenshotBackup does not switch on a menu
    // that was off anyway.
    hiddenForScreenshot_ = false;
    if (canvas && hideDuringSaveScreenshots && canvas->IsActiveSelf()) {
        canvas->SetActive(false);
        hiddenForScreenshot_ = true;
    }
}

void Menu::PostScreenshotBackup() {
    if (Engine::SceneObject* canvas = canvasObject_.Get(); canvas && hiddenForScreenshot_)
        canvas->SetActive(true);
    hiddenForScreenshot_ = false;
}

// Covers the authored fields. Run state such as isDuplicate, progress and drag offset is left out,
// so a new authored field has to be added here to be visited.
void Menu::VisitFields(Engine::FieldVisitor& v) {
    v.Field("id", id);
    v.Field("title", title);
    v.Field("menuSource", menuSource);
    v.Field("canvasTemplate", canvasTemplate);
    v.Field("canvasID", canvasID);
    v.Field("uiTransitionType", uiTransitionType);
    v.Field("appearType", appearType);
    v.Field("isLocked", isLocked);
    v.Field("toggleKey", toggleKey);
    v.Field("ignoreMouseClicks", ignoreMouseClicks);
    v.Field("pauseWhenEnabled", pauseWhenEnabled);
    v.Field("showWhenPaused", showWhenPaused);
    v.Field("canClickInCutscene", canClickInCutscene);
    v.Field("enabledOnStart", enabledOnStart);
    v.Field("actionListOnTurnOn", actionListOnTurnOn);
    v.Field("actionListOnTurnOff", actionListOnTurnOff);
    v.Field("hideDuringSaveScreenshots", hideDuringSaveScreenshots);
    v.Field("autoSelectFirstVisibleElement", autoSelectFirstVisibleElement);
    v.Field("firstSelectedElement", firstSelectedElement);
    v.Field("speechMenuType", speechMenuType);
    v.Field("speechMenuLimit", speechMenuLimit);
    v.Field("limitToCharacters", limitToCharacters);
    v.Field("forceSubtitles", forceSubtitles);
    v.Field("oneMenuPerSpeech", oneMenuPerSpeech);
    v.Field("positionType", positionType);
    v.Field("manualPosition", manualPosition);
    v.Field("fitWithinScreen", fitWithinScreen);
    v.Field("uiPositionType", uiPositionType);
    v.Field("sizeType", sizeType);
    v.Field("manualSize", manualSize);
    v.Field("orientation", orientation);
    v.Field("spacing", spacing);
    v.Field("backgroundColor", backgroundColor);
    v.Field("transitionType", transitionType);
    v.Field("panDirection", panDirection);
    v.Field("panMovement", panMovement);
    v.Field("timeCurve", timeCurve);
    v.Field("panDistance", panDistance);
    v.Field("fadeSpeed", fadeSpeed);
    v.Field("zoomAnchor", zoomAnchor);
    v.Field("elements", elements);
}

}  // namespace Tavo

namespace Engine {

// The numbers must match the enum values in the header. The array is static so that the returned
// span stays valid after the call.
std::span<const EnumName> EnumTraits<Tavo::MenuPositionType>::Names() {
    static constexpr EnumName names[] = {{0, "Centred"},
                                         {1, "Aligned"},
                                         {2, "Manual"},
                                         {3, "FollowCursor"},
                                         {4, "AppearAtCursorAndFreeze"},
                                         {5, "OnHotspot"},
                                         {6, "AboveSpeakingCharacter"},
                                         {7, "AbovePlayer"}};
    return names;
}

// Several names are shared with MenuPositionType under different numbers, FollowCursor being 1
// here and 3 there, so the values of the two enums cannot be exchanged.
std::span<const EnumName> EnumTraits<Tavo::UIPositionType>::Names() {
    static constexpr EnumName names[] = {
        {0, "Manual"},    {1, "FollowCursor"},           {2, "AppearAtCursorAndFreeze"},
        {3, "OnHotspot"}, {4, "AboveSpeakingCharacter"}, {5, "AbovePlayer"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::MenuSizeType>::Names() {
    static constexpr EnumName names[] = {{0, "Automatic"}, {1, "Manual"}, {2, "AbsolutePixels"}};
    return names;
}

}  // namespace Engine
