#pragma once
// What one frame draws, in the form backends consume. Everything is in screen pixels with the
// origin at the bottom-left corner. Pointers to textures and materials are valid for the frame
// only (until the next Render phase).
//
// Draw order:
//   1. Each camera, by depth (lower first; ties by creation): its viewport is cleared when its
//      clear flags say so, then its world items are drawn, clipped to the viewport. World items
//      are the renderers the camera sees (enabled, object active, object layer in the culling
//      mask), sorted by
//        a. sorting layer (position in the project's table; later layers on top),
//        b. order in layer (higher on top),
//        c. distance from the camera along its view axis, measured at the renderer object's
//           position (farther first, so nearer draws on top),
//        d. creation order (later-created on top).
//      Renderers under a SortingGroup are sorted as one unit by the group's layer, order, position
//      and creation, and by the same keys among themselves inside it.
//   2. Canvas items (the user interface), by sort order (higher on top), ties by call order.
//   3. Immediate items (the immediate drawing pass), by depth (LOWER depth on top), ties by call
//      order (later on top).

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"

namespace Engine {

class Texture;
class Material;

// A textured quad (any four corners; a parallelogram unless a perspective camera made it).
struct DrawQuad {
    const Texture* texture = nullptr;  // nullptr fills with the colour alone
    // The corners at uv (xMin, yMin), (xMax, yMin), (xMax, yMax), (xMin, yMax) of `uv`.
    Vector2 corners[4];
    Rect uv{0, 0, 1, 1};
    Color color;                         // multiplies the texture, alpha included
    const Material* material = nullptr;  // see MaterialShading.h
};

struct DrawLine {
    Vector2 from;
    Vector2 to;
    float width = 1;  // pixels
    Color color;
};

enum class TextAlignment : int {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// A piece of text with one look; a text item is a sequence of runs laid out one after another.
struct TextRun {
    std::string text;  // UTF-8
    Color color;
    float size = 16;  // pixels
    Vector2 offset;   // pixels, added to the run's laid-out position
};

// Text to lay out inside `rect`. Text is drawn by whichever text rasteriser the backend or the
// text module installs (SoftwareRenderer::SetTextRasterizer); the item is kept either way.
struct DrawText {
    Rect rect;
    std::vector<TextRun> runs;
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool wrap = true;
};

struct DrawItem {
    std::variant<DrawQuad, DrawLine, DrawText> shape;
    std::optional<Rect> clip;  // screen pixels; nothing outside it is drawn
};

// One camera's part of the frame.
struct CameraView {
    Handle<Camera> camera;
    Rect pixelRect;  // the viewport; world items are clipped to it
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor;
    std::vector<DrawItem> items;  // in draw order
};

class DrawList {
public:
    // Empties the list for a frame on a screen of that size.
    void Reset(int screenWidth, int screenHeight);
    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }

    // Appends a camera's part (the world recorder does this, cameras in draw order).
    CameraView& AddCameraView(CameraView view);
    const std::vector<CameraView>& CameraViews() const { return cameras_; }

    // For the user interface: an item drawn over the world at canvas sort order `sortOrder`.
    void AddCanvasItem(int sortOrder, DrawItem item);
    // For the immediate drawing pass (see ImmediateDraw.h).
    void AddImmediateItem(float depth, DrawItem item);
    // Drops the immediate items (each run of the immediate pass starts afresh).
    void ClearImmediateItems();
    std::size_t CanvasItemCount() const { return canvas_.size(); }
    std::size_t ImmediateItemCount() const { return immediate_.size(); }

    // Canvas items then immediate items, each in its draw order (see the top of this file).
    // The pointers are valid until the list changes.
    std::vector<const DrawItem*> OverlayInDrawOrder() const;

private:
    // Kept in call order; the overlay order sorts stably by key.
    struct Keyed {
        float key;
        DrawItem item;
    };

    int screenWidth_ = 0;
    int screenHeight_ = 0;
    std::vector<CameraView> cameras_;
    std::vector<Keyed> canvas_;
    std::vector<Keyed> immediate_;
};

}  // namespace Engine
