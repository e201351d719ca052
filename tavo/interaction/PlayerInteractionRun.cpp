// PlayerInteraction: choosing the button of a tap, approaching the hotspot and running the list.

#include "engine/core/SceneObject.h"
#include "tavo/actions/ActionList.h"
#include "tavo/actions/ActionListAsset.h"
#include "tavo/actions/ActionParameter.h"
#include "tavo/actions/RunActionListAsset.h"
#include "tavo/actions/RuntimeActionList.h"
#include "tavo/hotspots/Hotspot.h"
#include "tavo/hotspots/HotspotApproach.h"
#include "tavo/interaction/CursorManager.h"
#include "tavo/interaction/PlayerInput.h"
#include "tavo/interaction/PlayerInteraction.h"
#include "tavo/inventory/InvItem.h"
#include "tavo/inventory/InventoryManager.h"
#include "tavo/inventory/RuntimeInventory.h"
#include "tavo/kernel/ConstantID.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/kernel/services/CharacterServices.h"
#include "tavo/kernel/services/LanguageServices.h"

namespace Tavo {

namespace {

// The hotspot's object goes into a scene-object parameter; a list asset needs its constant ID.
void AssignHotspotParameter(ActionParameter& parameter, Hotspot& target, bool needsConstantID) {
    // A parameter of another type is left as it was, without a warning.
    if (parameter.parameterType != ParameterType::SceneObject)
        return;
    Engine::SceneObject& object = target.GetSceneObject();
    const auto* constantID = object.GetComponent<ConstantID>();
    // An ID of 0 counts as having none, so such an object takes the path below, like one without
    // the component.
    if (constantID && constantID->constantID != 0) {
        parameter.SetValue(&object, constantID->constantID);
        return;
    }
    // The warning does not stop the assignment: the object reference is still stored below, just
    // without an ID beside it.
    if (needsConstantID) {
        TavoDebug::LogWarning("Cannot set the value of parameter " + std::to_string(parameter.ID) + " ('" +
                                  parameter.label + "') as " + object.GetName() +
                                  " has no Constant ID component.",
                              &object);
    }
    parameter.SetValue(&object);
}

void AssignItemParameter(ActionParameter* parameter, int itemID) {
    // Callers hand over the result of GetParameter unchecked, so null is accepted here. A negative
    // itemID means the click carried no item, and the parameter then keeps its old value.
    if (parameter && parameter->parameterType == ParameterType::InventoryItem && itemID >= 0)
        parameter->SetValue(itemID);
}

}  // namespace

// The -1 in the item position says that no item is involved. A selectedCursorID of -1 asks for the
// hotspot's first use button instead of one with a given icon.
void PlayerInteraction::UseHotspot(Hotspot* target, int selectedCursorID) {
    ClickButton(InteractionType::Use, selectedCursorID, -1, target);
}

void PlayerInteraction::ExamineHotspot(Hotspot* target) {
    ClickButton(InteractionType::Examine, -1, -1, target);
}

// The carry check needs both requireCarry and the CustomScript interaction method; under other
// methods the item goes through unchecked. A missing runtime inventory counts as not carrying the
// item.
void PlayerInteraction::UseInventoryOnHotspot(Hotspot* target, int inventoryItemID, bool requireCarry) {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (requireCarry && settings && settings->interactionMethod == Tavo_InteractionMethod::CustomScript) {
        const auto* inventory = KickStarter::runtimeInventory<RuntimeInventory>();
        if (!inventory || !inventory->IsCarryingItem(inventoryItemID)) {
            TavoDebug::LogWarning("Cannot use item with ID " + std::to_string(inventoryItemID) +
                                  " as the player is not carrying it.");
            return;
        }
    }
    ClickButton(InteractionType::Inventory, -1, inventoryItemID, target);
}

// Picks the button for a click and hands it to StartApproach, which may run it at once or leave it
// pending for UpdateApproach. A null button can still go on for an inventory click, where it means
// that no defined interaction matched.
void PlayerInteraction::ClickButton(InteractionType type, int selectedCursorID, int selectedItemID,
                                    Hotspot* clickedHotspot) {
    // Arrive sets this flag after running an interaction in gameplay, so a further click is
    // dropped until the flag is cleared.
    if (preventInteractionsThisFrame)
        return;
    inPreInteractionCutscene = false;
    // A new click replaces a run that is still waiting for its approach. hotspotMovingTo is
    // deliberately left alone here, because StartApproach compares it with the new target to
    // recognise a double click on the same hotspot.
    if (pending_.active) {
        if (IHotspotApproach* approach = FindApproach())
            approach->StopApproach();
        pending_ = PendingRun();
    }
    // RunInteraction reads this after the approach has ended, when the argument itself is long
    // gone. Examine and inventory clicks store -1.
    lastClickedCursorID = selectedCursorID;
    if (clickedHotspot) {
        if (clickedHotspot != hotspot.Get())
            SetActiveHotspot(clickedHotspot);
        lastHotspot = clickedHotspot;
    }
    // Without a clicked hotspot the active one is used, so a caller may pass null as long as
    // something is selected.
    Hotspot* target = clickedHotspot ? clickedHotspot : hotspot.Get();
    if (!target) {
        TavoDebug::LogWarning("Cannot process Hotspot interaction, because no Hotspot was set!");
        return;
    }
    if (auto* player = KickStarter::player<IPlayer>())
        player->EndPathAndHalt();
    if (auto* input = KickStarter::playerInput<PlayerInput>()) {
        input->ResetMouseClick();
        input->ResetClick();
    }
    // With cycled interactions, autoCycleWhenInteract starts the next cycle from the first one.
    if (const SettingsManager* settings = KickStarter::settingsManager();
        settings && settings->autoCycleWhenInteract &&
        settings->interactionMethod == Tavo_InteractionMethod::ChooseHotspotThenInteraction &&
        settings->SelectInteractionMethod() != SelectInteractions::ClickingMenu)
        target->ResetInteractionIndex();

    const auto* cursors = KickStarter::cursorManager<CursorManager>();
    Button* button = nullptr;
    switch (type) {
        case InteractionType::Use: {
            // With a cursor given, the first enabled button with that icon wins. For cursor 2 and
            // buttons with icons 1, 2 (disabled) and 2 (enabled), the third is taken.
            if (selectedCursorID == -1) {
                button = target->GetFirstUseButton();
            } else {
                for (Button& candidate : target->useButtons) {
                    if (candidate.iconID == selectedCursorID && !candidate.isDisabled) {
                        button = &candidate;
                        break;
                    }
                }
            }
            const bool unhandledAllowed = cursors && cursors->AllowUnhandledIcons();
            // The hotspot's own unhandled button is the second choice, and it goes through the
            // normal approach. It needs the cursor manager's permission as well as the hotspot's.
            if (!button && target->provideUnhandledUseInteraction && !target->unhandledUseButton.isDisabled &&
                unhandledAllowed) {
                button = &target->unhandledUseButton;
            }
            // With no button left, the cursor's general unhandled list runs right here: there is
            // no approach and no OnInteractHotspot event. The selected item is cleared even if no
            // list was found.
            if (!button) {
                if (unhandledAllowed && selectedCursorID >= 0) {
                    if (ActionListAsset* unhandled = cursors->GetUnhandledInteraction(selectedCursorID))
                        RunUnhandledHotspotList(unhandled, *target, cursors->passUnhandledHotspotAsParameter);
                }
                if (auto* inventory = KickStarter::runtimeInventory<RuntimeInventory>())
                    inventory->SetNull();
                return;
            }
            break;
        }
        case InteractionType::Examine:
            button = &target->lookButton;
            break;
        case InteractionType::Inventory: {
            // The button stays null, and with a negative ID RunInteraction later runs no list for
            // it.
            if (selectedItemID < 0)
                break;
            const auto* inventory = KickStarter::runtimeInventory<RuntimeInventory>();
            const SettingsManager* settings = KickStarter::settingsManager();
            // The give or use mode of a button matters only if the settings allow giving. If they
            // do, an item with both a Use and a Give button gets the one matching the current
            // mode; otherwise the first enabled button with its ID is taken.
            const bool givingAllowed = settings && settings->CanGiveItems();
            const SelectItemMode mode =
                inventory && inventory->IsGivingItem() ? SelectItemMode::Give : SelectItemMode::Use;
            if (target->provideInvInteraction) {
                for (Button& candidate : target->invButtons) {
                    if (candidate.invID == selectedItemID && !candidate.isDisabled &&
                        (!givingAllowed || candidate.selectItemMode == mode)) {
                        button = &candidate;
                        break;
                    }
                }
            }
            // If this also finds nothing, the null button travels on and RunInteraction turns to
            // the inventory's general unhandled lists.
            if (!button && target->provideUnhandledInvInteraction && !target->unhandledInvButton.isDisabled)
                button = &target->unhandledInvButton;
            break;
        }
    }
    // The look button was taken above without a check, so a disabled one ends the click here,
    // before any event or movement.
    if (button && button->isDisabled) {
        if (type != InteractionType::Inventory)
            return;
        button = nullptr;
    }

    // Listeners must expect a null button: an inventory click without a matching button is
    // announced too.
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnInteractHotspot(target, button);
    StartApproach(*target, button, selectedItemID);
}

IHotspotApproach* PlayerInteraction::FindApproach() const {
    return KickStarter::player<IHotspotApproach>();
}

void PlayerInteraction::StartApproach(Hotspot& target, Button* button, int itemID) {
    // The run is recorded before any movement starts, because Arrive takes its target, button and
    // item from pending_, even when it is called at the end of this same method.
    pending_.target = &target;
    pending_.button = button;
    pending_.itemID = itemID;
    pending_.active = true;

    IHotspotApproach* approach = FindApproach();
    // Walking is a narrower case than moving: other player actions apart from DoNothing still go
    // through the approach, but do not set hotspotMovingTo.
    const bool walks = button && (button->playerAction == PlayerAction::WalkTo ||
                                  button->playerAction == PlayerAction::WalkToMarker);
    const bool moves = button && button->playerAction != PlayerAction::DoNothing;
    if (approach && moves) {
        bool run = false;
        bool snap = false;
        const auto* input = KickStarter::playerInput<PlayerInput>();
        // hotspotMovingTo still holds the target of the previous click at this point, so this is
        // true only for a double click on the hotspot the player was already walking to. It has to
        // be tested before the assignment below.
        if (hotspotMovingTo.Get() == &target && input && input->LastClickWasDouble()) {
            if (EventManager* events = KickStarter::eventManager())
                events->Call_OnDoubleClickHotspot(&target);
            snap = target.doubleClickingHotspot == DoubleClickingHotspot::TriggersInteractionInstantly;
            run = target.doubleClickingHotspot == DoubleClickingHotspot::MakesPlayerRun;
        }
        // The blocking flag, the target and the label are set before BeginApproach, so they
        // already hold if the approach reads them or ends at once.
        if (walks) {
            inPreInteractionCutscene = button->isBlocking;
            hotspotMovingTo = &target;
            movingToHotspotLabel = button->GetFullLabel(target, TextLanguageNow());
        } else {
            hotspotMovingTo = nullptr;
        }
        if (button->isBlocking)
            target.Deselect();
        approach->BeginApproach(target, *button, run, snap);
        // An approach may be over as soon as it has begun, for instance with nothing left to walk.
        // Then the interaction runs in this call; otherwise UpdateApproach finishes it later.
        if (approach->IsApproaching())
            return;
    } else {
        // No player to move: the interaction runs at once.
        hotspotMovingTo = nullptr;
    }
    Arrive();
}

// Finishes a run that StartApproach left pending. It waits while the approach is in progress and
// calls Arrive once it is not, so it has to be called repeatedly.
void PlayerInteraction::UpdateApproach() {
    if (!pending_.active)
        return;
    // The target is gone. The pending button is a plain pointer to a member of that hotspot, so
    // the run is dropped without touching it.
    if (!pending_.target) {
        pending_ = PendingRun();
        hotspotMovingTo = nullptr;
        inPreInteractionCutscene = false;
        return;
    }
    IHotspotApproach* approach = FindApproach();
    // If there is no approach any more, the run counts as arrived and is not left waiting forever.
    if (approach && approach->IsApproaching())
        return;
    Arrive();
}

void PlayerInteraction::Arrive() {
    Hotspot* target = pending_.target.Get();
    Button* button = pending_.button;
    const int itemID = pending_.itemID;
    // The run is copied out and cleared before anything is called. An event handler or the list
    // itself may start another interaction, and clearing afterwards would wipe that new run.
    pending_ = PendingRun();
    hotspotMovingTo = nullptr;
    inPreInteractionCutscene = false;
    if (!target)
        return;
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnHotspotReach(target, button);
    if (auto* player = KickStarter::player<IPlayer>())
        player->EndPathAndHalt();
    // The active hotspot goes through DeselectHotspot so that this object's own selection is
    // handled too; another hotspot is deselected directly.
    if (hotspot.Get() == target)
        DeselectHotspot(false);
    else
        target->Deselect();
    if (IsInteractionMenuOn())
        CloseInteractionMenus();
    RunInteraction(*target, button, itemID);
    // The state is read after the list has started. If the list took the game out of gameplay, the
    // flag is not set.
    const StateHandler* stateHandler = KickStarter::stateHandler();
    if (stateHandler && stateHandler->IsInGameplay())
        preventInteractionsThisFrame = true;
}

// Abandons the walk without running its interaction. PlayerMovement calls this when the player is
// sent elsewhere.
void PlayerInteraction::StopMovingToHotspot() {
    if (auto* player = KickStarter::player<IPlayer>())
        player->EndPathAndHalt();
    if (IHotspotApproach* approach = FindApproach())
        approach->StopApproach();
    // The event passes hotspotMovingTo, so it has to come before the field is cleared below.
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnHotspotStopMovingTo(hotspotMovingTo.Get());
    inPreInteractionCutscene = false;
    pending_ = PendingRun();
    hotspotMovingTo = nullptr;
}

void PlayerInteraction::RunInteraction(Hotspot& target, Button* button, int itemID) {
    auto* inventory = KickStarter::runtimeInventory<RuntimeInventory>();
    const SettingsManager* settings = KickStarter::settingsManager();
    // A null button with an item means an unhandled item. Without an item there is nothing to run,
    // and a dragged item is merely let go.
    if (!button) {
        if (itemID < 0) {
            if (inventory && settings && settings->inventoryDragDrop)
                inventory->SetNull();
            return;
        }
        RunUnhandledInventory(target);
        return;
    }
    // The selection can be cleared before the list runs because the list receives itemID, not the
    // selected item.
    if (itemID >= 0 && inventory && settings && settings->inventoryDisableDefined)
        inventory->SetNull();
    RunButtonList(target, *button, itemID);
    // After the hotspot's own unhandled button has run, the general list for the clicked cursor is
    // started as well, in that order.
    if (target.GetButtonInteractionType(*button) == HotspotInteractionType::UnhandledUse) {
        const auto* cursors = KickStarter::cursorManager<CursorManager>();
        if (cursors && cursors->AllowUnhandledIcons()) {
            if (ActionListAsset* unhandled = cursors->GetUnhandledInteraction(lastClickedCursorID))
                RunUnhandledHotspotList(unhandled, target, cursors->passUnhandledHotspotAsParameter);
        }
    }
}

// Runs the button from whichever source the hotspot uses. Parameters are filled in before the list
// starts, a negative parameter ID means that the value is not passed, and a missing list or script
// target gives a warning and ends the run.
void PlayerInteraction::RunButtonList(Hotspot& target, Button& button, int itemID) {
    switch (target.interactionSource) {
        case InteractionSource::AssetFile: {
            ActionListAsset* asset = button.assetFile.Get();
            if (!asset) {
                TavoDebug::LogWarning(
                    "Hotspot '" + target.GetName(0) + "' has an interaction without a list asset.",
                    &target.GetSceneObject());
                return;
            }
            if (button.invParameterID >= 0)
                AssignItemParameter(asset->GetParameter(button.invParameterID), itemID);
            if (button.parameterID >= 0) {
                if (ActionParameter* parameter = asset->GetParameter(button.parameterID))
                    AssignHotspotParameter(*parameter, target, true);
            }
            RunActionListAsset(asset, 0, true);
            return;
        }
        case InteractionSource::InScene: {
            Interaction* list = button.interaction.Get();
            if (!list) {
                TavoDebug::LogWarning(
                    "Hotspot '" + target.GetName(0) + "' has an interaction without a list.",
                    &target.GetSceneObject());
                return;
            }
            if (button.invParameterID >= 0)
                AssignItemParameter(list->GetParameter(button.invParameterID), itemID);
            if (button.parameterID >= 0) {
                if (ActionParameter* parameter = list->GetParameter(button.parameterID))
                    AssignHotspotParameter(*parameter, target, false);
            }
            list->Interact();
            return;
        }
        case InteractionSource::CustomScript: {
            Engine::SceneObject* object = button.customScriptObject.Get();
            if (!object || button.customScriptFunction.empty()) {
                TavoDebug::LogWarning("Hotspot '" + target.GetName(0) +
                                          "' has a script interaction without an object or function name.",
                                      &target.GetSceneObject());
                return;
            }
            // The receiving function gets an argument only when an item was used, so its form has
            // to suit the clicks the button serves.
            if (itemID >= 0)
                object->SendMessage(button.customScriptFunction, Engine::MessageArg(itemID));
            else
                object->SendMessage(button.customScriptFunction);
            return;
        }
    }
}

void PlayerInteraction::RunUnhandledInventory(Hotspot& target) {
    auto* inventory = KickStarter::runtimeInventory<RuntimeInventory>();
    if (!inventory)
        return;
    const auto* catalogue = KickStarter::inventoryManager<InventoryManager>();
    const bool pass = catalogue && catalogue->passUnhandledHotspotAsParameter;
    // The give state is read here, before RunUnhandledHotspotList may clear the selected item.
    ActionListAsset* list =
        inventory->IsGivingItem() ? inventory->unhandledGive.Get() : inventory->unhandledHotspot.Get();
    if (list)
        RunUnhandledHotspotList(list, target, pass);
}

void PlayerInteraction::RunUnhandledHotspotList(ActionListAsset* asset, Hotspot& target, bool passHotspot) {
    if (!asset)
        return;
    const SettingsManager* settings = KickStarter::settingsManager();
    // This happens before the list starts, so the list finds no selected item when the setting is
    // on.
    if (settings && settings->inventoryDisableUnhandled) {
        if (auto* inventory = KickStarter::runtimeInventory<RuntimeInventory>())
            inventory->SetNull();
    }
    // Only the first parameter can take the hotspot. If it has another type, a warning is logged
    // and the list runs with its parameters unchanged.
    if (passHotspot && asset->NumParameters() > 0) {
        ActionParameter* first = asset->GetParameters() ? &asset->GetParameters()->front() : nullptr;
        if (first && first->parameterType == ParameterType::SceneObject) {
            AssignHotspotParameter(*first, target, false);
        } else if (first) {
            TavoDebug::LogWarning("Cannot update the parameter '" + first->label + "' of list '" +
                                  asset->GetResourceName() +
                                  "' with the Hotspot, because it is not of type SceneObject.");
        }
    }
    RunActionListAsset(asset, 0, true);
}

}  // namespace Tavo
