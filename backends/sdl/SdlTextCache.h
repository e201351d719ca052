#pragma once
// Text items as SDL textures: each is rasterised once with the installed text rasteriser (the
// same glyphs the software renderer draws) into a picture of the text's rectangle plus a margin
// for glyphs that reach past it, and reused while the item's content (runs, rectangle size and
// sub-pixel position, alignment, wrapping) stays the same. A moved text is drawn from the same
// picture when it moved by whole pixels, and a text whose runs share one opacity is drawn opaque
// and faded by SDL's alpha modulation, so a fading text is not rasterised every frame. Pictures
// not drawn for a while are freed.

#include <cstdint>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

struct DrawText;

// Where a text picture goes: pixels [x, x + width) x [y, y + height), engine coordinates (rows
// from the bottom).
struct SdlTextPlacement {
    SDL_Texture* texture = nullptr;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::uint8_t alpha = 255;  // the opacity to draw it with
};

class SdlTextCache {
public:
    explicit SdlTextCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // The picture of `text` and where it goes; texture nullptr when there is nothing to draw (no
    // text rasteriser installed, an empty text, SDL failed).
    SdlTextPlacement Get(const DrawText& text);
    void EndFrame();
    void Clear();

    std::size_t Count() const { return entries_.size(); }
    // Texts rasterised so far, for tests.
    std::uint64_t RasterizeCount() const { return rasterized_; }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int offsetX = 0;  // the picture's corner relative to the rectangle's whole-pixel corner
        int offsetY = 0;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Entry> entries_;
    std::string key_;
    std::uint64_t frame_ = 1;
    std::uint64_t rasterized_ = 0;
};

}  // namespace Engine
