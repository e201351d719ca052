/*
 * Sorts an object's components by role in one pass, so that drawing, hit tests and layout can loop
 * over typed lists instead of casting every component. PartsOf gives the parts an element already
 * holds, or collects them into the caller's scratch for an object without a RectTransform.
 */
#include "engine/ui/ElementParts.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

// Starts from an empty value, so a reused scratch keeps nothing of the object before. The casts
// are independent of one another: a CanvasGroup lands in both groups and raycastFilters. Of
// several canvases, scalers or masks the first in component order is kept.
void ElementParts::Collect(const SceneObject& object) {
    *this = ElementParts{};
    for (std::size_t i = 0; i < object.GetComponentCount(); ++i) {
        Component* component = object.GetComponentAt(i);
        if (auto* found = dynamic_cast<Canvas*>(component); found && !canvas)
            canvas = found;
        if (auto* found = dynamic_cast<CanvasScaler*>(component); found && !scaler)
            scaler = found;
        if (auto* found = dynamic_cast<RectMask2D*>(component); found && !mask)
            mask = found;
        if (auto* found = dynamic_cast<CanvasGroup*>(component))
            groups.push_back(found);
        if (auto* found = dynamic_cast<Graphic*>(component))
            graphics.push_back(found);
        if (auto* found = dynamic_cast<ICanvasRaycastFilter*>(component))
            raycastFilters.push_back({component, found});
        if (auto* found = dynamic_cast<ILayoutElement*>(component))
            layoutElements.push_back({component, found});
        if (auto* found = dynamic_cast<ILayoutController*>(component)) {
            // A self controller goes into its own list only, so no controller appears in both.
            if (dynamic_cast<ILayoutSelfController*>(component))
                selfControllers.push_back({component, found});
            else
                controllers.push_back({component, found});
        }
        if (auto* found = dynamic_cast<ILayoutIgnorer*>(component))
            layoutIgnorers.push_back({component, found});
    }
}

// The result may refer to scratch, so it holds only while scratch lives and until the next Collect
// into it.
const ElementParts& PartsOf(const SceneObject& object, ElementParts& scratch) {
    if (const RectTransform* rect = RectTransform::Of(object))
        return rect->GetParts();
    scratch.Collect(object);
    return scratch;
}

// Removing one of three components and appending a new one leaves the count at 3 but changes the
// last id. An object without components gives 0 for both.
ComponentListStamp ComponentListStamp::Of(const SceneObject& object) {
    const std::size_t count = object.GetComponentCount();
    return {count, count > 0 ? object.GetComponentAt(count - 1)->GetInstanceId() : 0};
}

}  // namespace Engine
