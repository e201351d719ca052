/*
 * Turns typed, loaded or scripted text into a label that fits one menu box. FilterMenuInputText
 * walks the UTF-8 text one code point at a time and keeps or drops whole characters. While a field
 * is bound, its change signal calls SetLabel, which stores the filtered text and writes it back
 * without notifying. VisitFields can put raw text in label_, so OnAfterLoad has to run after it.
 */
#include "tavo/menus/elements/MenuInput.h"

#include <cstdint>

#include "engine/ui/Text.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/menus/Menu.h"
#include "tavo/menus/PlayerMenus.h"

namespace Tavo {

namespace {

// The length of the UTF-8 sequence starting at text[i] and its code point; 0 for a broken one.
std::size_t DecodeMenuInputCodePoint(const std::string& text, std::size_t i, std::uint32_t& codePoint) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    // The lead byte's high bits give the length and its low bits the first part of the value. E3
    // 81 82 starts with 3, then (3 << 6) | 1 = 193, then (193 << 6) | 2 = 0x3042.
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
    } else {
        return 0;
    }
    // Checked before the loop below, which would otherwise read past the end when the text stops
    // in mid-sequence.
    if (i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // Overlong forms and surrogates are broken text.
    const std::uint32_t minimum = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    // C1 81 would decode to 0x41, the letter A, but two-byte forms start at 0x80, so it is
    // refused.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

bool MenuInputAllows(std::uint32_t c, MenuInputType type, bool allowSpaces) {
    // Spaces are settled before the type is looked at, so allowSpaces alone decides: NumbericOnly
    // can take them and AllowSpecialCharacters can refuse them.
    if (c == ' ' || c == 0x3000)  // ideographic space too
        return allowSpaces;
    // Must come before the switch, where AlphaNumeric accepts everything from 0x80 up and would
    // let the controls 0x80 to 0x9F through.
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0))
        return false;
    const bool digit = c >= '0' && c <= '9';
    switch (type) {
        case MenuInputType::NumbericOnly:
            return digit;
        case MenuInputType::AlphaNumeric:
            return digit || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80;
        case MenuInputType::AllowSpecialCharacters:
            return true;
    }
    return false;
}

}  // namespace

std::string FilterMenuInputText(const std::string& text, MenuInputType inputType, int characterLimit,
                                bool allowSpaces) {
    std::string result;
    int count = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::uint32_t codePoint = 0;
        const std::size_t length = DecodeMenuInputCodePoint(text, i, codePoint);
        if (length == 0) {
            // Skips one byte, not the length the lead byte claimed, so a good character right
            // after it survives: E3 41 loses E3 and keeps A.
            ++i;
            continue;
        }
        if (MenuInputAllows(codePoint, inputType, allowSpaces)) {
            // Only kept characters count. With AlphaNumeric and a limit of 3, "a-b-cd" gives
            // "abc": the dashes use up nothing, and d ends the loop.
            if (characterLimit > 0 && count >= characterLimit)
                break;
            result.append(text, i, length);
            ++count;
        }
        i += length;
    }
    return result;
}

void MenuInput::SetLabel(const std::string& text) {
    label_ = FilterMenuInputText(text, inputType, characterLimit, allowSpaces);
    // The silent write keeps this from calling itself again through the field's change signal.
    if (auto* field = changed_.Get(); field && field->text != label_)
        field->SetTextWithoutNotify(label_);
}

bool MenuInput::BindUI(Menu& menu, Engine::SceneObject& canvasRoot) {
    if (!MenuElement::BindUI(menu, canvasRoot))
        return false;
    Engine::SceneObject* object = LinkedObject();
    // An element without a linked object is still a successful bind; there is just no field to
    // connect.
    if (!object)
        return true;
    auto* field = object->GetComponent<Engine::InputField>();
    if (!field) {
        ReportMissingLinkedObject(menu, "InputField");
        return false;
    }
    if (Engine::Text* text = field->textComponent.Get())
        text->richText = false;
    field->characterLimit = characterLimit > 0 ? characterLimit : 0;
    changed_.Subscribe(*field, &Engine::InputField::ValueChanged,
                       [this](std::string typed) { SetLabel(typed); });
    // Comes after the limit is set, and replaces whatever text the field held with the stored
    // label.
    field->SetTextWithoutNotify(label_);
    return true;
}

void MenuInput::UnbindUI() {
    changed_.Reset();
    MenuElement::UnbindUI();
}

void MenuInput::ProcessClick(Menu& menu, int slot, MouseState mouseState) {
    if (!isClickable)
        return;
    // Done before the base handling, so this box is already the selected one when that runs.
    if (PlayerMenus* menus = KickStarter::playerMenus())
        menus->SelectInputBox(this);
    MenuElement::ProcessClick(menu, slot, mouseState);
}

std::string MenuInput::GetLabel(int slot, int languageNumber) const {
    (void)slot;
    (void)languageNumber;
    return label_;
}

void MenuInput::OnAfterLoad() {
    MenuElement::OnAfterLoad();
    // VisitFields reads the label before inputType, characterLimit and allowSpaces, so filtering
    // has to wait until all of them are in.
    label_ = FilterMenuInputText(label_, inputType, characterLimit, allowSpaces);
}

void MenuInput::VisitFields(Engine::FieldVisitor& v) {
    MenuElement::VisitFields(v);
    v.Field("label", label_);
    v.Field("inputType", inputType);
    v.Field("characterLimit", characterLimit);
    v.Field("linkedButton", linkedButton);
    v.Field("allowSpaces", allowSpaces);
    v.Field("requireSelection", requireSelection);
}

}  // namespace Tavo

namespace Engine {

std::span<const EnumName> EnumTraits<Tavo::MenuInputType>::Names() {
    static constexpr EnumName names[] = {
        {0, "AlphaNumeric"}, {1, "NumbericOnly"}, {2, "AllowSpecialCharacters"}};
    return names;
}

}  // namespace Engine
