/*
 * Gives menu elements their shared behaviour: visibility, binding to an object below a canvas,
 * click events, and layout and drawing in Native menus. Initialise or BindUI records the parent
 * menu, and BindUI also finds the object by its constant ID and brings it in line with the
 * visibility flag. From then on SetVisible and SetUIInteractableState act on that object through a
 * handle, and do without it when it is unbound or gone. Drawing does not use the bound object; it
 * works from the rectangle set by SetNativeRect, which NativeSlotRect divides among the slots.
 */
#include "tavo/menus/MenuElement.h"

#include <algorithm>
#include <functional>

#include "engine/core/reflect/FieldVisitor.h"
#include "engine/log/Log.h"
#include "engine/render/ImmediateDraw.h"
#include "engine/ui/Selectable.h"
#include "tavo/interaction/PlayerInput.h"
#include "tavo/kernel/ConstantID.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/menus/Menu.h"
#include "tavo/menus/PlayerMenus.h"

namespace Tavo {

void MenuElement::SetVisible(bool visible) {
    if (visible == isVisible_)
        return;
    // The flag and the object change before the event is raised, so a listener that asks IsVisible
    // gets the new value. With no object bound only the flag changes, and BindUI applies it later.
    isVisible_ = visible;
    if (Engine::SceneObject* object = linkedObject_.Get())
        object->SetActive(visible);
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnMenuElementChangeVisibility(this, visible);
}

void MenuElement::Initialise(Menu& menu) {
    parentMenu_ = &menu;
}

bool MenuElement::BindUI(Menu& menu, Engine::SceneObject& canvasRoot) {
    parentMenu_ = &menu;
    // An element without an ID counts as bound successfully, though it has no object.
    if (linkedUiID == 0)
        return true;
    Engine::SceneObject* object = FindLinkedObject(canvasRoot, linkedUiID);
    if (!object) {
        ReportMissingLinkedObject(menu, "object");
        return false;
    }
    linkedObject_ = object;
    // The object may have been authored with another active state; the element's own flag wins.
    if (object->IsActiveSelf() != isVisible_)
        object->SetActive(isVisible_);
    return true;
}

void MenuElement::UnbindUI() {
    linkedObject_ = nullptr;
}

void MenuElement::ProcessClick(Menu& menu, int slot, MouseState mouseState) {
    (void)mouseState;
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnMenuElementClick(&menu, this, slot, 0);
}

void MenuElement::ProcessClickUI(Menu& menu, int slot, MouseState mouseState) {
    // The click is taken before ProcessClick runs, so whatever an override does there already
    // finds it gone.
    if (PlayerMenus* menus = KickStarter::playerMenus())
        menus->TakeThisFramesClick();
    ProcessClick(menu, slot, mouseState);
}

std::string MenuElement::GetLabel(int slot, int languageNumber) const {
    (void)slot;
    (void)languageNumber;
    return {};
}

void MenuElement::SetUIInteractableState(bool state) {
    // Does nothing when no object is bound or the object has no Selectable.
    if (Engine::SceneObject* object = linkedObject_.Get()) {
        if (auto* selectable = object->GetComponent<Engine::Selectable>())
            selectable->interactable = state;
    }
}

void MenuElement::DrawNative(const Menu& menu, float opacity, float depth) const {
    const Engine::Rect& r = GetNativeRect();
    if (backgroundColor.a > 0.0f) {
        Engine::Color fill = backgroundColor;
        fill.a *= opacity;
        const int slots = GetNumSlots();
        // A list with no slots also lands here: it gets one fill over its whole rectangle and no
        // labels.
        if (slots <= 1) {
            Engine::ImmediateDraw::DrawTexture(r, nullptr, fill, depth);
        } else {
            // Each slot of a list on its own, a little apart, so they read as separate buttons.
            for (int slot = 0; slot < slots; ++slot) {
                const Engine::Rect s = NativeSlotRect(slot);
                // The gap is 2 pixels, or a quarter of the shorter side for small slots, so the
                // fill cannot shrink to nothing. A slot of 40 by 6 gets an inset of 1.5 and a fill
                // of 37 by 3.
                const float inset = std::min(2.0f, std::min(s.width, s.height) / 4.0f);
                Engine::ImmediateDraw::DrawTexture(
                    Engine::Rect(s.x + inset, s.y + inset, s.width - 2 * inset, s.height - 2 * inset),
                    nullptr, fill, depth);
            }
        }
    }
    for (int slot = 0; slot < GetNumSlots(); ++slot) {
        const std::string text = GetLabel(slot, 0);
        if (text.empty())
            continue;
        const bool selected = menu.SelectedElement() == this && menu.SelectedSlot() == slot;
        Engine::Color colour = selected ? fontHighlightColor : fontColor;
        colour.a *= opacity;
        const Engine::Rect slotRect = NativeSlotRect(slot);
        // Lower depth lies on top, so taking 0.1 off puts the text above the fill. The text height
        // is 0.7 of the slot's: 28 pixels in a slot 40 high.
        Engine::ImmediateDraw::DrawLabel(slotRect, text, colour, slotRect.height * 0.7f, depth - 0.1f,
                                         Engine::TextAlignment::MiddleCenter);
    }
}

Engine::Rect MenuElement::NativeSlotRect(int slot) const {
    const int count = GetNumSlots();
    if (count <= 1)
        return nativeRect_;
    const float share = 1.0f / static_cast<float>(count);
    if (orientation == ElementOrientation::Horizontal) {
        const float width = nativeRect_.width * share;
        return {nativeRect_.x + width * static_cast<float>(slot), nativeRect_.y, width, nativeRect_.height};
    }
    const float height = nativeRect_.height * share;
    // Y grows upward here, so slot 0 takes the highest strip. With y 100, height 80 and 4 slots,
    // each strip is 20 high; slot 0 starts at 160 and slot 3 at 100. The slot number is not
    // checked against the count.
    return {nativeRect_.x, nativeRect_.y + nativeRect_.height - height * static_cast<float>(slot + 1),
            nativeRect_.width, height};
}

Engine::Vector2 MenuElement::NativeSize(float screenWidth, float screenHeight) const {
    // slotSize is in percent of the size passed in: the default 10 by 5 asks for 192 by 54 pixels
    // at 1920 by 1080.
    return {slotSize.x / 100.0f * screenWidth, slotSize.y / 100.0f * screenHeight};
}

Engine::SceneObject* MenuElement::FindLinkedObject(Engine::SceneObject& canvasRoot, int constantId) {
    // The search calls itself by name, which a lambda held in auto could not do, hence
    // std::function. It looks at an object before its children, so the canvas root can match, and
    // with duplicate IDs the first one found wins.
    std::function<Engine::SceneObject*(Engine::SceneObject&)> search =
        [&](Engine::SceneObject& object) -> Engine::SceneObject* {
        if (const auto* id = object.GetComponent<ConstantID>(); id && id->constantID == constantId)
            return &object;
        for (std::size_t i = 0; i < object.GetChildCount(); ++i) {
            if (Engine::SceneObject* found = search(*object.GetChild(i)))
                return found;
        }
        return nullptr;
    };
    // 0 stands for no binding and must not match an object whose ConstantID is still 0.
    return constantId == 0 ? nullptr : search(canvasRoot);
}

void MenuElement::ReportMissingLinkedObject(const Menu& menu, const char* what) const {
    Engine::Log::Error("Menu '" + menu.title + "', element '" + title + "': no " + what +
                       " with constant ID " + std::to_string(linkedUiID) +
                       " below the menu's canvas; the menu stays off.");
}

// These names are the keys in the menu data, and Menu::CopyAuthored writes and reads elements
// through the same list. A field left out here is neither loaded nor copied by the base element,
// as with offset and dragOffset.
void MenuElement::VisitFields(Engine::FieldVisitor& v) {
    v.Field("ID", ID);
    v.Field("title", title);
    v.Field("isVisible", isVisible_);
    v.Field("isClickable", isClickable);
    v.Field("linkedUiID", linkedUiID);
    v.Field("lineID", lineID);
    v.Field("slotSize", slotSize);
    v.Field("orientation", orientation);
    v.Field("gridWidth", gridWidth);
    v.Field("slotSpacing", slotSpacing);
    v.Field("fontScaleFactor", fontScaleFactor);
    v.Field("fontColor", fontColor);
    v.Field("fontHighlightColor", fontHighlightColor);
    v.Field("backgroundColor", backgroundColor);
    v.Field("clickSound", clickSound);
}

}  // namespace Tavo
