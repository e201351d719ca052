// PlayerInteraction: finding the hotspot under the pointer, selection, taps, the hover label and
// the reveal hint. Starting and running interactions is in PlayerInteractionRun.cpp.

#include "tavo/interaction/PlayerInteraction.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/ContentStore.h"
#include "engine/scene/Project.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "tavo/hotspots/DetectHotspots.h"
#include "tavo/hotspots/Highlight.h"
#include "tavo/hotspots/Hotspot.h"
#include "tavo/interaction/PlayerCursor.h"
#include "tavo/interaction/PlayerInput.h"
#include "tavo/inventory/InvItem.h"
#include "tavo/inventory/RuntimeInventory.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/Resources.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/kernel/services/CharacterServices.h"
#include "tavo/kernel/services/DisplayServices.h"
#include "tavo/kernel/services/InteractionServices.h"
#include "tavo/kernel/services/LanguageServices.h"
#include "tavo/kernel/services/MenuServices.h"

namespace Tavo {

namespace {

// Finds the hotspot the player is pointing at or standing near, keeps it as the active one, and
// turns taps on it into ClickButton calls. UpdateInteraction sets the order: a running approach
// and the reveal hint first, then the gameplay and arrow prompt checks, then CheckForHotspots,
// whose result goes to HandleContextTaps. That selects or deselects, and passes taps on to
// HandleTapOnActive, which picks the interaction by the settings' method. The hotspot handle is
// the state shared by selection, the label, cycling and the reveal hint, while
// hotspotUnderPointer_ holds only the latest detection result.
bool IsClick(MouseState state) {
    return state == MouseState::SingleClick || state == MouseState::DoubleClick ||
           state == MouseState::RightClick;
}

}  // namespace

IInteractionMenus* PlayerInteraction::InteractionMenus() {
    return KickStarter::playerMenus<IInteractionMenus>();
}

bool PlayerInteraction::IsInteractionMenuOn() {
    const IInteractionMenus* menus = InteractionMenus();
    return menus && menus->IsInteractionMenuOn();
}

// The hotspot is remembered even without a menu system. ChooseHotspotThenInteractionTap later
// compares it with the tapped one to tell whose menu is open.
void PlayerInteraction::OpenInteractionMenus(Hotspot& target) {
    interactionMenuHotspot_ = &target;
    if (IInteractionMenus* menus = InteractionMenus())
        menus->EnableInteractionMenus(&target);
}

void PlayerInteraction::CloseInteractionMenus() {
    interactionMenuHotspot_ = nullptr;
    if (IInteractionMenus* menus = InteractionMenus())
        menus->CloseInteractionMenus();
}

void PlayerInteraction::SetNextInteraction() {
    if (Hotspot* target = hotspot.Get())
        target->CycleUseInteraction(1);
}

void PlayerInteraction::SetPreviousInteraction() {
    if (Hotspot* target = hotspot.Get())
        target->CycleUseInteraction(-1);
}

// The result 0 is ambiguous: it stands for the first interaction and also for having no active
// hotspot.
int PlayerInteraction::GetInteractionIndex() const {
    const Hotspot* target = hotspot.Get();
    return target ? target->lastInteractionIndex : 0;
}

// An index outside the use buttons is ignored rather than clamped: with three buttons, 0 to 2 are
// stored and 3 or -1 change nothing.
void PlayerInteraction::SetInteractionIndex(int index) {
    Hotspot* target = hotspot.Get();
    if (target && index >= 0 && index < static_cast<int>(target->useButtons.size()))
        target->lastInteractionIndex = index;
}

void PlayerInteraction::ResetInteractionIndex() {
    if (Hotspot* target = hotspot.Get())
        target->ResetInteractionIndex();
}

// Paired with OnDisable, so the scene event reaches this component only while it is enabled.
void PlayerInteraction::OnEnable() {
    EventManager::OnInitialiseScene.Subscribe(this, &PlayerInteraction::OnInitialiseScene);
}

void PlayerInteraction::OnDisable() {
    EventManager::OnInitialiseScene.Unsubscribe(this, &PlayerInteraction::OnInitialiseScene);
}

// A new scene: nothing selected, nothing walked to.
void PlayerInteraction::OnInitialiseScene() {
    // The handles are cleared directly, not through DeselectHotspot, so no Deselect call reaches a
    // hotspot of the scene being left.
    hotspot = nullptr;
    lastHotspot = nullptr;
    hotspotMovingTo = nullptr;
    hotspotUnderPointer_ = nullptr;
    interactionMenuHotspot_ = nullptr;
    // Replacing the whole record drops the raw button pointer together with the hotspot handle
    // that vouches for it.
    pending_ = PendingRun();
    inPreInteractionCutscene = false;
}

// A mask of 0 means there is no layer to test, and FindHotspotAt then gives up before any physics
// query.
std::uint32_t PlayerInteraction::HotspotLayerMask() const {
    const SettingsManager* settings = KickStarter::settingsManager();
    const Engine::ContentStore* store = ResourceStore();
    if (!settings || !store)
        return 0;
    return Engine::LayerMask::Of(store->GetProject().LayerIndex(settings->hotspotLayer));
}

// The null test comes first, so callers may pass the result of a failed lookup straight in. Every
// detection method filters its candidate through here.
bool PlayerInteraction::IsHotspotValid(Hotspot* candidate) const {
    if (!candidate || !candidate->IsActiveAndEnabled() || !candidate->IsOn() ||
        !candidate->PlayerIsWithinBoundary())
        return false;
    const SettingsManager* settings = KickStarter::settingsManager();
    // With this setting on, a hotspot that has no interaction for the selected item is treated as
    // if it were not there, so it can be neither highlighted by hovering nor tapped.
    if (settings && settings->autoDisableUnhandledHotspots) {
        const auto* inventory = KickStarter::runtimeInventory<RuntimeInventory>();
        if (inventory && inventory->SelectedItem() &&
            !candidate->HasInventoryInteraction(inventory->SelectedItem().get()))
            return false;
    }
    return true;
}

Hotspot* PlayerInteraction::FindHotspotAt(Engine::Vector2 screenPoint) const {
    const int width = Engine::Screen::Width();
    const int height = Engine::Screen::Height();
    // An unsized screen or a NaN coordinate would give a meaningless world point. NaN also fails
    // every comparison in the range test below, so it has to be caught here.
    if (width <= 0 || height <= 0 || !std::isfinite(screenPoint.x) || !std::isfinite(screenPoint.y))
        return nullptr;
    // The far edges count as on screen: at a width of 1920, x 1920 is accepted and 1921 is not.
    if (screenPoint.x < 0 || screenPoint.y < 0 || screenPoint.x > static_cast<float>(width) ||
        screenPoint.y > static_cast<float>(height))
        return nullptr;
    const Engine::Camera* camera = Engine::Camera::Main();
    const std::uint32_t mask = HotspotLayerMask();
    if (!camera || mask == 0)
        return nullptr;
    // A perspective camera is tested at the depth of the scene plane (z = 0).
    const float depth =
        camera->orthographic ? 0.0f : -camera->GetSceneObject().GetTransform().GetPosition().z;
    // For a perspective camera at z -10 the depth is 10, which lands the point on the scene plane.
    // An orthographic camera uses 0.
    const Engine::Vector3 world =
        camera->ScreenToWorldPoint(Engine::Vector3(screenPoint.x, screenPoint.y, depth));
    // One collider is returned, and it decides the outcome: if it carries no valid hotspot,
    // nothing else at that point is tried.
    Engine::Collider2D* hit =
        Engine::Physics2D::Current().OverlapPoint(Engine::Vector2(world.x, world.y), mask);
    if (!hit)
        return nullptr;
    auto* found = hit->GetSceneObject().GetComponent<Hotspot>();
    return IsHotspotValid(found) ? found : nullptr;
}

// Chooses the source by the detection setting: the hotspot set by script, the one the player's
// detector has selected, or the one under the pointer. The pointer conditions apply only to the
// last, so the first two still give a result with the pointer off screen or over a menu.
Hotspot* PlayerInteraction::CheckForHotspots() const {
    const SettingsManager* settings = KickStarter::settingsManager();
    const auto* input = KickStarter::playerInput<PlayerInput>();
    if (!settings || !input)
        return nullptr;
    if (settings->hotspotDetection == HotspotDetection::CustomScript)
        return IsHotspotValid(manualHotspot.Get()) ? manualHotspot.Get() : nullptr;
    // Needs both a player and a detector on it. Without them the warning is logged on each call
    // and nothing is found.
    if (settings->hotspotDetection == HotspotDetection::PlayerVicinity) {
        const auto* player = KickStarter::player<IPlayer>();
        DetectHotspots* detector = player ? player->GetHotspotDetector() : nullptr;
        if (!detector) {
            TavoDebug::LogWarning(
                "Both a Player and a Hotspot Detector on that Player are required for Hotspots to be "
                "detected by 'Player Vicinity'");
            return nullptr;
        }
        Hotspot* selected = detector->GetSelected();
        return IsHotspotValid(selected) ? selected : nullptr;
    }
    // While a drag is turning or moving the camera, the pointer passes over hotspots without
    // picking them.
    if (!input->IsMouseOnScreen() || !input->IsCursorReadable() ||
        input->GetDragState() == DragState::_Camera)
        return nullptr;
    if (Engine::EventSystem::AnyPointerOverUI())
        return nullptr;
    return FindHotspotAt(input->GetMousePosition());
}

// For custom detection the target is stored before the early return, because CheckForHotspots
// reads manualHotspot on the next update. Without that, the next update would find a different
// hotspot and undo the selection.
void PlayerInteraction::SetActiveHotspot(Hotspot* target) {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (settings && settings->hotspotDetection == HotspotDetection::CustomScript)
        manualHotspot = target;
    // Selecting the active hotspot again must not send it another Deselect and Select.
    if (target == hotspot.Get())
        return;
    if (Hotspot* previous = hotspot.Get())
        previous->Deselect();
    hotspot = target;
    if (target) {
        // Updated only for a real target, so after a deselection GetLastOrActiveHotspot can still
        // name the previous hotspot.
        lastHotspot = target;
        target->Select();
    }
}

void PlayerInteraction::DeselectHotspot(bool isInstant) {
    Hotspot* previous = hotspot.Get();
    // The handle is cleared before the hotspot is told, so whatever Deselect sets off already sees
    // no active hotspot.
    hotspot = nullptr;
    if (!previous)
        return;
    if (isInstant)
        previous->DeselectInstant();
    else
        previous->Deselect();
}

void PlayerInteraction::UpdateInteraction() {
    // Cleared before UpdateApproach, so a block set during this update lasts until the next one
    // starts.
    preventInteractionsThisFrame = false;
    UpdateApproach();
    // Runs ahead of the gameplay check because leaving gameplay counts as releasing the hint, and
    // the highlights have to go out then.
    UpdateRevealHotspots();
    const StateHandler* stateHandler = KickStarter::stateHandler();
    if (!stateHandler || !stateHandler->IsInGameplay()) {
        // Keeps IsMouseOverHotspot from reporting an old result outside gameplay. The active
        // hotspot itself stays selected.
        hotspotUnderPointer_ = nullptr;
        return;
    }
    // An arrow prompt on show that disables hotspots leaves none to find or tap.
    const auto* input = KickStarter::playerInput<PlayerInput>();
    const IArrowPrompt* arrows = input ? input->ActiveArrowPrompt() : nullptr;
    if (arrows && arrows->DisablesHotspots()) {
        hotspotUnderPointer_ = nullptr;
        // The test avoids a needless call, since this branch is taken on every update while the
        // prompt is on show.
        if (hotspot)
            DeselectHotspot(false);
        return;
    }
    Hotspot* underPointer = CheckForHotspots();
    // Stored before any tap is handled, so IsMouseOverHotspot already answers for this frame when
    // an interaction starts.
    hotspotUnderPointer_ = underPointer;
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings)
        return;
    HandleContextTaps(underPointer);
}

