/*
 * Stands for one interaction of the menu's hotspot or item and runs it when clicked. ShownIconID
 * picks the icon; IsOfferedBy and ProcessClick ask it afresh, while PreDisplay stores its answer
 * for the texture and label lookups, which receive no menu. ShowOnCanvas pushes both to bound
 * objects, and DrawNative draws them directly. Until the first PreDisplay, iconID stands in for
 * the stored icon.
 */
#include "tavo/menus/elements/MenuInteraction.h"

#include <algorithm>

#include "engine/render/ImmediateDraw.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "tavo/hotspots/Hotspot.h"
#include "tavo/interaction/CursorManager.h"
#include "tavo/inventory/InvItem.h"
#include "tavo/inventory/RuntimeInventory.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/services/LanguageServices.h"
#include "tavo/menus/Menu.h"

namespace Tavo {

MenuInteraction::MenuInteraction() {
    slotSize = {12.0f, 6.0f};
}

// Without a settings manager this is false, so the element falls back to its own iconID.
bool MenuInteraction::IsCycling() const {
    const SettingsManager* settings = KickStarter::settingsManager();
    return !fixedIcon && settings &&
           settings->SelectInteractionMethod() == SelectInteractions::CyclingMenuAndClickingHotspot;
}

int MenuInteraction::ShownIconID(const Hotspot* hotspot, const InvItem* item) const {
    if (!IsCycling())
        return iconID;
    // An index of -1, or one past the end of a list that has become shorter, fails these tests and
    // falls through to the item and at last to iconID. With two buttons, only 0 and 1 are used.
    if (hotspot && hotspot->lastInteractionIndex >= 0 &&
        hotspot->lastInteractionIndex < static_cast<int>(hotspot->useButtons.size()))
        return hotspot->useButtons[static_cast<std::size_t>(hotspot->lastInteractionIndex)].iconID;
    if (item && item->lastInteractionIndex >= 0 &&
        item->lastInteractionIndex < static_cast<int>(item->interactions.size()))
        return item->interactions[static_cast<std::size_t>(item->lastInteractionIndex)].iconID;
    return iconID;
}

// An enabled use interaction on the look icon wins over examining, so one icon never stands for
// both on the same hotspot.
bool MenuInteraction::IsExamineIcon(const Hotspot* hotspot, int icon) {
    const CursorManager* cursors = KickStarter::cursorManager();
    return hotspot && cursors && icon == cursors->GetLookCursorID() && hotspot->HasContextLook() &&
           !hotspot->HasEnabledUseInteraction(icon);
}

bool MenuInteraction::IsOfferedBy(const Hotspot* hotspot, const InvItem* item) const {
    const int icon = ShownIconID(hotspot, item);
    // When a hotspot is given it decides alone, and the item is not looked at. ProcessClick
    // follows the same order of precedence.
    if (hotspot)
        return hotspot->HasEnabledUseInteraction(icon) || IsExamineIcon(hotspot, icon);
    if (item) {
        return std::any_of(item->interactions.begin(), item->interactions.end(),
                           [icon](const InvInteraction& interaction) { return interaction.iconID == icon; });
    }
    return false;
}

void MenuInteraction::PreDisplay(Menu& menu) {
    const int icon = ShownIconID(menu.ForHotspot(), menu.ForItem().get());
    const int language = TextLanguageNow();
    // The flag is needed because 0 is a real icon ID and also the starting value of shownIcon_:
    // without it a first display with icon 0 and language 0 would be skipped. The language is
    // compared too, since a switch changes the label but not the icon.
    if (shownIconSet_ && icon == shownIcon_ && language == shownLanguage_)
        return;
    shownIcon_ = icon;
    shownLanguage_ = language;
    shownIconSet_ = true;
    // Has to follow the three assignments above, because IconTexture and GetLabel read them.
    ShowOnCanvas();
}

Engine::Texture* MenuInteraction::IconTexture() const {
    if (displayType == InteractionDisplayType::TextOnly)
        return nullptr;
    const CursorManager* cursors = KickStarter::cursorManager();
    const CursorIcon* icon =
        cursors ? cursors->GetCursorIconFromID(shownIconSet_ ? shownIcon_ : iconID) : nullptr;
    return icon ? icon->texture.Get() : nullptr;
}

// The bound button's text shows the label unless only the icon is drawn; its raw image the icon.
void MenuInteraction::ShowOnCanvas() {
    Engine::SceneObject* object = LinkedObject();
    if (!object)
        return;
    Engine::Texture* texture = IconTexture();
    // IconOnly blanks the text only when there is a texture to show; otherwise the label takes the
    // icon's place, so the button is not left empty.
    if (auto* text = object->GetComponentInChildren<Engine::Text>(true))
        text->SetText(texture && displayType == InteractionDisplayType::IconOnly ? std::string()
                                                                                 : GetLabel(0, 0));
    if (auto* image = object->GetComponentInChildren<Engine::RawImage>(true)) {
        image->texture.Set(texture);
        // Turned off without a texture, so that no blank image stays on the button.
        image->GetSceneObject().SetActive(texture != nullptr);
    }
}

void MenuInteraction::DrawNative(const Menu& menu, float opacity, float depth) const {
    Engine::Texture* texture = IconTexture();
    if (!texture) {
        // Covers both TextOnly and an icon that has no texture: the base class then draws the
        // element.
        MenuElement::DrawNative(menu, opacity, depth);
        return;
    }
    const Engine::Rect& r = GetNativeRect();
    if (backgroundColor.a > 0.0f) {
        Engine::Color fill = backgroundColor;
        fill.a *= opacity;
        Engine::ImmediateDraw::DrawTexture(r, nullptr, fill, depth);
    }
    // The icon is a square: centred alone, at the left beside the label.
    const float side = std::min(r.width, r.height);
    // In a rectangle 30 wide and 10 high at x 0, the side is 10. Alone, the icon sits at x 10;
    // with text it sits at x 0 and the label gets the 20 from x 10 on.
    const bool withText = displayType == InteractionDisplayType::IconAndText;
    const float iconX = withText ? r.x : r.x + (r.width - side) / 2.0f;
    // Each layer has its own depth: the fill at depth, the icon 0.05 below that value and the
    // label 0.1 below it, so they do not compete for the same one.
    Engine::ImmediateDraw::DrawTexture(Engine::Rect(iconX, r.y + (r.height - side) / 2.0f, side, side),
                                       texture, Engine::Color(1.0f, 1.0f, 1.0f, opacity), depth - 0.05f);
    if (!withText)
        return;
    const bool selected = menu.SelectedElement() == this;
    Engine::Color colour = selected ? fontHighlightColor : fontColor;
    colour.a *= opacity;
    const Engine::Rect textRect(r.x + side, r.y, std::max(0.0f, r.width - side), r.height);
    Engine::ImmediateDraw::DrawLabel(textRect, GetLabel(0, 0), colour, r.height * 0.7f, depth - 0.1f,
                                     Engine::TextAlignment::MiddleCenter);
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
    // The handler holds references to this element and the menu, so both must outlive the
    // subscription, which UnbindUI ends.
    click_.Subscribe(*button, &Engine::Button::Clicked,
                     [this, &menu] { ProcessClickUI(menu, 0, MouseState::SingleClick); });
    if (auto* text = object->GetComponentInChildren<Engine::Text>(true))
        text->richText = false;
    // Needed even if nothing changed since the last display: PreDisplay skips an unchanged icon
    // and language, and a newly bound object would keep its old contents.
    ShowOnCanvas();
    return true;
}

void MenuInteraction::UnbindUI() {
    click_.Reset();
    MenuElement::UnbindUI();
}

void MenuInteraction::ProcessClick(Menu& menu, int slot, MouseState mouseState) {
    Hotspot* hotspot = menu.ForHotspot();
    const std::shared_ptr<InvItem> item = menu.ForItem();
    // Asked again at the click, as the hotspot's interactions can change while the menu is open.
    // If the icon is no longer offered, the menu stays on and the base handling is skipped.
    if (!IsOfferedBy(hotspot, item.get()))
        return;
    // The icon, hotspot and item are all read before the menu is turned off, so nothing below
    // depends on what the menu still holds. The shared pointer keeps the item alive meanwhile.
    const int icon = ShownIconID(hotspot, item.get());
    // The menu closes first: the interaction may open others.
    menu.TurnOffMenu(true);
    if (hotspot && IsExamineIcon(hotspot, icon)) {
        hotspot->RunExamineInteraction();
    } else if (hotspot) {
        hotspot->RunUseInteraction(icon);
    } else if (RuntimeInventory* inventory = KickStarter::runtimeInventory()) {
        inventory->RunInteraction(item, icon);
    }
    MenuElement::ProcessClick(menu, slot, mouseState);
}

// The cursor icon's label in the option text language, as every menu text is shown.
std::string MenuInteraction::GetLabel(int slot, int languageNumber) const {
    (void)slot;
    (void)languageNumber;
    const CursorManager* cursors = KickStarter::cursorManager();
    return cursors ? cursors->GetLabelFromID(shownIconSet_ ? shownIcon_ : iconID, TextLanguageNow())
                   : std::string();
}

// The stored icon and language are not visited; PreDisplay works them out again.
void MenuInteraction::VisitFields(Engine::FieldVisitor& v) {
    MenuElement::VisitFields(v);
    v.Field("displayType", displayType);
    v.Field("iconID", iconID);
    v.Field("fixedIcon", fixedIcon);
    v.Field("maxSlots", maxSlots);
}

}  // namespace Tavo

namespace Engine {
// The numbers must match the enum's values. The array is static, so the returned span stays valid.
std::span<const EnumName> EnumTraits<Tavo::InteractionDisplayType>::Names() {
    static constexpr EnumName names[] = {{0, "IconOnly"}, {1, "TextOnly"}, {2, "IconAndText"}};
    return names;
}
}  // namespace Engine
