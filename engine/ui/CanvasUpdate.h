#pragma once
// Brings every root canvas up to date: its placement for the screen (and camera), automatic
// layout over its tree (LayoutRebuilder.h), every element's Transform placed from its
// RectTransform, and every control's colour transition. Runs before the user-interface events and
// again before drawing, so both see this frame's screen size and hierarchy.
//
// The first update of a frame lays every canvas out and records what its layout read (the screen
// size and scale, the tree's active objects in order, every rectangle's fields, the layout
// components' inputs; LayoutSignature.h). The repeat before drawing lays out again only the
// canvases whose record differs, so a field written directly by authored code in between (a
// text, a size, an object shown) is still laid out before the frame is drawn.

namespace Engine {

enum class CanvasUpdatePass {
    Full,    // lays out every canvas
    Repeat,  // lays out only canvases changed since the last update
};

void UpdateCanvases(CanvasUpdatePass pass = CanvasUpdatePass::Full);

}  // namespace Engine
