#pragma once
// One finger on the screen as seen during one frame.

#include "engine/math/Vector2.h"

namespace Engine {

enum class TouchPhase : int { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;       // pixels, origin bottom-left
    Vector2 deltaPosition;  // pixels moved since the previous frame; zero in the frame it began
    // 1 for a single tap; counts up for quick taps near the same point (see InputState).
    int tapCount = 1;
};

}  // namespace Engine
