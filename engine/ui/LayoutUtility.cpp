/*
 * Merges the sizes reported by all enabled layout elements on one object into a single value per
 * property and axis. The public getters differ only in the property they ask for, and all fall
 * back to 0.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutInterfaces.h"

namespace Engine::LayoutUtility {
namespace {

enum class Property { Min, Preferred, Flexible };

float Read(const ILayoutElement& element, Property property, RectAxis axis) {
    const bool horizontal = axis == RectAxis::Horizontal;
    switch (property) {
        case Property::Min:
            return horizontal ? element.GetMinWidth() : element.GetMinHeight();
        case Property::Preferred:
            return horizontal ? element.GetPreferredWidth() : element.GetPreferredHeight();
        case Property::Flexible:
        default:
            return horizontal ? element.GetFlexibleWidth() : element.GetFlexibleHeight();
    }
}

// The highest-priority opinion on the object; ties take the larger value. `fallback` when none.
float Combined(const RectTransform& rect, Property property, RectAxis axis, float fallback) {
    // Starting at the lowest int lets any ordinary priority replace the fallback. Priority
    // outranks size: 50 at priority 1 beats 80 at priority 0, while at equal priority 80 wins.
    int bestPriority = std::numeric_limits<int>::min();
    float best = fallback;
    for (const auto& [component, element] : rect.GetParts().layoutElements) {
        if (!component->IsActiveAndEnabled())
            continue;
        const float value = Read(*element, property, axis);
        // A negative value is skipped before its priority is looked at, so a high-priority element
        // set to -1 lets lower ones through. Zero is a real opinion and can override a larger
        // value of lower priority.
        if (value < 0)
            continue;
        const int priority = element->GetLayoutPriority();
        if (priority > bestPriority) {
            bestPriority = priority;
            best = value;
        } else if (priority == bestPriority && value > best) {
            best = value;
        }
    }
    return best;
}

}  // namespace

float GetMinSize(const RectTransform& rect, RectAxis axis) {
    return Combined(rect, Property::Min, axis, 0);
}

float GetPreferredSize(const RectTransform& rect, RectAxis axis) {
    // The two are combined separately and may come from different elements, so a minimum of 50
    // lifts a preferred size of 30 to 50.
    return std::max(GetMinSize(rect, axis), Combined(rect, Property::Preferred, axis, 0));
}

float GetFlexibleSize(const RectTransform& rect, RectAxis axis) {
    return Combined(rect, Property::Flexible, axis, 0);
}

bool TakesPartInLayout(const RectTransform& rect) {
    const SceneObject& object = rect.GetSceneObject();
    if (!object.IsActiveInHierarchy())
        return false;
    // One enabled ignorer that says yes is enough to leave the layout; a disabled one has no say.
    for (const auto& [component, ignorer] : rect.GetParts().layoutIgnorers) {
        if (component->IsActiveAndEnabled() && ignorer->IgnoreLayout())
            return false;
    }
    return true;
}

}  // namespace Engine::LayoutUtility
