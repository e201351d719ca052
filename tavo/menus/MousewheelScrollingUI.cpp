/*
 * Turns mouse wheel movement into single-slot shifts of one named menu element. Update reads the
 * axis, Scroll reduces it to one shift per movement, and OwnMenu finds the menu whose element is
 * then shifted and laid out again.
 */
#include "tavo/menus/MousewheelScrollingUI.h"

#include "engine/core/reflect/FieldVisitor.h"
#include "engine/log/Log.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/services/InteractionServices.h"
#include "tavo/menus/Menu.h"
#include "tavo/menus/PlayerMenus.h"

namespace Tavo {

MousewheelScrollingUI::MousewheelScrollingUI() {
    UsePasses(Engine::FramePass::Update);
}

bool MousewheelScrollingUI::Scroll(float wheelValue, Tavo_ShiftInventory& direction) {
    if (wheelValue > inputThreshold || wheelValue < -inputThreshold) {
        // With the threshold at 0.05, the values 0.1, 0.1, 0.0, 0.1 give a shift on the first and
        // fourth frames only.
        if (!armed_)
            return false;
        armed_ = false;
        direction = wheelValue > 0.0f ? Tavo_ShiftInventory::ShiftPrevious : Tavo_ShiftInventory::ShiftNext;
        return true;
    }
    armed_ = true;
    return false;
}

Menu* MousewheelScrollingUI::OwnMenu() const {
    const PlayerMenus* menus = KickStarter::playerMenus();
    if (!menus)
        return nullptr;
    for (const auto& menu : menus->Menus()) {
        const Engine::SceneObject* canvas = menu->CanvasObject();
        // The component may sit on the canvas object itself or anywhere below it.
        if (canvas && (canvas == &GetSceneObject() || GetSceneObject().IsDescendantOf(*canvas)))
            return menu.get();
    }
    return nullptr;
}

void MousewheelScrollingUI::Update() {
    auto* input = KickStarter::playerInput<IInputControl>();
    Tavo_ShiftInventory direction = Tavo_ShiftInventory::ShiftNext;
    if (!input || !Scroll(input->InputGetAxis("Mouse ScrollWheel"), direction))
        return;
    Menu* menu = OwnMenu();
    MenuElement* element = menu ? menu->GetElementWithName(elementToScroll) : nullptr;
    if (!element) {
        // The flag is never cleared, so a wrong element name is logged once and not at each wheel
        // movement.
        if (!warned_)
            Engine::Log::Warning("MousewheelScrollingUI on '" + GetSceneObject().GetName() +
                                 "': cannot find the element '" + elementToScroll +
                                 "' in the menu using this canvas.");
        warned_ = true;
        return;
    }
    element->Shift(direction, 1);
    menu->Recalculate();
}

void MousewheelScrollingUI::VisitFields(Engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("elementToScroll", elementToScroll);
    v.Field("inputThreshold", inputThreshold);
}

}  // namespace Tavo
