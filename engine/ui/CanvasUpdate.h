#pragma once
// Brings every root canvas up to date: its placement for the screen (and camera), automatic
// layout over its tree (LayoutRebuilder.h), every element's Transform placed from its
// RectTransform, and every control's colour transition. Runs before the user-interface events and
// again before drawing, so both see this frame's screen size and hierarchy.
//
// Each update records what a canvas's layout read (the screen size and scale, the tree's active
// objects in order, every rectangle's fields, the layout components' inputs; LayoutSignature.h)
// and lays a canvas out again only when that record differs, so a field written directly by
// authored code (a text, a size, an object shown) is laid out before the next event pass or
// drawing, and a still user interface costs one comparison walk per update.

namespace Engine {

enum class CanvasUpdatePass {
    Full,    // the first update of a frame: also forgets canvases gone for a few frames
    Repeat,  // a later update in the same frame
};

void UpdateCanvases(CanvasUpdatePass pass = CanvasUpdatePass::Full);

}  // namespace Engine
