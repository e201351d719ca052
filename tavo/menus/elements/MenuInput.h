#pragma once
// MenuInput: a text entry box. What the player types is data: it is filtered and cut to the
// character limit here, and never read as a formula, tokens or rich text by the menus (the bound
// Text shows it plain).
//
//     {"type": "MenuInput", "title": "Name", "inputType": "AlphaNumeric", "characterLimit": 10,
//      "linkedUiID": 105}
//
// Fields: "label" (the text, default empty), "inputType" (AlphaNumeric 0 default: letters and
// digits, any non-ASCII letter such as kana and kanji included; NumbericOnly 1: the digits 0-9;
// AllowSpecialCharacters 2: any printable character), "characterLimit" (characters, not bytes;
// default 10; 0 or less: no limit), "linkedButton" (the title of a button of the same menu that
// Enter presses), "allowSpaces" (default false), "requireSelection" (default false). Control
// characters and broken UTF-8 are always dropped. Bound to an InputField.

#include <string>

#include "engine/ui/InputField.h"
#include "tavo/menus/MenuElement.h"
#include "tavo/menus/elements/UiSubscription.h"

namespace Tavo {

enum class MenuInputType : int { AlphaNumeric = 0, NumbericOnly = 1, AllowSpecialCharacters = 2 };

// `text` kept to what the filter allows, cut to `characterLimit` characters (<= 0: no limit).
std::string FilterMenuInputText(const std::string& text, MenuInputType inputType, int characterLimit,
                                bool allowSpaces);

class MenuInput final : public MenuElement {
public:
    MenuInputType inputType = MenuInputType::AlphaNumeric;
    int characterLimit = 10;
    std::string linkedButton;
    bool allowSpaces = false;
    bool requireSelection = false;

    // Sets the text, filtered (and the bound field's text without notifying it).
    void SetLabel(const std::string& text);
    const std::string& GetContents() const { return label_; }

    bool BindUI(Menu& menu, Engine::SceneObject& canvasRoot) override;
    void UnbindUI() override;
    void ProcessClick(Menu& menu, int slot, MouseState mouseState) override;
    std::string GetLabel(int slot, int languageNumber) const override;
    void VisitFields(Engine::FieldVisitor& visitor) override;
    void OnAfterLoad() override;

private:
    std::string label_;
    UiSubscription<Engine::InputField, std::string> changed_;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::MenuInputType> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
