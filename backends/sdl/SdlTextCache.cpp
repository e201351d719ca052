/*
 * Turns text items into SDL textures that can be drawn again without rasterising. Get packs what
 * shapes the pixels into a byte key; a miss rasterises, corrects and uploads a picture, while a
 * hit only works out its position and opacity. EndFrame advances the frame counter that Get stamps
 * into entries, so idle pictures are freed only if it is called as frames are drawn. The textures
 * belong to the renderer, so the cache must be cleared or destroyed before the renderer is.
 */
#include "backends/sdl/SdlTextCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/SoftwareRenderer.h"

namespace Engine {
namespace {

constexpr std::uint64_t kSdlTextIdleFrames = 30;  // a text picture unused this long is freed
constexpr int kSdlTextMaxSide = 4096;

// Appends the raw bits, so keys match only on exactly equal values; 0.0 and -0.0 count as
// different, which costs no more than an extra picture.
void SdlTextKeyFloat(std::string& key, float f) {
    char bytes[sizeof f];
    std::memcpy(bytes, &f, sizeof f);
    key.append(bytes, sizeof f);
}

}  // namespace

SdlTextCache::~SdlTextCache() {
    Clear();
}

void SdlTextCache::Clear() {
    for (auto& [key, entry] : entries_) {
        if (entry.texture)
            SDL_DestroyTexture(entry.texture);
    }
    entries_.clear();
}

SdlTextPlacement SdlTextCache::Get(const DrawText& text) {
    TextRasterizer* rasterizer = SoftwareRenderer::InstalledTextRasterizer();
    if (!rasterizer || text.runs.empty())
        return {};
    // Only the fraction goes into the key: x = 10.25 gives base 10 and fraction 0.25, so a move to
    // 13.25 finds the same picture. Flooring keeps the fraction positive left of zero too: -0.25
    // gives base -1 and fraction 0.75.
    const float baseX = std::floor(text.rect.x);
    const float baseY = std::floor(text.rect.y);
    key_.clear();
    SdlTextKeyFloat(key_, text.rect.x - baseX);
    SdlTextKeyFloat(key_, text.rect.y - baseY);
    SdlTextKeyFloat(key_, text.rect.width);
    SdlTextKeyFloat(key_, text.rect.height);
    key_.push_back(static_cast<char>(text.alignment));
    key_.push_back(text.wrap ? 1 : 0);
    // One opacity for every run: rasterise opaque, fade when drawing.
    const float shared = text.runs.front().color.a;
    bool oneAlpha = shared > 0;
    for (const TextRun& run : text.runs)
        oneAlpha = oneAlpha && run.color.a == shared;
    float reach = 0;
    for (const TextRun& run : text.runs) {
        // With a shared opacity the key holds 1 in its place, so a fade from 1.0 to 0.5 keeps
        // hitting the same entry.
        const float alpha = oneAlpha ? 1.0f : run.color.a;
        for (float f : {run.color.r, run.color.g, run.color.b, alpha, run.size, run.offset.x, run.offset.y})
            SdlTextKeyFloat(key_, f);
        // The length marks where each run's text ends, so different splits of the same characters
        // cannot run together into one key.
        const std::uint32_t length = static_cast<std::uint32_t>(run.text.size());
        key_.append(reinterpret_cast<const char*>(&length), sizeof length);
        key_ += run.text;
        reach = std::max(reach, 2 * run.size + std::max(std::fabs(run.offset.x), std::fabs(run.offset.y)));
    }
    auto [it, added] = entries_.try_emplace(key_);
    Entry& entry = it->second;
    entry.lastUsed = frame_;
    if (added) {
        // Glyphs may reach past the rectangle (overhangs, a line that does not wrap): a margin of
        // twice the largest size keeps them.
        const int margin = static_cast<int>(std::ceil(reach));
        // For a 100 pixel wide rectangle with size 20 text offset by (3, -5), reach is 2 * 20 + 5
        // = 45 and the width 100 + 90 + 1 = 191. The extra pixel makes room for the sub-pixel
        // start.
        const int width =
            std::min(kSdlTextMaxSide, static_cast<int>(std::ceil(text.rect.width)) + 2 * margin + 1);
        const int height =
            std::min(kSdlTextMaxSide, static_cast<int>(std::ceil(text.rect.height)) + 2 * margin + 1);
        if (width <= 0 || height <= 0)
            return {};
        Image picture(width, height, ColorBytes{0, 0, 0, 0});
        DrawText local = text;
        if (oneAlpha) {
            for (TextRun& run : local.runs)
                run.color.a = 1;
        }
        // Moves the text into the picture's own coordinates, keeping the fraction that is in the
        // key; offsetX and offsetY take the margin off again when the picture is placed.
        local.rect.x = text.rect.x - baseX + static_cast<float>(margin);
        local.rect.y = text.rect.y - baseY + static_cast<float>(margin);
        rasterizer->Draw(local, picture, Rect(0, 0, static_cast<float>(width), static_cast<float>(height)));
        ++rasterized_;
        // Drawn over clear pixels, colours came out multiplied by their coverage; SDL blends
        // straight alpha, so divide it out. Rows go top first, as SDL draws a copied picture.
        Image top(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                ColorBytes p = picture.At(x, y);
                // Red 100 at alpha 128 becomes (25500 + 64) / 128 = 199. Clear pixels are skipped
                // to avoid dividing by zero, opaque ones need no change, and the cap at 255
                // catches rounding overshoot.
                if (p.a > 0 && p.a < 255) {
                    p.r = static_cast<std::uint8_t>(std::min(255, (p.r * 255 + p.a / 2) / p.a));
                    p.g = static_cast<std::uint8_t>(std::min(255, (p.g * 255 + p.a / 2) / p.a));
                    p.b = static_cast<std::uint8_t>(std::min(255, (p.b * 255 + p.a / 2) / p.a));
                }
                top.At(x, height - 1 - y) = p;
            }
        }
        entry.texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
        if (entry.texture) {
            SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeNearest);
            SDL_UpdateTexture(entry.texture, nullptr, top.pixels.data(),
                              width * static_cast<int>(sizeof(ColorBytes)));
        }
        entry.offsetX = -margin;
        entry.offsetY = -margin;
        entry.width = width;
        entry.height = height;
    }
    // A failed creation leaves its entry with no texture, so later calls return here without
    // rasterising again until the entry has gone idle and been dropped.
    if (!entry.texture)
        return {};
    // An opacity of 0.5 gives 127.5, rounded to 128. Runs with differing opacities already carry
    // them in the picture, so it is drawn at 255.
    const auto alphaByte =
        static_cast<std::uint8_t>(oneAlpha ? std::lround(std::clamp(shared, 0.0f, 1.0f) * 255.0f) : 255);
    return {entry.texture,
            static_cast<int>(baseX) + entry.offsetX,
            static_cast<int>(baseY) + entry.offsetY,
            entry.width,
            entry.height,
            alphaByte};
}

// An entry last used in frame 10 is freed when the counter reaches 41, the first time the
// difference exceeds 30.
void SdlTextCache::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > kSdlTextIdleFrames) {
            if (it->second.texture)
                SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Engine
