#pragma once
// Parallax2D: a layer that scrolls with the camera (or the cursor) by its depth, so distant layers
// move less than near ones. Each late update the layer's local x becomes its starting x + the
// offset's x x depth + xOffset when xScroll (likewise y); an axis without scrolling keeps its place.
// The camera offset is the main camera's perspective offset for a two-dimensional perspective
// camera, else the main camera's x and y position.
//
// Fields: "reactsTo" ("Camera" or "Cursor"), "depth", "xScroll"/"yScroll", "xOffset"/"yOffset",
// "limitX" with "minX"/"maxX", "limitY" with "minY"/"maxY" (bounds of the offset).

#include <span>

#include "engine/core/Component.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/math/Vector2.h"
#include "tavo/kernel/services/DisplayServices.h"

namespace Tavo {

enum class ParallaxReactsTo : int { Camera = 0, Cursor = 1 };

class Parallax2D final : public Engine::Component, public IParallax2D {
public:
    ParallaxReactsTo reactsTo = ParallaxReactsTo::Camera;
    float depth = 0.0f;
    bool xScroll = false;
    bool yScroll = false;
    float xOffset = 0.0f;
    float yOffset = 0.0f;
    bool limitX = false;
    float minX = 0.0f;
    float maxX = 0.0f;
    bool limitY = false;
    float minY = 0.0f;
    float maxY = 0.0f;

    void UpdateOffset() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    float xStart_ = 0.0f;
    float yStart_ = 0.0f;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::ParallaxReactsTo> {
    static std::span<const EnumName> Names() {
        static constexpr EnumName names[] = {{0, "Camera"}, {1, "Cursor"}};
        return names;
    }
};
}  // namespace Engine
