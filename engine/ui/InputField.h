#pragma once
// A one-line text entry. A click (or a submit while selected) starts editing; while editing, the
// text typed this frame is inserted at the caret, Backspace deletes the character before it,
// Left/Right move it, and Return, Escape or losing the selection end editing (running onEndEdit).
// Typed characters that the content type refuses, and any beyond characterLimit (in characters;
// 0 = no limit), are dropped. While editing, keyboard moves and submits go to the field, not to
// navigation.
//
// The field shows its text in `textComponent`, and `placeholder` (e.g. a grey hint) only while
// the text is empty. Each change of text runs onValueChanged, then the C++ subscribers.
//
// Fields: those of Selectable, "textComponent" (a Text), "placeholder" (a Graphic), "text",
// "characterLimit" (default 0), "contentType" ("Standard" 0, "IntegerNumber" 1, "DecimalNumber"
// 2, "Alphanumeric" 3), "onValueChanged", "onEndEdit" (callback lists).

#include <span>
#include <string>

#include "engine/core/Callbacks.h"
#include "engine/core/SubscriberList.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Text;

enum class InputContentType : int { Standard = 0, IntegerNumber = 1, DecimalNumber = 2, Alphanumeric = 3 };

template <>
struct EnumTraits<InputContentType> {
    static std::span<const EnumName> Names();
};

class InputField final : public Selectable,
                         public IPointerClickHandler,
                         public IUpdateSelectedHandler,
                         public ISubmitHandler {
public:
    // Data fields.
    Handle<Text> textComponent;
    Handle<Graphic> placeholder;
    std::string text;
    int characterLimit = 0;
    InputContentType contentType = InputContentType::Standard;
    CallbackList onValueChanged;
    CallbackList onEndEdit;

    SubscriberList<std::string>& ValueChanged() { return valueChanged_; }
    SubscriberList<std::string>& EndEdit() { return endEdit_; }

    // Replaces the text (filtered and limited like typing) and puts the caret at its end.
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);

    bool IsEditing() const { return editing_; }
    void ActivateInputField();
    void DeactivateInputField();
    // In characters from the start, 0..length.
    int GetCaretPosition() const { return caret_; }
    void SetCaretPosition(int position);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    void VisitFields(FieldVisitor& visitor) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Accepts(char32_t c, const std::u32string& current, std::size_t at) const;
    std::u32string Filtered(const std::string& value) const;
    // Inserts what the field accepts of `typed` at the caret; true when the text changed.
    bool Insert(std::u32string_view typed);
    void Assign(const std::u32string& characters, bool notify);
    void UpdateDisplay();

    bool editing_ = false;
    int caret_ = 0;
    SubscriberList<std::string> valueChanged_{"onValueChanged"};
    SubscriberList<std::string> endEdit_{"onEndEdit"};
};

}  // namespace Engine
