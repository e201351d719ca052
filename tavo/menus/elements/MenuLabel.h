#pragma once
// MenuLabel: shows text. Normal labels show "label"; GlobalVariable labels show the value of the
// global variable "variableID" as text (how string variables reach the screen). The kinds that
// follow speech, hotspots, documents, objectives, profiles and item properties keep their text
// until those subsystems provide it.
//
//     {"type": "MenuLabel", "title": "Quest", "labelType": "GlobalVariable", "variableID": 3,
//      "linkedUiID": 104}
//
// Fields: "label", "labelType" (Normal 0 default, Hotspot 1, DialogueLine 2, DialogueSpeaker 3,
// GlobalVariable 4, ActiveSaveProfile 5, InventoryProperty 6, DocumentTitle 7, SelectedObjective
// 8), "variableID" (-1), "updateIfEmpty" (false). Bound to a Text (on the object or below it). A
// variable's value is shown as plain text: tags in it (which a player may have typed) are not
// read as rich text.

#include <string>

#include "engine/core/Handle.h"
#include "tavo/menus/MenuElement.h"

namespace Engine {
class Text;
}

namespace Tavo {

enum class MenuLabelType : int {
    Normal = 0,
    Hotspot = 1,
    DialogueLine = 2,
    DialogueSpeaker = 3,
    GlobalVariable = 4,
    ActiveSaveProfile = 5,
    InventoryProperty = 6,
    DocumentTitle = 7,
    SelectedObjective = 8
};

class MenuLabel final : public MenuElement {
public:
    std::string label;
    MenuLabelType labelType = MenuLabelType::Normal;
    int variableID = -1;
    bool updateIfEmpty = false;

    bool BindUI(Menu& menu, Engine::SceneObject& canvasRoot) override;
    void UnbindUI() override;
    void PreDisplay(Menu& menu) override;
    std::string GetLabel(int slot, int languageNumber) const override;
    // The text the label shows now.
    const std::string& ShownText() const { return shownText_; }
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    // The new text by labelType; false when the text stays as it is.
    bool WorkOutText(const Menu& menu, std::string& text) const;

    Engine::Handle<Engine::Text> text_;
    std::string shownText_;
    bool warnedMissingVariable_ = false;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::MenuLabelType> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
