#pragma once
// A canvas: the root of a tree of user-interface elements, drawn over the world.
//
// A root canvas (one with no canvas above it) covers the whole screen, or, in camera mode with a
// camera, that camera's viewport, where it stands facing the camera at planeDistance in front of
// it. Its rectangle is that area in canvas units: pixels divided by the scale factor of the
// CanvasScaler on the same object (1 without one). The canvas places its own Transform so that
// its children's world positions work out: for an overlay canvas, world x and y are screen
// pixels. A canvas in camera mode without a camera is drawn as an overlay.
//
// A canvas below another canvas is an ordinary element of the root canvas's tree: it is drawn
// and hit-tested with it, and its own fields are not used.
//
// Root canvases are drawn by sortingOrder (higher on top); equal orders by hierarchy order (scene
// load order, then depth-first), the later on top. Hit tests go the opposite way.
//
// Fields: "renderMode" ("ScreenSpaceOverlay" 0, "ScreenSpaceCamera" 1), "sortingOrder" (int),
// "worldCamera" (a Camera component), "planeDistance" (world units, default 100).

#include <optional>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

namespace Engine {

class RectTransform;

enum class RenderMode : int { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1 };

template <>
struct EnumTraits<RenderMode> {
    static std::span<const EnumName> Names();
};

class Canvas final : public Component {
public:
    // Data fields.
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    Handle<Camera> worldCamera;
    float planeDistance = 100;

    // True when no ancestor has a canvas.
    bool IsRootCanvas() const;
    // This canvas when it is a root, else the root canvas above it.
    Canvas* GetRootCanvas();

    // The camera the canvas is seen through: worldCamera in camera mode when it is set and
    // enabled; nullptr for an overlay.
    Camera* GetEventCamera() const;
    // The screen area the canvas covers, in pixels.
    Rect GetPixelRect() const;
    // Pixels per canvas unit (the CanvasScaler's factor, else 1); always above 0.
    float GetScaleFactor() const;
    // The canvas's own rectangle size in canvas units.
    Vector2 GetCanvasSize() const;

    // Places the canvas's Transform for the current screen, camera and scale (root canvases only;
    // a nested canvas does nothing).
    void UpdatePlacement();

    // The line of sight through a screen point (for an overlay, straight into the screen).
    Ray ScreenPointToRay(const Vector2& screenPoint) const;
    // A world point as a screen point.
    Vector2 WorldToScreen(const Vector3& world) const;
    // True when a ray through the screen point hits planes behind its origin too (overlays).
    bool AcceptsPointsBehindRay() const { return GetEventCamera() == nullptr; }

    // The enabled root canvases on active objects, bottom first (see the top of this file).
    static std::vector<Canvas*> RootCanvasesInDrawOrder();

    void VisitFields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
