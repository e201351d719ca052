#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

// The active objects of the subtree with a RectTransform, parents before children.
void CollectPreOrder(SceneObject& object, std::vector<SceneObject*>& out) {
    if (!object.IsActiveInHierarchy() || !object.GetComponent<RectTransform>())
        return;
    out.push_back(&object);
    for (std::size_t i = 0; i < object.GetChildCount(); ++i)
        CollectPreOrder(*object.GetChild(i), out);
}

template <class T, class F>
void ForEachEnabled(SceneObject& object, F&& call) {
    // By index, so the loop stays valid whatever a callback adds to the object.
    for (std::size_t i = 0; i < object.GetComponentCount(); ++i) {
        Component* component = object.GetComponentAt(i);
        auto* typed = component ? dynamic_cast<T*>(component) : nullptr;
        if (typed && component->IsActiveAndEnabled())
            call(*typed);
    }
}

void CalculateInputs(const std::vector<SceneObject*>& preOrder, bool horizontal) {
    for (auto it = preOrder.rbegin(); it != preOrder.rend(); ++it) {
        ForEachEnabled<ILayoutElement>(**it, [horizontal](ILayoutElement& element) {
            if (horizontal)
                element.CalculateLayoutInputHorizontal();
            else
                element.CalculateLayoutInputVertical();
        });
    }
}

void SetLayouts(const std::vector<SceneObject*>& preOrder, bool horizontal) {
    auto run = [horizontal](ILayoutController& controller) {
        if (horizontal)
            controller.SetLayoutHorizontal();
        else
            controller.SetLayoutVertical();
    };
    for (SceneObject* object : preOrder) {
        ForEachEnabled<ILayoutSelfController>(*object, run);
        ForEachEnabled<ILayoutController>(*object, [&run](ILayoutController& controller) {
            if (!dynamic_cast<ILayoutSelfController*>(&controller))
                run(controller);
        });
    }
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    std::vector<SceneObject*> preOrder;
    CollectPreOrder(root.GetSceneObject(), preOrder);
    CalculateInputs(preOrder, true);
    SetLayouts(preOrder, true);
    CalculateInputs(preOrder, false);
    SetLayouts(preOrder, false);
}

}  // namespace Engine
