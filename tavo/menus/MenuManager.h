#pragma once
// MenuManager: the menu definitions asset (one of the eight managers), named by "References".
//
//     {"type": "MenuManager", "menus": [{"id": 0, "title": "Pause", ...}, ...]}
//
// Fields: "menus" (the menus, in order; see Menu.h and docs/menus.md), "keyboardControlWhenPaused"
// (default true), "keyboardControlWhenDialogOptions" (default true), "horizontalInputAxis"
// ("Horizontal"), "verticalInputAxis" ("Vertical"), "autoSelectValidRaycasts" (default false).

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "tavo/menus/Menu.h"

namespace Tavo {

class MenuManager final : public Engine::Asset {
public:
    std::vector<Menu> menus;
    bool keyboardControlWhenPaused = true;
    bool keyboardControlWhenDialogOptions = true;
    std::string horizontalInputAxis = "Horizontal";
    std::string verticalInputAxis = "Vertical";
    bool autoSelectValidRaycasts = false;

    void VisitFields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Tavo
