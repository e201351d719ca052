/*
 * Draws a recorded draw list into an image on the CPU. Render goes through the camera views in
 * list order and then the overlay, and DrawItem sends each item to the quad, line or text path
 * with the clip rectangle that applies to it. Quads and lines end up as convex polygons filled by
 * the rasterizer in detail, while text goes to a separately installed one.
 */
#include "engine/render/SoftwareRenderer.h"

#include <cmath>

#include "engine/render/MaterialShading.h"
#include "engine/render/Texture.h"
#include "engine/render/detail/Rasterizer.h"

namespace Engine {
namespace {

std::shared_ptr<TextRasterizer>& InstalledText() {
    static std::shared_ptr<TextRasterizer> rasterizer;
    return rasterizer;
}

Rect Intersection(const Rect& a, const Rect& b) {
    const float xMin = std::max(a.XMin(), b.XMin());
    const float yMin = std::max(a.YMin(), b.YMin());
    // The upper edges never fall below the lower ones, so rectangles that don't meet give an empty
    // result: 0 to 10 and 20 to 30 give 20 to 20.
    return Rect::MinMaxRect(xMin, yMin, std::max(xMin, std::min(a.XMax(), b.XMax())),
                            std::max(yMin, std::min(a.YMax(), b.YMax())));
}

}  // namespace

void SoftwareRenderer::InstallTextRasterizer(std::shared_ptr<TextRasterizer> rasterizer) {
    InstalledText() = std::move(rasterizer);
}

TextRasterizer* SoftwareRenderer::InstalledTextRasterizer() {
    return InstalledText().get();
}

void SoftwareRenderer::Render(const DrawList& list, Image& frame) const {
    // An image that already has the right size is reused, which spares an allocation when the
    // caller keeps it between frames.
    if (frame.width != list.ScreenWidth() || frame.height != list.ScreenHeight())
        frame = Image(list.ScreenWidth(), list.ScreenHeight());
    frame.Fill({0, 0, 0, 255});
    const Rect screen(0, 0, static_cast<float>(frame.width), static_cast<float>(frame.height));
    for (const CameraView& view : list.CameraViews()) {
        const Rect viewport = Intersection(view.pixelRect, screen);
        // Only the camera's own viewport is cleared; with other clear flags, what earlier views
        // drew there stays visible.
        if (view.clearFlags == CameraClearFlags::SolidColor)
            detail::ClearBox(frame, detail::PixelBox::Covering(viewport), view.backgroundColor.ToBytes());
        for (const Engine::DrawItem& item : view.items)
            DrawItem(item, frame, item.clip ? Intersection(*item.clip, viewport) : viewport);
    }
    // Overlay items belong to no camera, so they are clipped to the screen alone and land on top
    // of the views.
    for (const Engine::DrawItem* item : list.OverlayInDrawOrder())
        DrawItem(*item, frame, item->clip ? Intersection(*item->clip, screen) : screen);
}

void SoftwareRenderer::DrawItem(const Engine::DrawItem& item, Image& target, const Rect& clip) const {
    if (const auto* quad = std::get_if<Engine::DrawQuad>(&item.shape)) {
        DrawQuad(*quad, target, clip);
    } else if (const auto* line = std::get_if<Engine::DrawLine>(&item.shape)) {
        DrawLine(*line, target, clip);
    } else if (const auto* text = std::get_if<DrawText>(&item.shape)) {
        // Without an installed rasterizer, text items are skipped and the rest of the frame is
        // still drawn.
        if (TextRasterizer* rasterizer = InstalledTextRasterizer())
            rasterizer->Draw(*text, target, clip);
    }
}

void SoftwareRenderer::DrawQuad(const Engine::DrawQuad& quad, Image& target, const Rect& clip) const {
    const MaterialShading shading = ShadingFor(quad.material);
    detail::FillStyle style;
    style.color = quad.color * shading.tint;
    style.dissolve = shading.dissolve;
    if (style.color.a <= 0)
        return;
    const detail::PixelBox box = detail::PixelBox::Covering(clip);
    const Vector2* p = quad.corners;
    detail::TexelMap map;
    // An untextured quad needs no texel positions, so the map stays at its default and the colour
    // fills the shape.
    if (!quad.texture) {
        detail::FillConvex(p, 4, map, style, target, box);
        return;
    }
    const Texture& texture = *quad.texture;
    style.texture = &texture.GetImage();
    style.repeat = texture.wrapMode == WrapMode::Repeat;
    // The renderer's own sampling mode decides first; the texture's filter mode counts only under
    // FromTexture.
    style.bilinear = sampling_ == SamplingMode::Bilinear ||
                     (sampling_ == SamplingMode::FromTexture && texture.filterMode == FilterMode::Bilinear);
    const float w = static_cast<float>(texture.Width());
    const float h = static_cast<float>(texture.Height());
    // Converts uv to texels, in the same order as the corners: u 0.5 on a texture 64 wide is texel
    // position 32.
    const Vector2 t[4] = {{quad.uv.XMin() * w, quad.uv.YMin() * h},
                          {quad.uv.XMax() * w, quad.uv.YMin() * h},
                          {quad.uv.XMax() * w, quad.uv.YMax() * h},
                          {quad.uv.XMin() * w, quad.uv.YMax() * h}};
    // Zero when the corners form a parallelogram. (0,0), (10,0), (12,5), (2,5) give (0,0); moving
    // the third corner to (8,5) gives (-4,0), squared length 16, and takes the split path below.
    const Vector2 skew = p[0] + p[2] - p[1] - p[3];
    if (skew.SqrMagnitude() < 1e-4f) {
        // In a parallelogram three corners fix the map for the fourth as well, so one fill covers
        // the quad. If no map can be made, nothing is drawn.
        if (detail::MakeTexelMap(p[0], p[1], p[3], t[0], t[1], t[3], map))
            detail::FillConvex(p, 4, map, style, target, box);
        return;
    }
    // Not a parallelogram: each half gets the exact map of its own three corners.
    const Vector2 first[3] = {p[0], p[1], p[3]};
    if (detail::MakeTexelMap(p[0], p[1], p[3], t[0], t[1], t[3], map))
        detail::FillConvex(first, 3, map, style, target, box);
    // The other side of the diagonal from corner 1 to corner 3, which both halves share.
    const Vector2 second[3] = {p[1], p[2], p[3]};
    if (detail::MakeTexelMap(p[1], p[2], p[3], t[1], t[2], t[3], map))
        detail::FillConvex(second, 3, map, style, target, box);
}

void SoftwareRenderer::DrawLine(const Engine::DrawLine& line, Image& target, const Rect& clip) const {
    const Vector2 along = line.to - line.from;
    const float length = along.Magnitude();
    // A zero length would be divided by when the normal is scaled.
    if (length <= 0 || line.color.a <= 0)
        return;
    // Lines thinner than one pixel are widened to one.
    const float half = std::max(line.width, 1.0f) * 0.5f;
    // Perpendicular to the line and half its width long: from (0,0) to (10,0) at width 4 it is
    // (0,10) * 0.2 = (0,2), so the quad spans y -2 to 2.
    const Vector2 normal = Vector2{-along.y, along.x} * (half / length);
    const Vector2 corners[4] = {line.from - normal, line.to - normal, line.to + normal, line.from + normal};
    detail::FillStyle style;
    style.color = line.color;
    detail::FillConvex(corners, 4, {}, style, target, detail::PixelBox::Covering(clip));
}

}  // namespace Engine
