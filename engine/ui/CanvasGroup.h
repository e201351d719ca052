#pragma once
// Settings shared by a subtree of user-interface elements: an opacity that multiplies every
// graphic beneath, whether its controls can be used, and whether it takes pointer hits at all.
//
// Groups nest: the opacity beneath is the product of every enabled group on the object and its
// ancestors, interactable holds only when every one of them is interactable, and a subtree takes
// hits only when every one of them blocks ray casts. A group with ignoreParentGroups stops the
// walk: the groups above it do not count for its subtree. A disabled group counts as absent.
// A non-interactable group still takes hits (its controls block clicks but do not react); a group
// that does not block ray casts lets hits through to whatever lies beneath.
//
// Fields: "alpha" (0..1, default 1), "interactable" (default true), "blocksRaycasts" (default
// true), "ignoreParentGroups" (default false).

#include "engine/core/Component.h"
#include "engine/ui/RaycastFilter.h"

namespace Engine {

class CanvasGroup final : public Component, public ICanvasRaycastFilter {
public:
    // Data fields.
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The opacity the groups give to `object` (1 when there are none), clamped to 0..1.
    static float GroupAlpha(const SceneObject& object);
    // False when a group that counts for `object` is not interactable.
    static bool GroupsAllowInteraction(const SceneObject& object);

    bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const override;

    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace Engine
