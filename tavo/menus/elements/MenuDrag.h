#pragma once
// MenuDrag: a handle the player drags to move its menu, or one element of it, with the pointer
// held down. On a canvas menu the handle is its bound object ("linkedUiID"); the whole menu is the
// canvas's contents, an element its bound object. The moved thing stays inside "dragRect".
//
//     {"type": "MenuDrag", "title": "Handle", "dragType": "EntireMenu", "dragRect": [0, 0, 100, 100]}
//
// Fields: "dragType" (EntireMenu 0 default, SingleElement 1), "elementName" (SingleElement: the
// title of the element moved), "dragRect" ([x, y, width, height] in percent of the screen from the
// top-left, default the whole screen), "label" (shown on the handle). A drag starts with a press on
// the handle and follows the pointer until it is let go.

#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "tavo/menus/MenuElement.h"

namespace Tavo {

enum class DragElementType : int { EntireMenu = 0, SingleElement = 1 };

class MenuDrag final : public MenuElement {
public:
    DragElementType dragType = DragElementType::EntireMenu;
    std::string elementName;
    Engine::Rect dragRect{0.0f, 0.0f, 100.0f, 100.0f};
    std::string label;

    MenuDrag();

    // The drag area in pixels from the bottom-left of a screen of that size.
    Engine::Rect DragAreaPixels(float screenWidth, float screenHeight) const;
    bool IsDragging() const { return dragging_; }

    void PreDisplay(Menu& menu) override;
    std::string GetLabel(int slot, int languageNumber) const override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    bool IsUnderPointer(const Menu& menu, Engine::Vector2 point) const;

    bool dragging_ = false;
    Engine::Vector2 lastPointer_;
    bool warnedMissingElement_ = false;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::DragElementType> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
