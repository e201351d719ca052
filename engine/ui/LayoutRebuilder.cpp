/*
 * Flattens the active subtree into one parents-first list and walks it four times: backwards to
 * gather sizes, forwards to apply them, first for widths and then for heights. Components are
 * reached through each RectTransform's parts and called only while enabled.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

// The active elements of the subtree, parents before children.
void CollectPreOrder(RectTransform& rect, std::vector<RectTransform*>& out) {
    // An inactive object ends the descent, so an inactive root makes the rebuild do nothing. A
    // child without a RectTransform is skipped together with everything below it.
    const SceneObject& object = rect.GetSceneObject();
    if (!object.IsActiveInHierarchy())
        return;
    out.push_back(&rect);
    for (std::size_t i = 0; i < object.GetChildCount(); ++i) {
        if (RectTransform* child = RectTransform::Of(*object.GetChild(i)))
            CollectPreOrder(*child, out);
    }
}

// Over a copy of the list, so a callback that changes the object's components cannot break the loop.
template <class I, class F>
void ForEachEnabled(std::vector<ComponentPart<I>> parts, F&& call) {
    for (const auto& [component, part] : parts) {
        if (component->IsActiveAndEnabled())
            call(*part);
    }
}

// Reversing the parents-first order puts every child before its parent: A, B, C becomes C, B, A. A
// group can then sum sizes its children have already computed.
void CalculateInputs(const std::vector<RectTransform*>& preOrder, bool horizontal) {
    for (auto it = preOrder.rbegin(); it != preOrder.rend(); ++it) {
        ForEachEnabled((*it)->GetParts().layoutElements, [horizontal](ILayoutElement& element) {
            if (horizontal)
                element.CalculateLayoutInputHorizontal();
            else
                element.CalculateLayoutInputVertical();
        });
    }
}

// Parents go first because a nested group divides up the size its parent has just given it.
void SetLayouts(const std::vector<RectTransform*>& preOrder, bool horizontal) {
    auto run = [horizontal](ILayoutController& controller) {
        if (horizontal)
            controller.SetLayoutHorizontal();
        else
            controller.SetLayoutVertical();
    };
    for (RectTransform* rect : preOrder) {
        ForEachEnabled(rect->GetParts().selfControllers, run);
        ForEachEnabled(rect->GetParts().controllers, run);
    }
}

}  // namespace

// The list is built once for all four steps, so objects activated or added by a callback wait for
// the next rebuild. Widths must be applied before vertical inputs are calculated, since a height
// may depend on the final width.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    std::vector<RectTransform*> preOrder;
    CollectPreOrder(root, preOrder);
    CalculateInputs(preOrder, true);
    SetLayouts(preOrder, true);
    CalculateInputs(preOrder, false);
    SetLayouts(preOrder, false);
}

}  // namespace Engine
