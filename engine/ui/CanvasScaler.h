#pragma once
// How many screen pixels one canvas unit takes, for the root canvas on the same object.
//
// - ConstantPixelSize: scaleFactor as given.
// - ScaleWithScreenSize: the canvas is laid out for referenceResolution and scaled to the real
//   screen (or camera viewport): with MatchWidthOrHeight by the width ratio (match 0), the height
//   ratio (match 1) or a blend between them taken on a logarithmic scale (so 0.5 halfway between
//   a doubling and a halving gives 1); Expand takes the smaller ratio (the whole reference area
//   stays visible), Shrink the larger.
//
// Fields: "uiScaleMode" ("ConstantPixelSize" 0, "ScaleWithScreenSize" 1), "scaleFactor" (default
// 1), "referenceResolution" ([width, height], default 800 x 600), "screenMatchMode"
// ("MatchWidthOrHeight" 0, "Expand" 1, "Shrink" 2), "matchWidthOrHeight" (0..1).

#include <span>

#include "engine/core/Component.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/math/Vector2.h"

namespace Engine {

enum class ScaleMode : int { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
enum class ScreenMatchMode : int { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

template <>
struct EnumTraits<ScaleMode> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<ScreenMatchMode> {
    static std::span<const EnumName> Names();
};

class CanvasScaler final : public Component {
public:
    // Data fields.
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;
    Vector2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;

    // The factor for an area of `pixelSize`; a non-positive or non-finite result (zero sizes,
    // a zero scaleFactor) gives 1.
    float ComputeScaleFactor(const Vector2& pixelSize) const;

    void VisitFields(FieldVisitor& visitor) override;

private:
    // The last computation, as every element's size asks for it again.
    struct Memo {
        Vector2 pixelSize{-1, -1};
        ScaleMode mode = ScaleMode::ConstantPixelSize;
        float scaleFactor = 0;
        Vector2 reference;
        ScreenMatchMode match = ScreenMatchMode::MatchWidthOrHeight;
        float matchWidthOrHeight = 0;
        float result = 1;
    };
    float Compute(const Vector2& pixelSize) const;
    mutable Memo memo_;
};

}  // namespace Engine
