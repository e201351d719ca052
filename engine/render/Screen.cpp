/*
 * Keeps the screen's size, safe area and density in one process-wide state. Setters that accept a
 * value also raise a change count, which readers compare to see whether to recompute.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace Engine {
namespace {

struct ScreenState {
    int width = 1280;
    int height = 720;
    Rect safeArea{0, 0, 1280, 720};
    float dpi = 96;
    std::uint64_t changes = 0;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

}  // namespace

int Screen::Width() {
    return State().width;
}

int Screen::Height() {
    return State().height;
}

void Screen::SetSize(int width, int height) {
    ScreenState& s = State();
    // At least one pixel each way, which also keeps the division in Aspect away from zero.
    s.width = std::max(width, 1);
    s.height = std::max(height, 1);
    s.safeArea = Rect(0, 0, static_cast<float>(s.width), static_cast<float>(s.height));
    ++s.changes;
}

Rect Screen::SafeArea() {
    return State().safeArea;
}

void Screen::SetSafeArea(const Rect& area) {
    ScreenState& s = State();
    const float xMin = std::clamp(area.XMin(), 0.0f, static_cast<float>(s.width));
    const float yMin = std::clamp(area.YMin(), 0.0f, static_cast<float>(s.height));
    // The upper edges are clamped from the lower ones, so the size can't go negative: on a 1280
    // wide screen an area from 1400 to 1500 becomes 1280 to 1280, width 0.
    const float xMax = std::clamp(area.XMax(), xMin, static_cast<float>(s.width));
    const float yMax = std::clamp(area.YMax(), yMin, static_cast<float>(s.height));
    s.safeArea = Rect::MinMaxRect(xMin, yMin, xMax, yMax);
    ++s.changes;
}

float Screen::Dpi() {
    return State().dpi;
}

void Screen::SetDpi(float dpi) {
    // The negated test refuses NaN too.
    if (!(dpi > 0))
        return;
    State().dpi = dpi;
    ++State().changes;
}

float Screen::Aspect() {
    return static_cast<float>(State().width) / static_cast<float>(State().height);
}

ScreenOrientation Screen::Orientation() {
    return State().width >= State().height ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

std::uint64_t Screen::ChangeCount() {
    return State().changes;
}

void Screen::Reset() {
    // The count survives the reset and goes up, so readers holding an older count still notice the
    // change.
    const std::uint64_t changes = State().changes + 1;
    State() = ScreenState{};
    State().changes = changes;
}

}  // namespace Engine
