#pragma once
// What the main loop calls on the scene display components (LimitVisibility, Parallax2D,
// ArrowPrompt) that register with it.

namespace Tavo {

class ILimitVisibility {
public:
    virtual ~ILimitVisibility() = default;
    virtual void _Update() = 0;
};

class IParallax2D {
public:
    virtual ~IParallax2D() = default;
    virtual void UpdateOffset() = 0;
};

class IArrowPrompt {
public:
    virtual ~IArrowPrompt() = default;
    virtual void DrawArrows() = 0;
};

}  // namespace Tavo