// Has two selection schemes. With double-tap touch, the first tap selects and a further tap on the
// same hotspot runs it; otherwise the selection follows the pointer and a tap runs at once.
// ClickButton is reached directly only for the named input, and through HandleTapOnActive for
// taps.
void PlayerInteraction::HandleContextTaps(Hotspot* underPointer) {
    const SettingsManager* settings = KickStarter::settingsManager();
    auto* input = KickStarter::playerInput<PlayerInput>();
    if (!settings || !input)
        return;
    const MouseState click = input->GetMouseState();
    const bool tapped = IsClick(click);

    // The "DefaultInteraction" input runs the first use interaction of the active hotspot.
    if (settings->interactionMethod == Tavo_InteractionMethod::ChooseInteractionThenHotspot &&
        settings->allowDefaultinteractions && hotspot && hotspot->provideUseInteraction &&
        input->InputGetButtonDown("DefaultInteraction")) {
        // Both ids are -1, as neither a cursor icon nor an item has been chosen.
        ClickButton(InteractionType::Use, -1, -1, hotspot.Get());
        return;
    }

    const auto* inventory = KickStarter::runtimeInventory<RuntimeInventory>();
    // A dragged item leaves the double-tap scheme, so the hotspot beneath it becomes active by
    // hovering and can receive the item.
    const bool draggingItem = inventory && inventory->SelectedItem() && settings->inventoryDragDrop;
    if (settings->IsTouch() && settings->doubleTapHotspots && !draggingItem) {
        if (!tapped) {
            // Holding a finger down to steer the player drops the selection, so the next tap on
            // that hotspot selects it again instead of running it.
            if (click == MouseState::HeldDown && input->GetDragState() == DragState::Player)
                DeselectHotspot(false);
            return;
        }
        if (!underPointer) {
            DeselectHotspot(false);
            return;
        }
        // Selecting ends the handling of this tap; running in the same frame would defeat the
        // two-step scheme.
        if (underPointer != hotspot.Get()) {
            SetActiveHotspot(underPointer);
            return;
        }
        HandleTapOnActive(click);
        return;
    }

    // Hover selection: on touch the pointer counts while a finger is down or tapping.
    if (underPointer != hotspot.Get()) {
        // Read before the selection changes, as the handle no longer points to the old hotspot
        // afterwards.
        Hotspot* previous = hotspot.Get();
        if (underPointer)
            SetActiveHotspot(underPointer);
        else
            DeselectHotspot(false);
        // While revealing, a hotspot the pointer leaves keeps its highlight.
        Highlight* kept = previous && revealing_ ? previous->highlight.Get() : nullptr;
        if (kept)
            kept->HighlightOn();
        // Reached only when the hotspot under the pointer changes, so resting on one hotspot does
        // not reopen its menus every frame.
        if (settings->interactionMethod == Tavo_InteractionMethod::ChooseHotspotThenInteraction &&
            settings->MouseOverForInteractionMenu())
            HoverInteractionMenus(underPointer);
    }
    // Tested after the selection has followed the pointer, so a single touch can both select a
    // hotspot and run it in one frame.
    if (tapped && hotspot)
        HandleTapOnActive(click);
}

