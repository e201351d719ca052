#pragma once
// PlayerInteraction: hotspot selection and the interactions run on hotspots and items; a scene
// service on the game-engine object, updated by the StateHandler.
//
// Each frame of gameplay it finds the hotspot under the pointer: a point test at the pointer's
// world position (through the main camera) against the settings' hotspot layer; the first collider
// hit must carry an on Hotspot whose boundary admits the player (and, with
// autoDisableUnhandledHotspots and an item selected, that has an interaction for the item).
// Nothing is found while the pointer is off screen, over a menu or user-interface graphic, or the
// screen has no size.
//
// Taps, by the settings' interactionMethod:
// - ChooseHotspotThenInteraction: a tap on a hotspot with a single interaction (oneClick) runs it;
//   any other tap opens the OnInteraction menus for it (through IInteractionMenus), whose icons run
//   the interactions. With selectInteractions CyclingMenuAndClickingHotspot a tap on the hotspot
//   whose menu is open runs the interaction the menu shows; with CyclingCursorAndClickingHotspot no
//   menu opens: a tap runs the hotspot's current interaction and a right click steps to the next.
//   With seeInteractions CursorOverHotspot (not touch) the menus open on hovering the hotspot.
//   A selected item is used on the hotspot.
// - ChooseInteractionThenHotspot: a tap uses the hotspot with the cursor icon chosen beforehand.
// - CustomScript: taps run nothing; the game calls the public operations.
//
// Context-sensitive taps:
// - Touch with doubleTapHotspots: a tap on a hotspot that is not active selects it and runs
//   nothing; a tap on the active hotspot runs it; a tap on empty ground deselects.
// - Otherwise the hotspot under the pointer is the active one each frame (on touch: while a finger
//   is down), and a tap on it runs it.
// - A tap with an item selected uses the item on the hotspot; without one it runs the first
//   enabled use interaction, or, when there is none, the examine interaction. A right click (mouse)
//   examines.
//
// Starting an interaction (ClickButton) raises OnInteractHotspot, then approaches the hotspot: a
// scene whose player implements IHotspotApproach walks there first; otherwise the player is taken
// to be there. On arrival OnHotspotReach is raised, the hotspot is deselected and the list runs.
// After a launch no further interaction starts in the same frame.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "tavo/hotspots/Hotspot.h"
#include "tavo/hotspots/HotspotEnums.h"
#include "tavo/hotspots/HotspotInteractionRunner.h"
#include "tavo/kernel/EventTypes.h"
#include "tavo/kernel/services/InteractionServices.h"

