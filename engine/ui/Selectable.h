#pragma once
// The base of every control (buttons, toggles, sliders, input fields): whether it can be used,
// its look in each state, and keyboard/controller navigation between controls.
//
// State, first that applies: Disabled (not interactable), Pressed (a pointer pressed on it with
// the left button is still down), Selected (it is the event system's selected object),
// Highlighted (a pointer is over it), Normal. With the ColorTint transition the target graphic
// (the Graphic on the same object when not set) is tinted with the state's colour x
// colorMultiplier, at once.
//
// IsInteractable() needs the control's own flag and every canvas group above allowing interaction
// (CanvasGroup.h). A pointer press with the left button on an interactable control whose
// navigation mode is not None selects it.
//
// Navigation: a move from the selected control goes, with Explicit, to the control named for that
// direction; with Automatic (Horizontal / Vertical: only along that axis) to the interactable
// control whose centre lies most nearly ahead: among those in front of the edge point of this
// control in that direction, the one with the largest (distance ahead) / (squared distance).
// With None, the control is never selected by navigation or by a press.
//
// Fields: "interactable" (default true), "transition" ("None" 0, "ColorTint" 1; default
// ColorTint), "colors" ({"normalColor", "highlightedColor", "pressedColor", "selectedColor",
// "disabledColor", "colorMultiplier"}), "targetGraphic" (a Graphic), "navigation" ({"mode":
// "None" 0 | "Horizontal" 1 | "Vertical" 2 | "Automatic" 3 | "Explicit" 4, "selectOnUp",
// "selectOnDown", "selectOnLeft", "selectOnRight"}).

#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {

class Graphic;
class RectTransform;
class Selectable;

enum class SelectionState : int { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };
enum class SelectableTransition : int { None = 0, ColorTint = 1 };
enum class NavigationMode : int { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };

template <>
struct EnumTraits<SelectableTransition> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<NavigationMode> {
    static std::span<const EnumName> Names();
};

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;

    const Color& ForState(SelectionState state) const;
    void VisitFields(FieldVisitor& visitor);
};

struct Navigation {
    NavigationMode mode = NavigationMode::Automatic;
    Handle<Selectable> selectOnUp;
    Handle<Selectable> selectOnDown;
    Handle<Selectable> selectOnLeft;
    Handle<Selectable> selectOnRight;

    void VisitFields(FieldVisitor& visitor);
};

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
public:
    // Data fields.
    bool interactable = true;
    SelectableTransition transition = SelectableTransition::ColorTint;
    ColorBlock colors;
    Handle<Graphic> targetGraphic;
    Navigation navigation;

    ~Selectable() override;

    // The own flag and the canvas groups above.
    bool IsInteractable() const;
    void SetInteractable(bool value);
    SelectionState GetCurrentState() const;
    // The tint for the current state, applied to the target graphic (see above).
    void ApplyTransition();

    // Makes this the current event system's selected object (nothing without an event system).
    void Select();

    // The control a move in `direction` leads to (see Navigation above); nullptr when none.
    Selectable* FindSelectable(Vector2 direction) const;
    Selectable* FindSelectableOnLeft() const;
    Selectable* FindSelectableOnRight() const;
    Selectable* FindSelectableOnUp() const;
    Selectable* FindSelectableOnDown() const;

    // Every enabled control on an active object, in the order they were enabled.
    static std::vector<Selectable*> AllSelectables();

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;

    void VisitFields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    Selectable() = default;
    bool IsPointerInside() const { return !pointersInside_.empty(); }
    bool IsPressed() const { return !pointersDown_.empty(); }
    bool HasSelection() const { return hasSelection_; }
    RectTransform* GetRectTransform() const;

private:
    void Navigate(AxisEventData& eventData, Selectable* target);

    std::vector<int> pointersInside_;
    std::vector<int> pointersDown_;
    bool hasSelection_ = false;
};

}  // namespace Engine
