/*
 * Moves a menu, or one named element of it, by following the mouse or the first touch from a press
 * on the handle until release. All the work happens in PreDisplay, a small state machine around
 * dragging_ and lastPointer_, so it must be called regularly for the drag to advance. Each call
 * turns the pointer's movement into a delta and gives it to the menu together with the allowed
 * area in pixels.
 */
#include "tavo/menus/elements/MenuDrag.h"

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "tavo/menus/Menu.h"

namespace Tavo {

namespace {

// One view of the pointer for touch and mouse, so the drag logic need not know which is in use.
struct MenuDragPointer {
    Engine::Vector2 position;
    bool pressed = false;  // went down this frame
    bool held = false;
};

MenuDragPointer MenuDragPointerNow() {
    const Engine::InputState& state = Engine::Input::Current().State();
    MenuDragPointer pointer;
    // A touch takes precedence over the mouse, and just the first one in the list counts. On its
    // Ended or Canceled phase held is false, which ends the drag.
    if (!state.Touches().empty()) {
        const Engine::Touch& touch = state.Touches().front();
        pointer.position = touch.position;
        pointer.pressed = touch.phase == Engine::TouchPhase::Began;
        pointer.held =
            touch.phase != Engine::TouchPhase::Ended && touch.phase != Engine::TouchPhase::Canceled;
        return pointer;
    }
    pointer.position = state.MousePosition();
    pointer.pressed = state.GetMouseButtonDown(0);
    pointer.held = state.GetMouseButton(0);
    return pointer;
}

}  // namespace

MenuDrag::MenuDrag() {
    slotSize = {10.0f, 4.0f};
}

Engine::Rect MenuDrag::DragAreaPixels(float screenWidth, float screenHeight) const {
    const float width = dragRect.width / 100.0f * screenWidth;
    const float height = dragRect.height / 100.0f * screenHeight;
    const float left = dragRect.x / 100.0f * screenWidth;
    const float top = dragRect.y / 100.0f * screenHeight;
    // dragRect measures from the top while the result measures from the bottom, so y is flipped.
    // On a 200 by 100 screen, [10, 20, 50, 30] becomes left 20, bottom 100 - 20 - 30 = 50, width
    // 100, height 30.
    return {left, screenHeight - top - height, width, height};
}

bool MenuDrag::IsUnderPointer(const Menu& menu, Engine::Vector2 point) const {
    if (menu.IsCanvasMenu()) {
        Engine::SceneObject* object = LinkedObject();
        Engine::RectTransform* rect =
            object && object->IsActiveInHierarchy() ? Engine::RectTransform::Of(*object) : nullptr;
        // On a canvas menu, a handle that is unbound, inactive or without a RectTransform cannot
        // be pressed.
        return rect && rect->ContainsScreenPoint(point);
    }
    const Engine::Rect r = GetNativeRect();
    return point.x >= r.x && point.x <= r.x + r.width && point.y >= r.y && point.y <= r.y + r.height;
}

void MenuDrag::PreDisplay(Menu& menu) {
    const MenuDragPointer pointer = MenuDragPointerNow();
    if (!dragging_) {
        // A drag starts only on the frame of the press, so a pointer already held down that slides
        // onto the handle does not start one. The position is stored either way, which makes the
        // press point the origin of the first delta.
        dragging_ = pointer.pressed && menu.IsOn() && IsUnderPointer(menu, pointer.position);
        lastPointer_ = pointer.position;
        return;
    }
    // Checked before the movement, so the frame of the release moves nothing.
    if (!pointer.held) {
        dragging_ = false;
        return;
    }
    const Engine::Vector2 delta = pointer.position - lastPointer_;
    lastPointer_ = pointer.position;
    if (delta.x == 0.0f && delta.y == 0.0f)
        return;
    const Engine::Rect area = DragAreaPixels(static_cast<float>(Engine::Screen::Width()),
                                             static_cast<float>(Engine::Screen::Height()));
    if (dragType == DragElementType::EntireMenu) {
        menu.DragBy(delta, area);
        return;
    }
    // Looked up by name again on each move rather than kept as a pointer between calls.
    MenuElement* moved = menu.GetElementWithName(elementName);
    if (!moved) {
        // The flag limits the warning to once per element object, while the drag itself is
        // cancelled each time.
        if (!warnedMissingElement_)
            Engine::Log::Warning("Cannot find '" + elementName + "' inside '" + menu.title + "'");
        warnedMissingElement_ = true;
        dragging_ = false;
        return;
    }
    menu.DragElementBy(*moved, delta, area);
}

std::string MenuDrag::GetLabel(int slot, int languageNumber) const {
    (void)slot;
    (void)languageNumber;
    return label;
}

void MenuDrag::VisitFields(Engine::FieldVisitor& v) {
    MenuElement::VisitFields(v);
    v.Field("dragType", dragType);
    v.Field("elementName", elementName);
    v.Field("dragRect", dragRect);
    v.Field("label", label);
}

}  // namespace Tavo

namespace Engine {
std::span<const EnumName> EnumTraits<Tavo::DragElementType>::Names() {
    // These names are the spellings for the two values of DragElementType and must keep their
    // numbers.
    static constexpr EnumName names[] = {{0, "EntireMenu"}, {1, "SingleElement"}};
    return names;
}
}  // namespace Engine
