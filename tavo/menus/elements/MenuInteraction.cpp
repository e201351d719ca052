#include "tavo/menus/elements/MenuInteraction.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "tavo/hotspots/Hotspot.h"
#include "tavo/interaction/CursorManager.h"
#include "tavo/inventory/InvItem.h"
#include "tavo/inventory/RuntimeInventory.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/menus/Menu.h"

namespace Tavo {

MenuInteraction::MenuInteraction() {
    slotSize = {12.0f, 6.0f};
}

bool MenuInteraction::IsCycling() const {
    const SettingsManager* settings = KickStarter::settingsManager();
    return !fixedIcon && settings &&
           settings->SelectInteractionMethod() == SelectInteractions::CyclingMenuAndClickingHotspot;
}

int MenuInteraction::ShownIconID(const Hotspot* hotspot, const InvItem* item) const {
    if (!IsCycling())
        return iconID;
    if (hotspot && hotspot->lastInteractionIndex >= 0 &&
        hotspot->lastInteractionIndex < static_cast<int>(hotspot->useButtons.size()))
        return hotspot->useButtons[static_cast<std::size_t>(hotspot->lastInteractionIndex)].iconID;
    if (item && item->lastInteractionIndex >= 0 &&
        item->lastInteractionIndex < static_cast<int>(item->interactions.size()))
        return item->interactions[static_cast<std::size_t>(item->lastInteractionIndex)].iconID;
    return iconID;
}

bool MenuInteraction::IsOfferedBy(const Hotspot* hotspot, const InvItem* item) const {
    const int icon = ShownIconID(hotspot, item);
    if (hotspot)
        return hotspot->HasEnabledUseInteraction(icon);
    if (item) {
        return std::any_of(item->interactions.begin(), item->interactions.end(),
                           [icon](const InvInteraction& interaction) { return interaction.iconID == icon; });
    }
    return false;
}

void MenuInteraction::PreDisplay(Menu& menu) {
    const int icon = ShownIconID(menu.ForHotspot(), menu.ForItem().get());
    if (shownIconSet_ && icon == shownIcon_)
        return;
    shownIcon_ = icon;
    shownIconSet_ = true;
    if (Engine::SceneObject* object = LinkedObject()) {
        if (auto* text = object->GetComponentInChildren<Engine::Text>(true))
            text->SetText(GetLabel(0, 0));
    }
}

bool MenuInteraction::BindUI(Menu& menu, Engine::SceneObject& canvasRoot) {
    if (!MenuElement::BindUI(menu, canvasRoot))
        return false;
    Engine::SceneObject* object = LinkedObject();
    if (!object)
        return true;
    auto* button = object->GetComponent<Engine::Button>();
    if (!button) {
        ReportMissingLinkedObject(menu, "Button");
        return false;
    }
    click_.Subscribe(*button, &Engine::Button::Clicked,
                     [this, &menu] { ProcessClickUI(menu, 0, MouseState::SingleClick); });
    if (auto* text = object->GetComponentInChildren<Engine::Text>(true)) {
        text->richText = false;
        text->SetText(GetLabel(0, 0));
    }
    return true;
}

void MenuInteraction::UnbindUI() {
    click_.Reset();
    MenuElement::UnbindUI();
}

void MenuInteraction::ProcessClick(Menu& menu, int slot, MouseState mouseState) {
    Hotspot* hotspot = menu.ForHotspot();
    const std::shared_ptr<InvItem> item = menu.ForItem();
    if (!IsOfferedBy(hotspot, item.get()))
        return;
    const int icon = ShownIconID(hotspot, item.get());
    // The menu closes first: the interaction may open others.
    menu.TurnOffMenu(true);
    if (hotspot) {
        hotspot->RunUseInteraction(icon);
    } else if (RuntimeInventory* inventory = KickStarter::runtimeInventory()) {
        inventory->RunInteraction(item, icon);
    }
    MenuElement::ProcessClick(menu, slot, mouseState);
}

std::string MenuInteraction::GetLabel(int slot, int languageNumber) const {
    (void)slot;
    (void)languageNumber;
    const CursorManager* cursors = KickStarter::cursorManager();
    const CursorIcon* icon =
        cursors ? cursors->GetCursorIconFromID(shownIconSet_ ? shownIcon_ : iconID) : nullptr;
    return icon ? icon->label : std::string();
}

void MenuInteraction::VisitFields(Engine::FieldVisitor& v) {
    MenuElement::VisitFields(v);
    v.Field("displayType", displayType);
    v.Field("iconID", iconID);
    v.Field("fixedIcon", fixedIcon);
    v.Field("maxSlots", maxSlots);
}

}  // namespace Tavo

namespace Engine {
std::span<const EnumName> EnumTraits<Tavo::InteractionDisplayType>::Names() {
    static constexpr EnumName names[] = {{0, "IconOnly"}, {1, "TextOnly"}, {2, "IconAndText"}};
    return names;
}
}  // namespace Engine
