// Hotspot: which buttons count, and the entries that forward a run to PlayerInteraction.

#include "tavo/hotspots/Hotspot.h"
#include "tavo/hotspots/HotspotInteractionRunner.h"
#include "tavo/inventory/InvItem.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"

namespace Tavo {

const Button* Hotspot::GetFirstUseButton() const {
    for (const Button& button : useButtons) {
        if (IsEnabledButton(button))
            return &button;
    }
    return nullptr;
}

// Reuses the const overload so both keep one search rule. Casting const away is allowed because
// this overload runs only on a non-const Hotspot, whose buttons are therefore writable.
Button* Hotspot::GetFirstUseButton() {
    return const_cast<Button*>(static_cast<const Hotspot*>(this)->GetFirstUseButton());
}

int Hotspot::GetFirstUseIcon() const {
    const Button* button = GetFirstUseButton();
    return button ? button->iconID : -1;
}

// With duplicate icons the earliest entry wins, even a disabled one. HasEnabledUseInteraction goes
// on past disabled entries instead, so a true result there doesn't mean that the button returned
// here is enabled.
Button* Hotspot::GetUseButton(int iconID) {
    for (Button& button : useButtons) {
        if (button.iconID == iconID)
            return &button;
    }
    return nullptr;
}

Button* Hotspot::GetInvButton(int invID) {
    for (Button& button : invButtons) {
        if (button.invID == invID)
            return &button;
    }
    return nullptr;
}

// Matches by address, not by content: the argument must be a reference to the hotspot's own member
// or vector element. A copy of a button gives NotFound, and so does the older single useButton,
// which isn't compared.
HotspotInteractionType Hotspot::GetButtonInteractionType(const Button& button) const {
    if (&button == &lookButton)
        return HotspotInteractionType::Examine;
    if (&button == &unhandledInvButton)
        return HotspotInteractionType::UnhandledInventory;
    if (&button == &unhandledUseButton)
        return HotspotInteractionType::UnhandledUse;
    for (const Button& use : useButtons) {
        if (&use == &button)
            return HotspotInteractionType::Use;
    }
    for (const Button& inv : invButtons) {
        if (&inv == &button)
            return HotspotInteractionType::Inventory;
    }
    return HotspotInteractionType::NotFound;
}

bool Hotspot::HasContextUse() const {
    if (!provideUseInteraction || useButtons.empty() || !GetFirstUseButton())
        return false;
    // oneClick settles the answer before the settings are read, so it holds under every
    // interaction method. Without it, missing settings count as ContextSensitive.
    if (oneClick)
        return true;
    const SettingsManager* settings = KickStarter::settingsManager();
    return !settings || settings->interactionMethod == Tavo_InteractionMethod::ContextSensitive;
}

bool Hotspot::HasContextLook() const {
    return provideLookInteraction && IsEnabledButton(lookButton);
}

bool Hotspot::IsSingleInteraction() const {
    return oneClick && provideUseInteraction && GetFirstUseButton() != nullptr;
}

// An enabled unhandled button answers for every non-null item, even when provideInvInteraction is
// off. Only after that does the item's id matter, and disabled duplicates are passed over.
bool Hotspot::HasInventoryInteraction(const InvItem* item) const {
    if (!item)
        return false;
    if (provideUnhandledInvInteraction && IsEnabledButton(unhandledInvButton))
        return true;
    if (!provideInvInteraction)
        return false;
    for (const Button& button : invButtons) {
        if (button.invID == item->id && IsEnabledButton(button))
            return true;
    }
    return false;
}

bool Hotspot::HasEnabledUseInteraction(int iconID) const {
    if (!provideUseInteraction)
        return false;
    for (const Button& button : useButtons) {
        if (button.iconID == iconID && IsEnabledButton(button))
            return true;
    }
    return false;
}

// Does nothing when no runner is available. The Run methods don't test provide flags or disabled
// buttons themselves.
void Hotspot::RunUseInteraction(int iconID) {
    if (auto* runner = KickStarter::playerInteraction<IHotspotInteractionRunner>())
        runner->UseHotspot(this, iconID);
}

void Hotspot::RunExamineInteraction() {
    if (auto* runner = KickStarter::playerInteraction<IHotspotInteractionRunner>())
        runner->ExamineHotspot(this);
}

void Hotspot::RunInventoryInteraction(int invID) {
    // The false is requireCarry: the item isn't required to be carried.
    if (auto* runner = KickStarter::playerInteraction<IHotspotInteractionRunner>())
        runner->UseInventoryOnHotspot(this, invID, false);
}

}  // namespace Tavo
