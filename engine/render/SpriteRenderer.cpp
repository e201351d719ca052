/*
 * Places the sprite's local bounds in the world and hands them on as one textured, tinted quad.
 * CollectWorldQuads gets its corners from GetWorldCorners, which also tells it whether there is a
 * sprite at all.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/core/reflect/FieldVisitor.h"

namespace Engine {

bool SpriteRenderer::GetWorldCorners(Vector3 (&out)[4]) const {
    const Sprite* shown = sprite.Get();
    if (!shown)
        return false;
    const Rect local = shown->GetLocalBounds();
    // The pivot is the local origin, so negating x mirrors about it: bounds from -1 to 3 become 1
    // to -3. The corner order stays that of the unflipped sprite, so the texture coordinates need
    // no change.
    const float sx = flipX ? -1.0f : 1.0f;
    const float sy = flipY ? -1.0f : 1.0f;
    const Matrix4x4& toWorld = GetTransform().GetLocalToWorldMatrix();
    out[0] = toWorld.MultiplyPoint3x4({sx * local.XMin(), sy * local.YMin(), 0});
    out[1] = toWorld.MultiplyPoint3x4({sx * local.XMax(), sy * local.YMin(), 0});
    out[2] = toWorld.MultiplyPoint3x4({sx * local.XMax(), sy * local.YMax(), 0});
    out[3] = toWorld.MultiplyPoint3x4({sx * local.XMin(), sy * local.YMax(), 0});
    return true;
}

void SpriteRenderer::CollectWorldQuads(std::vector<WorldQuad>& out) const {
    WorldQuad quad;
    if (!GetWorldCorners(quad.corners))
        return;
    const Sprite* shown = sprite.Get();
    quad.texture = shown->GetTexture();
    // Leaves `out` as it was, which WorldRecorder takes to mean that there is nothing to draw.
    if (!quad.texture)
        return;
    quad.uv = shown->GetUvRect();
    quad.color = color;
    out.push_back(quad);
}

void SpriteRenderer::VisitFields(FieldVisitor& visitor) {
    Renderer::VisitFields(visitor);
    visitor.Field("sprite", sprite);
    visitor.Field("color", color);
    visitor.Field("flipX", flipX);
    visitor.Field("flipY", flipY);
}

}  // namespace Engine
