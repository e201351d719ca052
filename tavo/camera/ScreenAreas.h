#pragma once
// The screen rectangles the main camera derives from the screen, its safe area and the settings'
// forced aspect ratio: the aspect-ratio bars, the playable area (the safe area less the bars) and
// the camera viewport. A pure calculation, so every screen shape can be checked without a device.
//
// Rectangles are in pixels from the bottom-left corner unless named relative (fractions of the
// screen) or inverted (y from the top).

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "tavo/camera/CameraEnums.h"

namespace Tavo {

struct ScreenShape {
    int width = 1280;
    int height = 720;
    Engine::Rect safeArea{0, 0, 1280, 720};
    bool forceAspectRatio = false;
    float wantedAspectRatio = 1.5f;
    bool landscapeModeOnly = true;
};

struct ScreenAreas {
    // The aspect ratio used (safe width / height); the previous one when the safe area has no height.
    float aspectRatio = 0.0f;
    bool barsNeeded = false;
    BorderOrientation borderOrientation = BorderOrientation::Horizontal;
    // Fraction of the safe area each bar takes.
    float borderWidth = 0.0f;
    Engine::Rect borderRect1;
    Engine::Rect borderRect2;
    Engine::Rect safeScreenRectInverted;
    Engine::Rect playableScreenRect;
    Engine::Rect playableScreenRectInverted;
    Engine::Rect playableScreenRectRelative;
    Engine::Rect playableScreenRectRelativeInverted;
    float playableScreenDiagonalLength = 0.0f;
    // The camera viewport relative to the screen (no split screen).
    Engine::Rect viewportRelative{0, 0, 1, 1};
    Engine::Vector2 aspectRatioScaleCorrection{1, 1};
    Engine::Vector2 aspectRatioOffsetCorrection;

    // `previousAspectRatio` stands in for a safe area of height (or width) 0; `heightWasZero` is set
    // when that happened.
    static ScreenAreas Calculate(const ScreenShape& shape, float previousAspectRatio,
                                 bool* heightWasZero = nullptr);
};

}  // namespace Tavo
