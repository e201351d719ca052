/*
 * Edits a single line of text held as UTF-8, with a caret counted in code points. Clicking or
 * submitting starts an edit, OnUpdateSelected applies each frame's keys to it, and Return, Escape,
 * deselection or disabling ends it. Typed text passes through Insert and text set from code
 * through Filtered; both use Accepts for each character and then store the result with Assign,
 * which refreshes the display and notifies listeners.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <array>

#include "engine/core/SceneObject.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/input/Input.h"
#include "engine/text/Utf8.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

constexpr std::array<EnumName, 4> kContentTypeNames{{
    {0, "Standard"},
    {1, "IntegerNumber"},
    {2, "DecimalNumber"},
    {3, "Alphanumeric"},
}};

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

}  // namespace

std::span<const EnumName> EnumTraits<InputContentType>::Names() {
    return kContentTypeNames;
}

// `current` is the text built so far and `at` the index where c would go. A characterLimit of 0 or
// less means no limit. In the number types a minus is taken only at index 0 and only once: with
// "12", typing "-" at the start gives "-12", but after the 1 it is dropped.
bool InputField::Accepts(char32_t c, const std::u32string& current, std::size_t at) const {
    if (characterLimit > 0 && current.size() >= static_cast<std::size_t>(characterLimit))
        return false;
    switch (contentType) {
        case InputContentType::IntegerNumber:
            return IsDigit(c) || (c == U'-' && at == 0 && current.find(U'-') == std::u32string::npos);
        case InputContentType::DecimalNumber:
            return IsDigit(c) || (c == U'-' && at == 0 && current.find(U'-') == std::u32string::npos) ||
                   (c == U'.' && current.find(U'.') == std::u32string::npos);
        case InputContentType::Alphanumeric:
            return IsDigit(c) || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
        case InputContentType::Standard:
        default:
            // One line: no line breaks or other control characters.
            return c >= 0x20 && c != 0x7F;
    }
}

// Rejected characters are skipped and the rest still go in. With text "ab", caret 1, a limit of 3
// and "xy" typed, x makes "axb", y is over the limit, and the caret ends at 2.
bool InputField::Insert(std::u32string_view typed) {
    std::u32string characters = DecodeUtf8(text);
    std::size_t at = std::min(static_cast<std::size_t>(std::max(caret_, 0)), characters.size());
    bool changed = false;
    for (const char32_t c : typed) {
        if (!Accepts(c, characters, at))
            continue;
        characters.insert(characters.begin() + static_cast<std::ptrdiff_t>(at), c);
        ++at;
        changed = true;
    }
    // Stored before Assign, which clamps the caret and calls listeners; they then see it behind
    // the inserted characters.
    caret_ = static_cast<int>(at);
    if (changed)
        Assign(characters, true);
    return changed;
}

void InputField::Assign(const std::u32string& characters, bool notify) {
    std::string encoded = EncodeUtf8(characters);
    // Compared before text is overwritten. Listeners run last, when text, caret and display
    // already agree, and hear nothing if the value stayed the same.
    const bool changed = encoded != text;
    text = std::move(encoded);
    caret_ = std::clamp(caret_, 0, static_cast<int>(characters.size()));
    UpdateDisplay();
    if (changed && notify) {
        onValueChanged.Invoke();
        valueChanged_.Raise(text);
    }
}

std::u32string InputField::Filtered(const std::string& value) const {
    std::u32string accepted;
    for (const char32_t c : DecodeUtf8(value)) {
        // Each character is checked against those already accepted, so "1.2.3" as a DecimalNumber
        // becomes "1.23".
        if (Accepts(c, accepted, accepted.size()))
            accepted.push_back(c);
    }
    return accepted;
}

void InputField::SetText(const std::string& value) {
    const std::u32string accepted = Filtered(value);
    caret_ = static_cast<int>(accepted.size());
    Assign(accepted, true);
}

void InputField::SetTextWithoutNotify(const std::string& value) {
    const std::u32string accepted = Filtered(value);
    caret_ = static_cast<int>(accepted.size());
    Assign(accepted, false);
}

void InputField::SetCaretPosition(int position) {
    caret_ = std::clamp(position, 0, static_cast<int>(CountCodepoints(text)));
}

void InputField::ActivateInputField() {
    if (!IsActiveAndEnabled() || !IsInteractable() || editing_)
        return;
    // Set before the selection changes, so that a handler calling back into this method returns at
    // once.
    editing_ = true;
    caret_ = static_cast<int>(CountCodepoints(text));
    EventSystem* events = EventSystem::Current();
    // During a selection change the request would be refused with a warning, so it is not made.
    if (events && events->GetSelectedGameObject() != &GetSceneObject() && !events->AlreadySelecting())
        events->SetSelectedGameObject(&GetSceneObject());
}

void InputField::DeactivateInputField() {
    if (!editing_)
        return;
    // Cleared before the listeners run, so a nested call does nothing and each edit reports its
    // end once.
    editing_ = false;
    onEndEdit.Invoke();
    endEdit_.Raise(text);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left)
        ActivateInputField();
}

void InputField::OnUpdateSelected(BaseEventData& eventData) {
    if (!editing_)
        return;
    const InputState& input = Input::Current().State();
    // Marks the event as consumed for as long as the field is editing, whether or not a key was
    // pressed.
    eventData.Use();
    // Checked first, so text typed in the same frame as Return or Escape is not inserted. Both
    // keys keep the text as it stands; Escape does not restore the earlier value.
    if (input.GetKeyDown(Key::Return) || input.GetKeyDown(Key::Escape)) {
        DeactivateInputField();
        return;
    }
    // Typed text goes in before Backspace is handled, so when both arrive in one frame Backspace
    // removes the last character just inserted.
    if (!input.TypedText().empty())
        Insert(DecodeUtf8(input.TypedText()));
    if (input.GetKeyDown(Key::Backspace) && caret_ > 0) {
        std::u32string characters = DecodeUtf8(text);
        // Limits the caret to the text's current length before erasing. With "abc" and caret 3,
        // index 2 is erased and the caret becomes 2.
        const auto at = std::min(static_cast<std::size_t>(caret_), characters.size());
        if (at > 0) {
            characters.erase(at - 1, 1);
            caret_ = static_cast<int>(at - 1);
            Assign(characters, true);
        }
    }
    if (input.GetKeyDown(Key::Left))
        SetCaretPosition(caret_ - 1);
    if (input.GetKeyDown(Key::Right))
        SetCaretPosition(caret_ + 1);
}

void InputField::OnSubmit(BaseEventData& eventData) {
    (void)eventData;
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    Selectable::OnDeselect(eventData);
    DeactivateInputField();
}

void InputField::UpdateDisplay() {
    if (Text* shown = textComponent.Get())
        shown->text = text;
    // The placeholder is enabled only while the text is empty, even during an edit.
    if (Graphic* hint = placeholder.Get())
        hint->SetEnabled(text.empty());
}

void InputField::VisitFields(FieldVisitor& visitor) {
    Selectable::VisitFields(visitor);
    visitor.Field("textComponent", textComponent);
    visitor.Field("placeholder", placeholder);
    visitor.Field("text", text);
    visitor.Field("characterLimit", characterLimit);
    visitor.Field("contentType", contentType);
    visitor.Field("onValueChanged", onValueChanged);
    visitor.Field("onEndEdit", onEndEdit);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    // A text filled in through VisitFields has not gone through Assign, so the caret and display
    // are brought in line with it here.
    caret_ = static_cast<int>(CountCodepoints(text));
    UpdateDisplay();
}

void InputField::OnDisable() {
    // Ends a running edit before the base class is disabled, so end-edit listeners still receive
    // the text.
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace Engine
