#pragma once
// The immediate drawing API, for components' OnImmediateDraw (the immediate drawing pass, drawn on
// top of the world and the user interface). Calls record items into the current render system's
// draw list; nothing is drawn at once.
//
// The pass may run several times in one frame (RenderSystem::RunImmediatePass starts each run
// with no immediate items), so drawing code must only draw: it must not advance timers, fades or
// other state.
//
// Rectangles and points are in screen pixels from the bottom-left corner. Depth: a LOWER depth is
// drawn on top; equal depths keep call order (later on top). Calls while no render system exists
// are dropped (reported once).

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/DrawList.h"

namespace Engine {

class Texture;

class ImmediateDraw {
public:
    // The texture stretched over `screenRect`, multiplied by `color` (its alpha is the opacity).
    // nullptr fills the rectangle with the colour.
    static void DrawTexture(const Rect& screenRect, const Texture* texture,
                            const Color& color = Color::White(), float depth = 0);
    // Like DrawTexture with only the part `uv` (texture coordinates) of the texture.
    static void DrawTextureRegion(const Rect& screenRect, const Texture* texture, const Rect& uv,
                                  const Color& color = Color::White(), float depth = 0);
    // A line `width` pixels wide.
    static void DrawLine(const Vector2& from, const Vector2& to, float width, const Color& color,
                         float depth = 0);
    // Text in a rectangle, `size` pixels high (drawn when a text rasteriser is installed).
    static void DrawLabel(const Rect& screenRect, std::string text, const Color& color, float size,
                          float depth = 0, TextAlignment alignment = TextAlignment::UpperLeft);
    // The texture over the whole screen (fades, captured frames, overlays); nullptr fills the
    // screen with the colour.
    static void DrawFullScreen(const Texture* texture, const Color& color, float depth = 0);
};

}  // namespace Engine