// Assumes the hotspot has already been selected. The first three methods finish inside the switch;
// only ContextSensitive goes on to the code below it.
void PlayerInteraction::HandleTapOnActive(MouseState click) {
    const SettingsManager* settings = KickStarter::settingsManager();
    auto* input = KickStarter::playerInput<PlayerInput>();
    Hotspot* target = hotspot.Get();
    if (!settings || !input || !target)
        return;
    auto* inventory = KickStarter::runtimeInventory<RuntimeInventory>();
    // Without a cursor component the id is -1, the same value used elsewhere for no chosen icon.
    const int cursorID = [] {
        const auto* cursor = KickStarter::playerCursor<PlayerCursor>();
        return cursor ? cursor->GetSelectedCursorID() : -1;
    }();

    switch (settings->interactionMethod) {
        case Tavo_InteractionMethod::ChooseHotspotThenInteraction:
            ChooseHotspotThenInteractionTap(*target, click);
            return;
        case Tavo_InteractionMethod::ChooseInteractionThenHotspot:
            // A selected item takes precedence over the cursor icon.
            if (inventory && inventory->SelectedItem())
                ClickButton(InteractionType::Inventory, -1, inventory->SelectedItem()->id, target);
            else
                ClickButton(InteractionType::Use, cursorID, -1, target);
            return;
        case Tavo_InteractionMethod::CustomScript:
            return;
        case Tavo_InteractionMethod::ContextSensitive:
            break;
    }

    if (inventory && inventory->SelectedItem()) {
        ClickButton(InteractionType::Inventory, -1, inventory->SelectedItem()->id, target);
        // The item's id has been handed over by value, so clearing the selection comes after the
        // call; doing it first would leave no item to read the id from.
        if (settings->inventoryDisableLeft)
            inventory->SetNull();
        return;
    }
    // On touch a right click is not treated as examine and goes on to the ordinary choice. With a
    // mouse it ends here even if there is nothing to examine, so it never falls back to use.
    if (click == MouseState::RightClick && !settings->IsTouch()) {
        if (target->HasContextLook())
            ClickButton(InteractionType::Examine, -1, -1, target);
        return;
    }
    // A hotspot without an enabled use interaction is examined instead, when it can be.
    if (target->HasContextUse())
        ClickButton(InteractionType::Use, -1, -1, target);
    else if (target->HasContextLook())
        ClickButton(InteractionType::Examine, -1, -1, target);
}

