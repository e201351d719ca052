// The interaction menus of PlayerMenus: OnInteraction menus offering a hotspot's or an item's
// interaction icons.
#include "tavo/hotspots/Hotspot.h"
#include "tavo/inventory/InvItem.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/menus/Menu.h"
#include "tavo/menus/PlayerMenus.h"
#include "tavo/menus/elements/MenuInteraction.h"

namespace Tavo {

Hotspot* Menu::ForHotspot() const {
    return forHotspot_.Get();
}

// Hotspot and item are stored as a pair, so opening for one clears the other. CycleInteractions
// tests the hotspot first, so a leftover one would hide the item.
void Menu::SetInteractionTarget(Hotspot* hotspot, std::shared_ptr<InvItem> item) {
    forHotspot_ = hotspot;
    forItem_ = std::move(item);
}

void PlayerMenus::EnableInteractionMenus(Hotspot* hotspot) {
    if (hotspot)
        OpenInteractionMenus(hotspot, nullptr);
}

void PlayerMenus::EnableInteractionMenus(const std::shared_ptr<InvItem>& item) {
    if (item)
        OpenInteractionMenus(nullptr, item);
}

// One of the two arguments is null, as the public overloads pass only one and return early on
// null. The event is raised once, before any menu changes and even when no menu qualifies.
void PlayerMenus::OpenInteractionMenus(Hotspot* hotspot, const std::shared_ptr<InvItem>& item) {
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnEnableInteractionMenus(hotspot, item.get());
    for (Menu* menu : AllMenus()) {
        if (menu->appearType != AppearType::OnInteraction || menu->isLocked)
            continue;
        menu->SetInteractionTarget(hotspot, item);
        // Only the icons the hotspot or item has interactions for show.
        for (auto& element : menu->elements) {
            // Visibility is written both ways, so an icon hidden for an earlier target returns
            // when the new one offers it.
            if (auto* icon = dynamic_cast<MenuInteraction*>(element.get()))
                icon->SetVisible(icon->IsOfferedBy(hotspot, item.get()));
        }
        // Runs once the icons are settled and before the menu turns on, so it opens with this
        // target's icons.
        menu->Recalculate();
        menu->TurnOnMenu(true);
    }
}

void PlayerMenus::CloseInteractionMenus() {
    for (Menu* menu : AllMenus()) {
        if (menu->appearType == AppearType::OnInteraction && menu->IsEnabled()) {
            menu->TurnOffMenu(true);
            menu->SetInteractionTarget(nullptr, nullptr);
        }
    }
}

void PlayerMenus::CycleInteractions(int direction) {
    // Without this return, zero would count as a step back in the item branch below.
    if (direction == 0)
        return;
    for (Menu* menu : AllMenus()) {
        if (menu->appearType != AppearType::OnInteraction || !menu->IsEnabled())
            continue;
        if (Hotspot* hotspot = menu->ForHotspot()) {
            hotspot->CycleUseInteraction(direction);
        } else if (const std::shared_ptr<InvItem>& item = menu->ForItem();
                   item && !item->interactions.empty()) {
            const auto count = static_cast<int>(item->interactions.size());
            // Moves one step whatever the size of direction, wrapping at both ends. Adding count
            // undoes a negative remainder: with 3 interactions, index 0 and direction -1, -1 % 3
            // is -1, and (-1 + 3) % 3 gives 2.
            item->lastInteractionIndex =
                ((item->lastInteractionIndex + (direction > 0 ? 1 : -1)) % count + count) % count;
        }
        menu->Recalculate();
        // Every open interaction menu shows the same hotspot or item: it is moved once.
        return;
    }
}

bool PlayerMenus::IsInteractionMenuOn() const {
    for (const Menu* menu : AllMenus()) {
        if (menu->appearType == AppearType::OnInteraction && menu->IsEnabled())
            return true;
    }
    return false;
}

}  // namespace Tavo
