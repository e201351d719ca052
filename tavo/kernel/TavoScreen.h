#pragma once
// The screen as the framework reads it: its size in pixels and the area to lay out in.

#include "engine/math/Rect.h"

namespace Tavo {

class TavoScreen {
public:
    static int width();
    static int height();
    // The device's safe area when the settings rely on it (relyOnSafeArea, the default, or no
    // settings asset); otherwise the whole screen (0, 0, width, height).
    static Engine::Rect safeArea();
};

}  // namespace Tavo
