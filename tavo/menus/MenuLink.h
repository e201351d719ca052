#pragma once
// MenuLink: a scene object that mirrors one menu element. At start it finds the element
// "elementName" of the menu "menuName" ("Cannot find Menu Element with name: <element> on Menu:
// <menu>" when there is none); with setTextLabels, a Text on the same object shows the element's
// label each physics step. Interact() clicks the element's slot as a tap would.
//
//     {"type": "MenuLink", "menuName": "Pause", "elementName": "Resume"}
//
// Fields: "menuName", "elementName", "slot" (0), "setTextLabels" (true).

#include <string>

#include "engine/core/Component.h"

namespace Tavo {

class Menu;
class MenuElement;

class MenuLink final : public Engine::Component {
public:
    std::string menuName;
    std::string elementName;
    int slot = 0;
    bool setTextLabels = true;

    MenuLink();

    // The menu is visible and the element is visible.
    bool IsVisible() const;
    // Clicks the element ("Cannot click on <element>" when it does not take clicks).
    void Interact();

    void Start() override;
    void FixedUpdate() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    // Looks the element up again (menus are rebuilt when the game restarts).
    void Find();

    Menu* menu_ = nullptr;
    MenuElement* element_ = nullptr;
};

}  // namespace Tavo
