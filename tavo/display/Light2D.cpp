/*
 * Turns a light into one flat square quad centred on its object, or into none when the range or
 * the opacity is 0 or less.
 */
#include "tavo/display/Light2D.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/reflect/FieldVisitor.h"

namespace Tavo {

void Light2D::CollectWorldQuads(std::vector<Engine::WorldQuad>& out) const {
    // Intensity is capped at 1 before alpha scales it: 1.5 with an alpha of 0.5 gives 0.5.
    const float opacity = std::clamp(intensity, 0.0f, 1.0f) * color.a;
    if (range <= 0.0f || opacity <= 0.0f)
        return;
    const Engine::Vector3 centre = GetSceneObject().GetTransform().GetPosition();
    Engine::WorldQuad quad;
    quad.texture = cookie.Get();
    // The range is half the side, so 1.5 gives a square 3 units wide, whatever the object's
    // rotation.
    quad.corners[0] = {centre.x - range, centre.y - range, centre.z};
    quad.corners[1] = {centre.x + range, centre.y - range, centre.z};
    quad.corners[2] = {centre.x + range, centre.y + range, centre.z};
    quad.corners[3] = {centre.x - range, centre.y + range, centre.z};
    quad.color = Engine::Color{color.r, color.g, color.b, opacity};
    out.push_back(quad);
}

void Light2D::VisitFields(Engine::FieldVisitor& v) {
    Renderer::VisitFields(v);
    v.Field("color", color);
    v.Field("intensity", intensity);
    v.Field("range", range);
    v.Field("cookie", cookie);
}

}  // namespace Tavo