// Tries the direct outcomes first: a selected item, then a hotspot with a single interaction. Only
// when neither applies does the cycling or menu setting decide.
void PlayerInteraction::ChooseHotspotThenInteractionTap(Hotspot& target, MouseState click) {
    const SettingsManager* settings = KickStarter::settingsManager();
    auto* inventory = KickStarter::runtimeInventory<RuntimeInventory>();
    if (!settings)
        return;
    // A carried item chosen beforehand is used on the hotspot: the menus offer use interactions.
    if (inventory && inventory->SelectedItem()) {
        ClickButton(InteractionType::Inventory, -1, inventory->SelectedItem()->id, &target);
        return;
    }
    if (target.IsSingleInteraction()) {
        ClickButton(InteractionType::Use, -1, -1, &target);
        return;
    }
    switch (settings->SelectInteractionMethod()) {
        case SelectInteractions::CyclingCursorAndClickingHotspot:
            // A right click steps to the next interaction; a tap runs the current one.
            if (click == MouseState::RightClick)
                target.CycleUseInteraction(1);
            else
                ClickButton(InteractionType::Use, target.GetCurrentUseIcon(), -1, &target);
            return;
        case SelectInteractions::CyclingMenuAndClickingHotspot:
            // With its menu open, a tap on the hotspot runs the interaction the menu shows.
            if (IsInteractionMenuOn() && interactionMenuHotspot_.Get() == &target) {
                // The icon comes from the hotspot's own cycling position, the one
                // SetNextInteraction and SetPreviousInteraction move.
                ClickButton(InteractionType::Use, target.GetCurrentUseIcon(), -1, &target);
                return;
            }
            break;
        case SelectInteractions::ClickingMenu:
            break;
    }
    // Reached with ClickingMenu, and with CyclingMenuAndClickingHotspot when no menu is open or it
    // belongs to another hotspot.
    OpenInteractionMenus(target);
}