namespace Tavo {

class ActionListAsset;
class Button;
class Hotspot;
class IHotspotApproach;
class IInteractionMenus;

class PlayerInteraction final : public Engine::Component,
                                public IPlayerInteraction,
                                public IHotspotInteractionRunner {
public:
    bool inPreInteractionCutscene = false;
    std::string interactionLabel;
    Engine::Handle<Hotspot> hotspotMovingTo;
    Engine::Handle<Hotspot> hotspot;  // the active hotspot
    Engine::Handle<Hotspot> lastHotspot;
    Engine::Handle<Hotspot> manualHotspot;  // set by SetActiveHotspot for CustomScript detection
    std::string movingToHotspotLabel;
    bool preventInteractionsThisFrame = false;
    int lastClickedCursorID = -1;

    // --- IPlayerInteraction ----------------------------------------------------------------------
    void UpdateInteractionLabel() override;
    void UpdateInteraction() override;
    void UpdateInventory() override {}
    bool IsInPreInteractionCutscene() const override { return inPreInteractionCutscene; }
    bool HasActiveHotspot() const override { return hotspot.Get() != nullptr; }
    void DeselectHotspotInstantly() override { DeselectHotspot(true); }

    // --- IHotspotInteractionRunner ---------------------------------------------------------------
    void UseHotspot(Hotspot* target, int selectedCursorID) override;
    void ExamineHotspot(Hotspot* target) override;
    void UseInventoryOnHotspot(Hotspot* target, int inventoryItemID, bool requireCarry) override;

    // Chooses the button and starts the approach (see the header comment); the clicked hotspot, if
    // given, becomes the active one. Without any hotspot: a warning, nothing else.
    void ClickButton(InteractionType type, int selectedCursorID, int selectedItemID, Hotspot* clickedHotspot);
    // Selects `target` (deselecting the previous one); nullptr deselects.
    void SetActiveHotspot(Hotspot* target);
    Hotspot* GetActiveHotspot() const { return hotspot.Get(); }
    Hotspot* GetLastOrActiveHotspot() const { return hotspot ? hotspot.Get() : lastHotspot.Get(); }
    Hotspot* GetHotspotMovingTo() const { return hotspotMovingTo.Get(); }
    const std::string& InteractionLabel() const { return interactionLabel; }
    const std::string& MovingToHotspotLabel() const { return movingToHotspotLabel; }
    void DeselectHotspot(bool isInstant);
    // Ends the approach: OnHotspotStopMovingTo(hotspot moving to), the player's path ends.
    void StopMovingToHotspot();
    void StopInteraction() { StopMovingToHotspot(); }
    // The selected item's use words, or the first use icon's label with addHotspotPrefix.
    std::string GetLabelPrefix(const Hotspot* target, int languageNumber) const;
    // The pointer is over an on hotspot this frame.
    bool IsMouseOverHotspot() const { return hotspotUnderPointer_.Get() != nullptr; }
    // Interaction cycling on the active hotspot (its lastInteractionIndex): the next or previous
    // enabled use interaction, wrapping; the index; the first enabled one. Nothing without one.
    void SetNextInteraction();
    void SetPreviousInteraction();
    int GetInteractionIndex() const;
    void SetInteractionIndex(int index);
    void ResetInteractionIndex();
    // The menu system's OnInteraction menus are on (false without a menu system).
    static bool IsInteractionMenuOn();
    // Opens the interaction menus for the hotspot / closes them (nothing without a menu system).
    void OpenInteractionMenus(Hotspot& target);
    void CloseInteractionMenus();
    // The hotspot layer's mask (0 when the project lacks the layer).
    std::uint32_t HotspotLayerMask() const;
    // The hotspot under a screen point (pixels, origin bottom-left), as the per-frame test finds
    // it; nullptr when none.
    Hotspot* FindHotspotAt(Engine::Vector2 screenPoint) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    struct PendingRun {
        Engine::Handle<Hotspot> target;
        Button* button = nullptr;  // valid while the hotspot lives; checked by handle
        int itemID = -1;
        bool active = false;
    };

    void OnInitialiseScene();
    Hotspot* CheckForHotspots() const;
    bool IsHotspotValid(Hotspot* candidate) const;
    void HandleContextTaps(Hotspot* underPointer);
    void HandleTapOnActive(MouseState click);
    void ChooseHotspotThenInteractionTap(Hotspot& target, MouseState click);
    void HoverInteractionMenus(Hotspot* underPointer);
    static IInteractionMenus* InteractionMenus();
    void StartApproach(Hotspot& target, Button* button, int itemID);
    void UpdateApproach();
    void Arrive();
    void RunInteraction(Hotspot& target, Button* button, int itemID);
    void RunButtonList(Hotspot& target, Button& button, int itemID);
    void RunUnhandledInventory(Hotspot& target);
    void RunUnhandledHotspotList(ActionListAsset* asset, Hotspot& target, bool passHotspot);
    void UpdateRevealHotspots();
    IHotspotApproach* FindApproach() const;

    Engine::Handle<Hotspot> hotspotUnderPointer_;
    Engine::Handle<Hotspot> interactionMenuHotspot_;  // the hotspot the interaction menus were opened for
    PendingRun pending_;
    bool revealing_ = false;
};

}  // namespace Tavo
