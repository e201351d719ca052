#pragma once
// Brings every root canvas up to date: its placement for the screen (and camera), automatic
// layout over its tree (LayoutRebuilder.h), every element's Transform placed from its
// RectTransform, and every control's colour transition. Runs before the user-interface events and
// again before drawing, so both see this frame's screen size and hierarchy.

namespace Engine {

void UpdateCanvases();

}  // namespace Engine
