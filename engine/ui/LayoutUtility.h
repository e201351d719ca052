#pragma once
// The layout sizes of an element, combined from every enabled ILayoutElement on its object (see
// LayoutInterfaces.h). An object without an opinion has minimum 0, preferred equal to its minimum,
// and flexible 0; the preferred size is never below the minimum.

#include "engine/ui/RectTransform.h"

namespace Engine {

namespace LayoutUtility {

float GetMinSize(const RectTransform& rect, RectAxis axis);
float GetPreferredSize(const RectTransform& rect, RectAxis axis);
float GetFlexibleSize(const RectTransform& rect, RectAxis axis);

// True when the element takes part in its parent's layout: active, and no enabled ILayoutIgnorer
// on it asks to be ignored.
bool TakesPartInLayout(const RectTransform& rect);

}  // namespace LayoutUtility

}  // namespace Engine
