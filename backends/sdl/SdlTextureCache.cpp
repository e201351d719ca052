/*
 * Keeps SDL copies of engine textures, one entry for each pair of texture id and effect. Get finds
 * or adds the entry, has Upload refresh it when the version differs, and brings the sampling mode
 * up to date. The returned pointer stays owned by the cache: EndFrame, Clear or a later upload at
 * another size can destroy it, so it should be fetched anew for each drawn frame. EndFrame drops
 * idle effect copies each time, but plain entries only in a periodic check that their texture
 * still exists.
 */
#include "backends/sdl/SdlTextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/log/Log.h"
#include "engine/render/Image.h"
#include "engine/render/MaterialShading.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

constexpr std::uint64_t kSdlCacheSweepEvery = 30;      // frames between liveness checks
constexpr std::uint64_t kSdlEffectCopyIdleFrames = 3;  // an effect copy unused this long is freed

Image SdlEffectCopy(const Image& source, const SdlTextureEffect& effect) {
    Image copy = source;
    const bool brighten = effect.brightenR != 256 || effect.brightenG != 256 || effect.brightenB != 256;
    auto scale = [](std::uint8_t v, int by) {
        // At 320 (1.25 times) a value of 100 becomes 32128 >> 8 = 125, while 240 would become 300
        // and is held at 255. At 256 the value comes back unchanged.
        return static_cast<std::uint8_t>(std::min(255, (v * by + 128) >> 8));
    };
    for (int y = 0; y < copy.height; ++y) {
        for (int x = 0; x < copy.width; ++x) {
            ColorBytes& p = copy.At(x, y);
            if (effect.dissolveStep > 0 && DissolveNoise(x, y) < effect.dissolveStep) {
                p = {0, 0, 0, 0};
                continue;
            }
            if (brighten) {
                p.r = scale(p.r, effect.brightenR);
                p.g = scale(p.g, effect.brightenG);
                p.b = scale(p.b, effect.brightenB);
            }
        }
    }
    return copy;
}

}  // namespace

// Collisions cost only time, since Key's comparison decides equality. The final shift folds high
// bits, such as the dissolve step's at 40 and up, into the low ones.
std::size_t SdlTextureCache::KeyHash::operator()(const Key& k) const {
    std::uint64_t h = static_cast<std::uint64_t>(k.id) * 0x9e3779b97f4a7c15ull;
    h ^= static_cast<std::uint64_t>(k.effect.dissolveStep) << 40;
    h ^= static_cast<std::uint64_t>(k.effect.brightenR) * 0xc2b2ae3d27d4eb4full;
    h ^= static_cast<std::uint64_t>(k.effect.brightenG) << 20;
    h ^= static_cast<std::uint64_t>(k.effect.brightenB) << 8;
    return static_cast<std::size_t>(h ^ (h >> 31));
}

SdlTextureCache::~SdlTextureCache() {
    Clear();
}

void SdlTextureCache::Clear() {
    for (auto& [key, entry] : entries_) {
        if (entry.sdl)
            SDL_DestroyTexture(entry.sdl);
    }
    entries_.clear();
}

bool SdlTextureCache::Upload(const Texture& texture, const SdlTextureEffect& effect, Entry& entry) {
    const Image& image = texture.GetImage();
    // A texture of the right size is refilled in place. A new one starts with SDL's own scale
    // mode, so the filter is reset to -1 to make Get set it again.
    if (!entry.sdl || entry.width != image.width || entry.height != image.height) {
        if (entry.sdl)
            SDL_DestroyTexture(entry.sdl);
        entry.sdl = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                      image.width, image.height);
        entry.width = image.width;
        entry.height = image.height;
        entry.filter = -1;
        if (!entry.sdl)
            return false;
        SDL_SetTextureBlendMode(entry.sdl, SDL_BLENDMODE_BLEND);
    }
    const int pitch = image.width * static_cast<int>(sizeof(ColorBytes));
    const bool ok =
        effect.IsPlain()
            ? SDL_UpdateTexture(entry.sdl, nullptr, image.pixels.data(), pitch) == 0
            : SDL_UpdateTexture(entry.sdl, nullptr, SdlEffectCopy(image, effect).pixels.data(), pitch) == 0;
    ++uploads_;
    entry.version = texture.GetVersion();
    return ok;
}

SDL_Texture* SdlTextureCache::Get(const Texture& texture, const SdlTextureEffect& effect) {
    if (texture.Width() <= 0 || texture.Height() <= 0)
        return nullptr;
    Entry& entry = entries_[Key{texture.GetInstanceId(), effect}];
    entry.lastUsed = frame_;
    // The sweep in EndFrame looks the texture up by these two numbers, because the object itself
    // may be gone by then.
    entry.slot = texture.SlotIndex();
    entry.generation = texture.SlotGeneration();
    // A failure sticks for as long as the entry lives, even if the pixels change, so the error is
    // not logged every frame. The stamps above are still refreshed, so EndFrame treats the entry
    // like the others.
    if (entry.failed)
        return nullptr;
    if (!entry.sdl || entry.version != texture.GetVersion()) {
        if (!Upload(texture, effect, entry)) {
            entry.failed = true;
            Log::Error("The window cannot upload the texture '" + texture.GetResourceName() + "' (" +
                       std::to_string(texture.Width()) + "x" + std::to_string(texture.Height()) +
                       "): " + SDL_GetError() + "; it is not drawn");
            return nullptr;
        }
    }
    const int filter = static_cast<int>(texture.filterMode);
    if (entry.filter != filter) {
        SDL_SetTextureScaleMode(
            entry.sdl, texture.filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        entry.filter = filter;
    }
    return entry.sdl;
}

void SdlTextureCache::EndFrame() {
    ++frame_;
    const bool sweep = frame_ % kSdlCacheSweepEvery == 0;
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& entry = it->second;
        // A copy last used in frame 10 goes when the counter reaches 14. Plain entries are exempt,
        // so a texture that is hidden for a while needs no new upload.
        const bool staleCopy =
            !it->first.effect.IsPlain() && frame_ - entry.lastUsed > kSdlEffectCopyIdleFrames;
        const bool gone = sweep && ObjectTable::Resolve(entry.slot, entry.generation) == nullptr;
        if (staleCopy || gone) {
            if (entry.sdl)
                SDL_DestroyTexture(entry.sdl);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Engine