// Interaction menus shown while the pointer is over a hotspot: they open on entering one and, when
// leaving the hotspot cancels them, close once the pointer is over neither a hotspot nor a menu.
void PlayerInteraction::HoverInteractionMenus(Hotspot* underPointer) {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings)
        return;
    if (underPointer) {
        // A hotspot with one interaction needs no choice, so hovering opens nothing and a tap runs
        // it directly.
        if (!underPointer->IsSingleInteraction())
            OpenInteractionMenus(*underPointer);
        return;
    }
    const IInteractionMenus* menus = InteractionMenus();
    // While the pointer is on the menu it stays open, otherwise its icons could not be reached
    // from the hotspot.
    if (settings->cancelInteractions == CancelInteractions::CursorLeavesMenuOrHotspot && menus &&
        menus->IsInteractionMenuOn() && !menus->IsMouseOverMenu())
        CloseInteractionMenus();
}

// Builds the words that go before the hotspot's name. A selected item comes first; without one,
// the label of an icon is used if the cursor settings ask for a prefix. In all other cases the
// result is empty.
std::string PlayerInteraction::GetLabelPrefix(const Hotspot* target, int languageNumber) const {
    const auto* inventory = KickStarter::runtimeInventory<RuntimeInventory>();
    const auto* cursors = KickStarter::cursorManager<ICursorManager>();
    if (inventory && inventory->SelectedItem()) {
        std::string prefix = cursors ? cursors->GetHotspotPrefix(1, languageNumber) : std::string();
        // The space is added only after a non-empty first word: "Use" and "Key" give "Use Key",
        // while an empty word gives just "Key".
        prefix += (prefix.empty() ? "" : " ") + inventory->SelectedItem()->GetLabel(languageNumber);
        // The joining word is added only when there is a hotspot to join to: "Use Key" becomes
        // "Use Key on".
        if (target && cursors) {
            const std::string after = cursors->GetHotspotPrefix(2, languageNumber);
            if (!after.empty())
                prefix += " " + after;
        }
        return prefix;
    }
    if (target && cursors && cursors->AddHotspotPrefix()) {
        const auto* cursor = KickStarter::playerCursor<PlayerCursor>();
        // An icon chosen on the cursor wins; a negative id means none is chosen, and the hotspot's
        // first use icon stands in.
        const int icon = cursor && cursor->GetSelectedCursorID() >= 0 ? cursor->GetSelectedCursorID()
                                                                      : target->GetFirstUseIcon();
        return cursors->GetLabelFromID(icon, languageNumber);
    }
    return {};
}

