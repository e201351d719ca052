/*
 * Looks up a menu and element by name at start, then forwards clicks to that element and copies
 * its label into a Text. Later steps reuse the pointers found, and look them up again when the
 * name leads to a different menu object.
 */
#include "tavo/menus/MenuLink.h"

#include "engine/core/reflect/FieldVisitor.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/menus/Menu.h"
#include "tavo/menus/PlayerMenus.h"

namespace Tavo {

MenuLink::MenuLink() {
    UsePasses(Engine::FramePass::FixedUpdate);
}

void MenuLink::Find() {
    // Both pointers are cleared first and set together only on full success, so a failed lookup
    // leaves no stale half.
    menu_ = nullptr;
    element_ = nullptr;
    const PlayerMenus* menus = KickStarter::playerMenus();
    Menu* menu = menus ? menus->FindMenu(menuName) : nullptr;
    MenuElement* element = menu ? menu->GetElementWithName(elementName) : nullptr;
    if (!element)
        return;
    menu_ = menu;
    element_ = element;
}

void MenuLink::Start() {
    Find();
    if (!element_)
        Engine::Log::Warning("Cannot find Menu Element with name: " + elementName + " on Menu: " + menuName);
}

bool MenuLink::IsVisible() const {
    return menu_ && element_ && menu_->IsVisible() && element_->IsVisible();
}

void MenuLink::Interact() {
    if (!menu_ || !element_)
        return;
    if (!element_->isClickable) {
        Engine::Log::Warning("Cannot click on " + elementName);
        return;
    }
    element_->ProcessClickUI(*menu_, slot, MouseState::SingleClick);
}

void MenuLink::FixedUpdate() {
    // A rebuilt menu set replaces the menus; find the element in the new one.
    const PlayerMenus* menus = KickStarter::playerMenus();
    // Only addresses are compared; menu_ is not read through, since the menu it pointed to may be
    // gone.
    if (menu_ && (!menus || menus->FindMenu(menuName) != menu_))
        Find();
    if (!setTextLabels || !element_)
        return;
    if (auto* text = GetComponent<Engine::Text>()) {
        const std::string label = element_->GetLabel(slot, 0);
        // SetText is called only when the label has changed, not on each step.
        if (text->text != label)
            text->SetText(label);
    }
}

void MenuLink::VisitFields(Engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("menuName", menuName);
    v.Field("elementName", elementName);
    v.Field("slot", slot);
    v.Field("setTextLabels", setTextLabels);
}

}  // namespace Tavo
