#pragma once
// Draws a DrawList through an SDL renderer (the window's GPU path; with SDL's software renderer
// it also runs without a GPU, which the comparison test uses). The software renderer stays the
// reference; this matches it within a few levels per channel:
//   - quads and lines are triangles given to SDL_RenderGeometry (a quad as (0, 1, 3) and
//     (1, 2, 3), so a perspective quad splits the same way), lines as the same quads the software
//     renderer fills; consecutive items with one texture and clip go in one call;
//   - colours modulate the texture, alpha-blended (SDL_BLENDMODE_BLEND is the same straight-alpha
//     "over" the software renderer computes); a tint above 1 and the material's dissolve are baked
//     into a copy of the texture (SdlTextureCache);
//   - textures that repeat are cut into one quad per repetition, so every uv stays in 0..1;
//   - camera views set the viewport (their pixels, rounded as the software renderer rounds) and
//     are cleared with a filled rectangle; clip rectangles become SDL clip rectangles;
//   - text items are pictures rasterised once with the software glyphs (SdlTextCache).
// Engine y grows upwards, SDL's downwards: y is flipped at the vertices.

#include <cstdint>
#include <vector>

#include "backends/sdl/SdlTextCache.h"
#include "backends/sdl/SdlTextureCache.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

class DrawList;
struct DrawItem;
struct DrawQuad;

class SdlDrawListPresenter {
public:
    // The renderer must outlive the presenter.
    explicit SdlDrawListPresenter(SDL_Renderer* renderer);

    // Draws the whole list into the renderer's target (the list's screen size), starting from
    // black. Does not present. False when SDL refused a call (the reason is in SDL_GetError).
    bool Draw(const DrawList& list);
    // Drops every uploaded texture and text picture (after SDL lost them).
    void ForgetTextures();

    const SdlTextureCache& Textures() const { return textures_; }
    const SdlTextCache& Texts() const { return texts_; }

private:
    // Integer pixels [x0, x1) x [y0, y1), engine rows.
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool Empty() const { return x1 <= x0 || y1 <= y0; }
    };
    struct Vertex {
        float x, y, u, v;
        std::uint8_t r, g, b, a;
    };

    void BeginViewport(const Box& viewport);
    void DrawItem(const Engine::DrawItem& item, const Box& clip);
    void AddQuad(const DrawQuad& quad);
    void AddPolygon(SDL_Texture* texture, const Vertex* corners);
    void SetBatch(SDL_Texture* texture, const Box& clip);
    void Flush();

    SDL_Renderer* renderer_;
    SdlTextureCache textures_;
    SdlTextCache texts_;
    int screenHeight_ = 0;
    Box viewport_;
    // The batch being gathered: triangles with one texture and one clip.
    SDL_Texture* batchTexture_ = nullptr;
    Box batchClip_;
    Box batchClipWanted_;  // the clip of the item being added
    Box currentClip_;
    bool clipSet_ = false;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    bool ok_ = true;
};

}  // namespace Engine
