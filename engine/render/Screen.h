#pragma once
// The process-wide screen: its size in pixels, the safe area (the part not covered by notches or
// rounded corners), and its density. The backend's PlatformServices set them, through
// Runtime::InstallPlatform and Runtime::ApplyScreen (engine/platform/PlatformHooks.h), at start and
// when the window is resized; everything else only reads them (tests may set them directly). Screen points
// are in pixels with the origin at the bottom-left corner, like input positions.
//
// Until a backend sets a size the screen is 1280 x 720 at 96 DPI.

#include <cstdint>

#include "engine/math/Rect.h"

namespace Engine {

enum class ScreenOrientation : int { Landscape = 0, Portrait = 1 };

class Screen {
public:
    static int Width();
    static int Height();
    // Sizes below 1 are raised to 1. Resets the safe area to the whole screen, so a backend
    // that knows of insets sets the safe area after the size.
    static void SetSize(int width, int height);

    // In screen pixels; the whole screen unless a backend set something smaller.
    static Rect SafeArea();
    // Clipped to the screen.
    static void SetSafeArea(const Rect& area);

    // Pixels per inch; 96 until set. Values <= 0 are refused and keep the old value.
    static float Dpi();
    static void SetDpi(float dpi);

    // Width / height.
    static float Aspect();
    // Landscape when the screen is at least as wide as it is high.
    static ScreenOrientation Orientation();
    static bool IsLandscape() { return Orientation() == ScreenOrientation::Landscape; }

    // Goes up by one each time the size, safe area or density changes, so readers can recompute
    // what depends on them when it moves.
    static std::uint64_t ChangeCount();

    // Back to 1280 x 720, 96 DPI, full safe area (for tests).
    static void Reset();
};

}  // namespace Engine
