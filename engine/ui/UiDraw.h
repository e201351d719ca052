#pragma once
// Adds every enabled root canvas to the frame's draw list as canvas items, by canvas sort order
// (DrawList::AddCanvasItem), in the graphics' draw order (CanvasGraphics.h): images as textured
// quads, texts as glyph quads, each clipped by the rect masks above it. Graphics that are fully
// transparent (colour or groups) add nothing.

namespace Engine {

class DrawList;

void DrawCanvases(DrawList& drawList);

}  // namespace Engine
