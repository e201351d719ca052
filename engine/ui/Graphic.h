#pragma once
// The base of everything a canvas draws and hit-tests: images and texts. A graphic fills its
// object's RectTransform rectangle.
//
// Hit test: a graphic takes a pointer hit when it is enabled on an active object, raycastTarget is
// set, the point falls inside its rectangle, and every hit filter on its object and its ancestors
// up to the root canvas accepts the point (RaycastFilter.h; canvas groups, rect masks). Opacity
// does not matter: a fully transparent image still takes hits.
//
// Drawn colour = color x the transition tint a Selectable puts on its target graphic x the alpha of
// the canvas groups above.
//
// Fields: "enabled", "color" (default opaque white), "raycastTarget" (default true).

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Engine {

class Camera;
class Canvas;
class RectTransform;
struct UiDrawContext;

class Graphic : public Component {
public:
    // Data fields.
    Color color;
    bool raycastTarget = true;

    // The RectTransform on the same object; one is added when the graphic first wakes without
    // one, so this is nullptr only before that.
    RectTransform* GetRectTransform() const;
    // The root canvas it is drawn on, or nullptr.
    Canvas* GetCanvas() const;

    // See the top of this file.
    virtual bool Raycast(const Vector2& screenPoint);

    // Set by a Selectable's colour transition; opaque white when none.
    const Color& GetTransitionTint() const { return transitionTint_; }
    void SetTransitionTint(const Color& tint) { transitionTint_ = tint; }
    // color x tint, with the alpha multiplied by `groupAlpha`.
    Color DrawColor(float groupAlpha) const;

    // Adds the graphic's draw items (called for enabled graphics on active objects only).
    virtual void AppendDrawItems(const UiDrawContext& context) = 0;

    void VisitFields(FieldVisitor& visitor) override;
    void Awake() override;

protected:
    Graphic() = default;
    // The screen corners of a rectangle in the element's local space, in DrawQuad order (xMin yMin,
    // xMax yMin, xMax yMax, xMin yMax); the element must be placed (the canvas update does that).
    void LocalRectToScreen(const Rect& local, const Canvas& canvas, Vector2 (&corners)[4]) const;

private:
    Color transitionTint_;
};

// True when every hit filter on `object` and its ancestors (up to and including the root canvas's
// object) accepts the point; canvas groups are counted as CanvasGroup.h describes.
bool PassesRaycastFilters(const SceneObject& object, const Vector2& screenPoint, const Camera* eventCamera);

}  // namespace Engine
