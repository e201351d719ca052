#pragma once
// MousewheelScrollingUI: on a menu's canvas, scrolls one of its elements (an inventory box, say)
// with the mouse wheel. Each frame the raw value of the input "Mouse ScrollWheel" above
// inputThreshold shifts the element one step back, below -inputThreshold one step forward, once
// per movement: it shifts again only after the value has come back inside the threshold.
//
//     {"type": "MousewheelScrollingUI", "elementToScroll": "Items"}
//
// Fields: "elementToScroll" (the element's title), "inputThreshold" (default 0.05).

#include <string>

#include "engine/core/Component.h"
#include "tavo/kernel/EventTypes.h"

namespace Tavo {

class Menu;

class MousewheelScrollingUI final : public Engine::Component {
public:
    std::string elementToScroll;
    float inputThreshold = 0.05f;

    MousewheelScrollingUI();

    // One frame's wheel value: true, with the direction, when it asks for a shift.
    bool Scroll(float wheelValue, Tavo_ShiftInventory& direction);

    void Update() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    // The menu whose canvas is this object or one above it; nullptr when none.
    Menu* OwnMenu() const;

    bool armed_ = true;
    bool warned_ = false;
};

}  // namespace Tavo