void PlayerInteraction::UpdateInteractionLabel() {
    const StateHandler* stateHandler = KickStarter::stateHandler();
    const SettingsManager* settings = KickStarter::settingsManager();
    // Cleared ahead of the early returns, so a cutscene, a pause or missing settings leave an
    // empty label and not the previous one.
    interactionLabel.clear();
    if (!stateHandler || !settings)
        return;
    const GameState state = stateHandler->gameState();
    if (state == GameState::Cutscene || state == GameState::Paused)
        return;
    // Either of the two settings is enough to keep the label during a conversation.
    if (state == GameState::DialogOptions && !settings->allowInventoryInteractionsDuringConversations &&
        !settings->allowGameplayDuringConversations)
        return;
    const Hotspot* target = hotspot.Get();
    const int language = TextLanguageNow();
    const std::string prefix = GetLabelPrefix(target, language);
    if (target) {
        const std::string name = target->GetName(language);
        // With the prefix "Use Key on" and the name "Door" the label reads "Use Key on Door". With
        // no hotspot, a selected item still shows as "Use Key".
        interactionLabel = prefix.empty() ? name : prefix + " " + name;
    } else {
        interactionLabel = prefix;
    }
}

// The reveal hint: while its named input (or, on touch, two fingers) is held, every on hotspot's
// highlight is on.
void PlayerInteraction::UpdateRevealHotspots() {
    const SettingsManager* settings = KickStarter::settingsManager();
    StateHandler* stateHandler = KickStarter::stateHandler();
    auto* input = KickStarter::playerInput<PlayerInput>();
    if (!settings || !stateHandler || !input)
        return;
    bool held = false;
    // Outside gameplay held stays false, so a hint that was showing is switched off by the code
    // below even if the input is still down.
    if (stateHandler->IsInGameplay()) {
        if (!settings->revealHotspotsInput.empty())
            held = input->InputGetButton(settings->revealHotspotsInput);
        // Combined with the named input by "or", so either one keeps the hint up.
        if (settings->revealHotspotsWithTwoFingers && settings->IsTouch())
            held = held || Engine::Input::Current().State().TouchCount() >= 2;
    }
    // Highlights are touched only when the hint starts or ends, which leaves hover highlighting
    // alone on all other frames.
    if (held == revealing_)
        return;
    revealing_ = held;
    stateHandler->Hotspots().ForEach([this, held](IHotspot& registered) {
        Hotspot* each = registered.AsHotspot();
        Highlight* highlight = each ? each->highlight.Get() : nullptr;
        if (!highlight)
            return;
        // Turning on requires the hotspot to be on, but turning off does not, so one disabled
        // during the hint still goes dark. The active hotspot is skipped on release because its
        // highlight belongs to the selection.
        if (held && each->IsOn())
            highlight->HighlightOn();
        else if (!held && each != hotspot.Get())
            highlight->HighlightOff();
    });
}

}  // namespace Tavo
