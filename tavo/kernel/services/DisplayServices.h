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
    // True while the prompt is on show and takes input (the input manager's active arrows).
    virtual bool IsActiveArrows() const { return false; }
    // Direction input (x right, y down, as the input manager measures it): the first of right,
    // left, up, down beyond `threshold` chooses that arrow. True when one was chosen.
    virtual bool ProcessDirectionInput(float x, float y, float threshold) {
        (void)x, (void)y, (void)threshold;
        return false;
    }
    // While on show, taps find no hotspots (the prompt's disableHotspots, on by default).
    virtual bool DisablesHotspots() const { return true; }
    // A single click at a screen point (pixels, y from the top). True when it chose an arrow.
    virtual bool ProcessClick(float x, float yFromTop) {
        (void)x, (void)yFromTop;
        return false;
    }
};

}  // namespace Tavo
