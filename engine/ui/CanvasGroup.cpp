/*
 * Answers what the canvas groups above an object add up to, by climbing from the object to its
 * topmost ancestor. One shared walk serves both the opacity and the interaction query, each
 * passing a callback that folds in one enabled group and may end the walk early.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/math/MathUtil.h"
#include "engine/ui/ElementParts.h"

namespace Engine {
namespace {

// Calls visit for every group that counts for `object`, nearest first; visit returns false to stop.
template <class F>
void ForEachCountingGroup(const SceneObject& object, F&& visit) {
    // Declared outside the loop because PartsOf may return a reference to it, which must stay
    // valid while that object's groups are visited.
    ElementParts scratch;
    for (const SceneObject* at = &object; at; at = at->GetParent()) {
        bool stop = false;
        for (const CanvasGroup* group : PartsOf(*at, scratch).groups) {
            if (!group->IsEnabled())
                continue;
            if (!visit(*group))
                return;
            // Only noted here, so the remaining groups on the same object still count before the
            // climb ends.
            stop = stop || group->ignoreParentGroups;
        }
        if (stop)
            return;
    }
}

}  // namespace

float CanvasGroup::GroupAlpha(const SceneObject& object) {
    float alpha = 1;
    ForEachCountingGroup(object, [&alpha](const CanvasGroup& group) {
        alpha *= MathUtil::Clamp01(group.alpha);
        return true;
    });
    return alpha;
}

bool CanvasGroup::GroupsAllowInteraction(const SceneObject& object) {
    bool allowed = true;
    ForEachCountingGroup(object, [&allowed](const CanvasGroup& group) {
        // Plain assignment is enough: the walk ends at the first false, so a later group cannot
        // turn it back to true.
        allowed = group.interactable;
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const {
    (void)screenPoint;
    (void)eventCamera;
    return blocksRaycasts;
}

void CanvasGroup::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("alpha", alpha);
    visitor.Field("interactable", interactable);
    visitor.Field("blocksRaycasts", blocksRaycasts);
    visitor.Field("ignoreParentGroups", ignoreParentGroups);
}

}  // namespace Engine
