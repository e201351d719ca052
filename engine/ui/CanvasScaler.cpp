/*
 * Turns the pixel size of a canvas's area into pixels per canvas unit and remembers the last
 * answer. ComputeScaleFactor compares the size and the current fields with that memo and calls
 * Compute only when one differs, so fields can be written directly without telling the scaler.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/reflect/FieldVisitor.h"
#include "engine/math/MathUtil.h"

namespace Engine {
namespace {

constexpr std::array<EnumName, 2> kScaleModeNames{{
    {0, "ConstantPixelSize"},
    {1, "ScaleWithScreenSize"},
}};
constexpr std::array<EnumName, 3> kScreenMatchModeNames{{
    {0, "MatchWidthOrHeight"},
    {1, "Expand"},
    {2, "Shrink"},
}};

}  // namespace

std::span<const EnumName> EnumTraits<ScaleMode>::Names() {
    return kScaleModeNames;
}
std::span<const EnumName> EnumTraits<ScreenMatchMode>::Names() {
    return kScreenMatchModeNames;
}

float CanvasScaler::ComputeScaleFactor(const Vector2& pixelSize) const {
    Memo& m = memo_;
    // Every input that Compute reads must be compared here and stored in Memo, or a change to it
    // would return the old factor. A NaN input never equals itself, so it is computed anew each
    // time.
    if (!m.pixelSize.ExactlyEquals(pixelSize) || m.mode != uiScaleMode || m.scaleFactor != scaleFactor ||
        !m.reference.ExactlyEquals(referenceResolution) || m.match != screenMatchMode ||
        m.matchWidthOrHeight != matchWidthOrHeight) {
        // The values follow the order of Memo's members; the two must be changed together.
        m = Memo{pixelSize,       uiScaleMode,        scaleFactor,       referenceResolution,
                 screenMatchMode, matchWidthOrHeight, Compute(pixelSize)};
    }
    return m.result;
}

float CanvasScaler::Compute(const Vector2& pixelSize) const {
    float factor = scaleFactor;
    if (uiScaleMode == ScaleMode::ScaleWithScreenSize) {
        // Keeps zero and negative sizes away from the divisions and logarithms below.
        if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || pixelSize.x <= 0 || pixelSize.y <= 0)
            return 1;
        const float widthRatio = pixelSize.x / referenceResolution.x;
        const float heightRatio = pixelSize.y / referenceResolution.y;
        switch (screenMatchMode) {
            case ScreenMatchMode::Expand:
                factor = std::min(widthRatio, heightRatio);
                break;
            case ScreenMatchMode::Shrink:
                factor = std::max(widthRatio, heightRatio);
                break;
            case ScreenMatchMode::MatchWidthOrHeight:
            // A mode value outside the enum is handled as MatchWidthOrHeight.
            default: {
                const float match = MathUtil::Clamp01(matchWidthOrHeight);
                // For an 800 x 600 reference and a 1600 x 600 area the ratios are 2 and 1, their
                // logarithms 1 and 0; a match of 0.5 gives 2^0.5, about 1.41.
                factor = std::exp2(MathUtil::Lerp(std::log2(widthRatio), std::log2(heightRatio), match));
                break;
            }
        }
    }
    // Also covers a constant scaleFactor that is zero, negative or NaN, so canvas sizes can be
    // divided by the result.
    return std::isfinite(factor) && factor > 0 ? factor : 1.0f;
}

void CanvasScaler::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("uiScaleMode", uiScaleMode);
    visitor.Field("scaleFactor", scaleFactor);
    visitor.Field("referenceResolution", referenceResolution);
    visitor.Field("screenMatchMode", screenMatchMode);
    visitor.Field("matchWidthOrHeight", matchWidthOrHeight);
}

}  // namespace Engine
