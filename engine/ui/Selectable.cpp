/*
 * Keeps the interaction state of a control, tints its graphic to match and moves the selection
 * between controls. Pointer and selection handlers record what happened and then call
 * ApplyTransition, which works out the state afresh each time. A move event goes from OnMove
 * through the finder for its direction to Navigate, which asks the event system to select the
 * target. The finders search a registry shared by the controls, which OnEnable joins and OnDisable
 * leaves.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/EnabledRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

// Created on first use, so it exists before any control can register, whatever the order in which
// static objects are initialised.
EnabledRegistry<Selectable>& EnabledSelectables() {
    static EnabledRegistry<Selectable> selectables;
    return selectables;
}

// The numbers in these two tables must match the values of the enums they name.
constexpr std::array<EnumName, 2> kTransitionNames{{{0, "None"}, {1, "ColorTint"}}};
constexpr std::array<EnumName, 5> kNavigationModeNames{{
    {0, "None"},
    {1, "Horizontal"},
    {2, "Vertical"},
    {3, "Automatic"},
    {4, "Explicit"},
}};

// Keeps each id once, so a pointer reported twice is still cleared by a single removal.
void AddId(std::vector<int>& ids, int id) {
    if (std::find(ids.begin(), ids.end(), id) == ids.end())
        ids.push_back(id);
}

void RemoveId(std::vector<int>& ids, int id) {
    // An id that is not in the list is ignored, so an exit or release without a matching start
    // does no harm.
    std::erase(ids, id);
}

// The point on the rectangle's edge in direction `direction` (local units) from its centre.
Vector2 PointOnRectEdge(const Rect& rect, Vector2 direction) {
    // Scales the direction until its larger part is 1, which reaches the border. For (0.6, 0.8)
    // this gives (0.75, 1), and on a 200 by 40 rectangle the point lies (75, 20) from the centre,
    // on the top edge. A zero direction yields the centre.
    if (direction.SqrMagnitude() > 0) {
        const float largest = std::max(std::fabs(direction.x), std::fabs(direction.y));
        direction = direction / largest;
    }
    return rect.Center() + Vector2::Scale(rect.Size(), direction * 0.5f);
}

}  // namespace

std::span<const EnumName> EnumTraits<SelectableTransition>::Names() {
    return kTransitionNames;
}
std::span<const EnumName> EnumTraits<NavigationMode>::Names() {
    return kNavigationModeNames;
}

// Returns a reference into this block, so it must not outlive the block. An unknown state falls
// back to the normal colour.
const Color& ColorBlock::ForState(SelectionState state) const {
    switch (state) {
        case SelectionState::Highlighted:
            return highlightedColor;
        case SelectionState::Pressed:
            return pressedColor;
        case SelectionState::Selected:
            return selectedColor;
        case SelectionState::Disabled:
            return disabledColor;
        case SelectionState::Normal:
        default:
            return normalColor;
    }
}

void ColorBlock::VisitFields(FieldVisitor& visitor) {
    visitor.Field("normalColor", normalColor);
    visitor.Field("highlightedColor", highlightedColor);
    visitor.Field("pressedColor", pressedColor);
    visitor.Field("selectedColor", selectedColor);
    visitor.Field("disabledColor", disabledColor);
    visitor.Field("colorMultiplier", colorMultiplier);
}

void Navigation::VisitFields(FieldVisitor& visitor) {
    visitor.Field("mode", mode);
    visitor.Field("selectOnUp", selectOnUp);
    visitor.Field("selectOnDown", selectOnDown);
    visitor.Field("selectOnLeft", selectOnLeft);
    visitor.Field("selectOnRight", selectOnRight);
}

Selectable::~Selectable() = default;

bool Selectable::IsInteractable() const {
    // The control's own flag and the canvas groups must both allow it, so a true flag alone does
    // not make the control usable.
    return interactable && CanvasGroup::GroupsAllowInteraction(GetSceneObject());
}

void Selectable::SetInteractable(bool value) {
    interactable = value;
    // Setting the field alone would leave the old tint in place until the next event.
    ApplyTransition();
}

// The order of the tests is the priority: a control that is both selected and under the pointer
// reports Selected, and one that is not interactable reports Disabled even while pressed.
SelectionState Selectable::GetCurrentState() const {
    if (!IsInteractable())
        return SelectionState::Disabled;
    if (IsPressed())
        return SelectionState::Pressed;
    if (hasSelection_)
        return SelectionState::Selected;
    if (IsPointerInside())
        return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::ApplyTransition() {
    // Other modes leave the graphic's tint as it stands; nothing here resets an earlier one.
    if (transition != SelectableTransition::ColorTint)
        return;
    if (Graphic* graphic = targetGraphic.Get())
        graphic->SetTransitionTint(colors.ForState(GetCurrentState()) * colors.colorMultiplier);
}

RectTransform* Selectable::GetRectTransform() const {
    return RectTransform::Of(GetSceneObject());
}

void Selectable::Select() {
    EventSystem* events = EventSystem::Current();
    // A request made while the event system is already changing the selection is dropped, so a
    // selection handler cannot start a nested change through here.
    if (!events || events->AlreadySelecting())
        return;
    events->SetSelectedGameObject(&GetSceneObject());
}

Selectable* Selectable::FindSelectable(Vector2 direction) const {
    RectTransform* ownRect = GetRectTransform();
    if (!ownRect || direction.SqrMagnitude() == 0)
        return nullptr;
    // Unit length makes the dot product below a distance along the direction.
    direction = direction.Normalized();
    const Transform& transform = GetTransform();
    // The edge point in the direction, found in local space so rotated controls work too.
    const Vector3 localDirection3 = transform.InverseTransformDirection({direction.x, direction.y, 0});
    // The search starts at the border, not the centre, so a wide control does not count its own
    // half width as distance to its neighbours.
    const Vector2 localEdge = PointOnRectEdge(ownRect->GetRect(), {localDirection3.x, localDirection3.y});
    const Vector3 from = transform.TransformPoint({localEdge.x, localEdge.y, 0});

    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* other : AllSelectables()) {
        // Controls with navigation None can neither be found here nor be selected by a press in
        // OnPointerDown.
        if (other == this || !other->IsInteractable() || other->navigation.mode == NavigationMode::None)
            continue;
        RectTransform* otherRect = other->GetRectTransform();
        if (!otherRect)
            continue;
        const Vector2 centre = otherRect->GetRect().Center();
        const Vector3 to = other->GetTransform().TransformPoint({centre.x, centre.y, 0});
        const Vector2 offset{to.x - from.x, to.y - from.y};
        const float ahead = Vector2::Dot(direction, offset);
        // Drops candidates behind or exactly beside the starting point. It also drops a zero
        // offset, which would otherwise divide by zero below.
        if (ahead <= 0)
            continue;
        // Equals the cosine of the angle divided by the distance, so near and well-aligned
        // controls win. Going right, an offset of (100, 0) scores 100 / 10000 = 0.01 and (60, 80)
        // only 60 / 10000 = 0.006, although both are 100 away. On a tie the control listed first
        // stays.
        const float score = ahead / offset.SqrMagnitude();
        if (score > bestScore) {
            bestScore = score;
            best = other;
        }
    }
    return best;
}

Selectable* Selectable::FindSelectableOnLeft() const {
    // Explicit mode uses the assigned target even when it is empty and does not fall back to a
    // search. The other three finders follow the same pattern for their directions.
    if (navigation.mode == NavigationMode::Explicit)
        return navigation.selectOnLeft.Get();
    if (navigation.mode == NavigationMode::Horizontal || navigation.mode == NavigationMode::Automatic)
        return FindSelectable(Vector2::Left());
    return nullptr;
}

Selectable* Selectable::FindSelectableOnRight() const {
    if (navigation.mode == NavigationMode::Explicit)
        return navigation.selectOnRight.Get();
    if (navigation.mode == NavigationMode::Horizontal || navigation.mode == NavigationMode::Automatic)
        return FindSelectable(Vector2::Right());
    return nullptr;
}

Selectable* Selectable::FindSelectableOnUp() const {
    if (navigation.mode == NavigationMode::Explicit)
        return navigation.selectOnUp.Get();
    // Horizontal and None find nothing here, so the selection stays where it is.
    if (navigation.mode == NavigationMode::Vertical || navigation.mode == NavigationMode::Automatic)
        return FindSelectable(Vector2::Up());
    return nullptr;
}

Selectable* Selectable::FindSelectableOnDown() const {
    if (navigation.mode == NavigationMode::Explicit)
        return navigation.selectOnDown.Get();
    if (navigation.mode == NavigationMode::Vertical || navigation.mode == NavigationMode::Automatic)
        return FindSelectable(Vector2::Down());
    return nullptr;
}

// Builds a separate list, so a caller can loop over it while controls are enabled or disabled. The
// pointers are not owned and should not be kept after a control may have been destroyed.
std::vector<Selectable*> Selectable::AllSelectables() {
    std::vector<Selectable*> all;
    EnabledSelectables().ForEach([&all](Selectable& selectable) {
        if (selectable.IsActiveAndEnabled())
            all.push_back(&selectable);
    });
    return all;
}

void Selectable::Navigate(AxisEventData& eventData, Selectable* target) {
    // The event is marked used only when there is somewhere to go. The check matters for explicit
    // targets, which may be inactive, unlike those taken from AllSelectables.
    if (target && target->IsActiveAndEnabled()) {
        eventData.Use();
        target->Select();
    }
}

void Selectable::OnMove(AxisEventData& eventData) {
    switch (eventData.moveDir) {
        case MoveDirection::Left:
            Navigate(eventData, FindSelectableOnLeft());
            break;
        case MoveDirection::Right:
            Navigate(eventData, FindSelectableOnRight());
            break;
        case MoveDirection::Up:
            Navigate(eventData, FindSelectableOnUp());
            break;
        case MoveDirection::Down:
            Navigate(eventData, FindSelectableOnDown());
            break;
        case MoveDirection::None:
            break;
    }
}

void Selectable::OnPointerEnter(PointerEventData& eventData) {
    // Pointers are tracked by id, so one pointer leaving does not cancel the hover of another.
    AddId(pointersInside_, eventData.pointerId);
    ApplyTransition();
}

void Selectable::OnPointerExit(PointerEventData& eventData) {
    RemoveId(pointersInside_, eventData.pointerId);
    ApplyTransition();
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left)
        return;
    // The selection changes before the press is recorded, so the ApplyTransition at the end sees
    // both. A control that cannot be selected still records the press.
    if (IsInteractable() && navigation.mode != NavigationMode::None && eventData.eventSystem)
        eventData.eventSystem->SetSelectedGameObject(&GetSceneObject(), eventData);
    AddId(pointersDown_, eventData.pointerId);
    ApplyTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left)
        return;
    // Done without checking IsInteractable, so a control disabled during a press does not keep the
    // pointer id.
    RemoveId(pointersDown_, eventData.pointerId);
    ApplyTransition();
}

void Selectable::OnSelect(BaseEventData& eventData) {
    (void)eventData;
    hasSelection_ = true;
    ApplyTransition();
}

void Selectable::OnDeselect(BaseEventData& eventData) {
    (void)eventData;
    hasSelection_ = false;
    ApplyTransition();
}

void Selectable::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("interactable", interactable);
    visitor.Field("transition", transition);
    visitor.Field("colors", colors);
    visitor.Field("targetGraphic", targetGraphic);
    visitor.Field("navigation", navigation);
}

void Selectable::Awake() {
    // A graphic that was assigned is kept; otherwise the one on the same object is used.
    if (!targetGraphic.Get())
        targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    EnabledSelectables().Add(*this);
    EventSystem* events = EventSystem::Current();
    // OnDisable clears this flag, and the object may still be the selected one, so it is read back
    // from the event system instead of waiting for OnSelect.
    hasSelection_ = events && events->GetSelectedGameObject() == &GetSceneObject();
    ApplyTransition();
}

void Selectable::OnDisable() {
    EnabledSelectables().Remove(*this);
    // Forgets pointers and selection before the tint is refreshed; ids left here would count as
    // hover or press when the control is enabled again.
    pointersInside_.clear();
    pointersDown_.clear();
    hasSelection_ = false;
    ApplyTransition();
}

}  // namespace Engine
