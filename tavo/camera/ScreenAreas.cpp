/*
 * Derives the screen rectangles from the screen size, the safe area and the aspect ratio settings.
 * The ratio comes first, since it decides whether bars are needed and on which sides; the bars
 * then shrink both the playable area in pixels and the viewport in fractions. Rectangles named
 * inverted measure y from the top, the others from the bottom. The calculation keeps no state, so
 * the caller supplies the previous ratio.
 */
#include "tavo/camera/ScreenAreas.h"

#include <cmath>

namespace Tavo {

ScreenAreas ScreenAreas::Calculate(const ScreenShape& shape, float previousAspectRatio, bool* heightWasZero) {
    ScreenAreas out;
    const Engine::Rect& s = shape.safeArea;
    const float w = static_cast<float>(shape.width);
    const float h = static_cast<float>(shape.height);

    // On an upright screen in a landscape-only game the sides are swapped, so 1080 by 1920 counts
    // as 1920 / 1080.
    const bool portraitFlip = shape.landscapeModeOnly && shape.width < shape.height;
    const float numerator = portraitFlip ? s.height : s.width;
    const float denominator = portraitFlip ? s.width : s.height;
    if (denominator > 0.0f) {
        out.aspectRatio = numerator / denominator;
    } else {
        // The wanted ratio steps in when there is no earlier one, as on the first calculation.
        out.aspectRatio = previousAspectRatio > 0.0f ? previousAspectRatio : shape.wantedAspectRatio;
        if (heightWasZero)
            *heightWasZero = true;
    }

    const float a = out.aspectRatio;
    const float wanted = shape.wantedAspectRatio;
    if (shape.forceAspectRatio && wanted > 0.0f && a > 0.0f && a != wanted) {
        out.barsNeeded = true;
        // A safe area of 1600 by 1200 with a wanted ratio of 16:9 gives a / wanted = 0.75 and a
        // border width of 0.125. Each bar is 150 high, leaving 1600 by 900. The width is a
        // fraction of the safe area for one bar, hence the halving.
        if (a <= wanted) {
            out.borderOrientation = BorderOrientation::Horizontal;
            out.borderWidth = (1.0f - a / wanted) / 2.0f;
            out.borderRect1 = {0, 0, s.width, out.borderWidth * s.height};
            out.borderRect2 = {0, s.height * (1.0f - out.borderWidth), s.width, out.borderWidth * s.height};
        } else {
            out.borderOrientation = BorderOrientation::Vertical;
            out.borderWidth = (1.0f - wanted / a) / 2.0f;
            out.borderRect1 = {0, 0, out.borderWidth * s.width, s.height};
            out.borderRect2 = {s.width * (1.0f - out.borderWidth), 0, out.borderWidth * s.width, s.height};
        }
        // The bars were laid out from the safe area's own corner; this shifts them to screen
        // coordinates measured from the top.
        const Engine::Vector2 move{s.x, h - s.height - s.y};
        out.borderRect1.x += move.x;
        out.borderRect1.y += move.y;
        out.borderRect2.x += move.x;
        out.borderRect2.y += move.y;
    }

    out.safeScreenRectInverted = {s.x, h - s.y - s.height, s.width, s.height};
    Engine::Rect p = s;
    // A screen side of zero falls back to position 0 and size 1, the full viewport, instead of
    // dividing by zero.
    Engine::Rect viewport{w > 0 ? s.x / w : 0, h > 0 ? s.y / h : 0, w > 0 ? s.width / w : 1,
                          h > 0 ? s.height / h : 1};
    if (out.barsNeeded) {
        if (out.borderOrientation == BorderOrientation::Vertical) {
            p.x += out.borderWidth * s.width;
            p.width -= 2.0f * out.borderWidth * s.width;
            // The position has to move before the size shrinks, because both use the viewport's
            // full size.
            viewport.x += out.borderWidth * viewport.width;
            viewport.width -= 2.0f * out.borderWidth * viewport.width;
        } else {
            p.y += out.borderWidth * s.height;
            p.height -= 2.0f * out.borderWidth * s.height;
            viewport.y += out.borderWidth * viewport.height;
            viewport.height -= 2.0f * out.borderWidth * viewport.height;
        }
    }
    out.playableScreenRect = p;
    out.playableScreenRectInverted = {p.x, h - p.y - p.height, p.width, p.height};
    if (w > 0 && h > 0) {
        out.playableScreenRectRelative = {p.x / w, p.y / h, p.width / w, p.height / h};
        const Engine::Rect& inv = out.playableScreenRectInverted;
        out.playableScreenRectRelativeInverted = {inv.x / w, inv.y / h, inv.width / w, inv.height / h};
    }
    out.playableScreenDiagonalLength = std::sqrt(p.width * p.width + p.height * p.height);
    out.viewportRelative = viewport;
    // An empty safe area leaves both corrections at their defaults, as there is nothing to scale
    // against.
    if (s.width > 0 && s.height > 0) {
        out.aspectRatioScaleCorrection = {p.width / s.width, p.height / s.height};
        out.aspectRatioOffsetCorrection = {(s.width - p.width) * 0.5f, (s.height - p.height) * 0.5f};
    }
    return out;
}

}  // namespace Tavo
