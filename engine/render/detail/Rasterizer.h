#pragma once
// The pixel work of the software renderer: convex polygons filled with a colour or an affinely
// mapped texture, blended over an Image. Internal to engine/render.
//
// Coverage: a pixel is covered when its centre lies inside the polygon, with left and bottom edges
// inside and right and top edges outside, so polygons that share an edge never both cover a pixel.

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Image.h"
#include "engine/render/MaterialShading.h"

namespace Engine::detail {

// Pixels [x0, x1) x [y0, y1).
struct PixelBox {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    // The pixels whose centres lie in `rect`.
    static PixelBox Covering(const Rect& rect);
    PixelBox Intersect(const PixelBox& other) const;
};

// Maps screen points to texel coordinates (texel units, so texel i covers [i, i + 1)):
// texel = origin + dx * x + dy * y.
struct TexelMap {
    Vector2 origin;
    Vector2 dx;
    Vector2 dy;
};

struct FillStyle {
    const Image* texture = nullptr;  // nullptr: the colour alone
    bool bilinear = false;
    bool repeat = false;  // wrap texel coordinates instead of clamping them
    Color color;          // multiplies the texels
    float dissolve = 0;   // see MaterialShading.h
};

// Fills the convex polygon `points` (3 or 4 corners, either winding) clipped to `clip`.
void FillConvex(const Vector2* points, int count, const TexelMap& map, const FillStyle& style, Image& target,
                const PixelBox& clip);

// The map that sends corner0 -> t0, corner1 -> t1 and corner2 -> t2 (false when the corners are
// collinear).
bool MakeTexelMap(const Vector2& corner0, const Vector2& corner1, const Vector2& corner2, const Vector2& t0,
                  const Vector2& t1, const Vector2& t2, TexelMap& out);

// Fills `box` (clipped to the image) with `color`, alpha forced to opaque.
void ClearBox(Image& target, const PixelBox& box, ColorBytes color);

}  // namespace Engine::detail
