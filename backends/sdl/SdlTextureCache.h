#pragma once
// The engine's textures as SDL textures of one renderer: each is uploaded on first use and kept,
// uploaded again only when its pixels change (Texture::GetVersion), and freed once the texture is
// destroyed (checked through the object table every few frames).
//
// Effects SDL's renderer cannot compute per pixel are baked into a copy of the texture, made when
// their parameter changes and cached by (texture, version, parameter):
//   dissolve  texels whose DissolveNoise is below the threshold (in 1/256 steps) become clear, the
//             same test the software renderer makes per texel;
//   brighten  a tint above 1 on red, green or blue (a highlight) multiplies the texels, since
//             SDL's colour modulation stops at 1.
// Copies are freed a few frames after they were last drawn, so a dissolve tween keeps only the
// steps in use. Uploads are in engine row order (row 0 first), so uv (u, v) is SDL's (u, v).

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "engine/core/EngineObject.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

class Texture;

struct SdlTextureEffect {
    int dissolveStep = 0;  // 0..256: texels with noise below it vanish
    // Multipliers in 1/256 steps (256 = unchanged); only set above 256 to brighten.
    int brightenR = 256;
    int brightenG = 256;
    int brightenB = 256;

    bool IsPlain() const {
        return dissolveStep <= 0 && brightenR == 256 && brightenG == 256 && brightenB == 256;
    }
    bool operator==(const SdlTextureEffect&) const = default;
};

class SdlTextureCache {
public:
    explicit SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // The SDL texture showing `texture` with `effect`, alpha-blended, sampled as its filterMode
    // says; nullptr when the texture is empty or SDL cannot hold it (logged once per texture).
    SDL_Texture* Get(const Texture& texture, const SdlTextureEffect& effect);
    // Frees what is no longer needed (see the top of the file); call once per drawn frame.
    void EndFrame();
    // Frees everything (the renderer lost its textures).
    void Clear();

    std::size_t Count() const { return entries_.size(); }
    // Uploads made so far (first uploads and re-uploads), for tests and benchmarks.
    std::uint64_t UploadCount() const { return uploads_; }

private:
    struct Key {
        InstanceId id;
        SdlTextureEffect effect;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        SDL_Texture* sdl = nullptr;
        std::uint64_t version = 0;
        int width = 0;
        int height = 0;
        int filter = -1;
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;
        std::uint64_t lastUsed = 0;
        bool failed = false;
    };

    bool Upload(const Texture& texture, const SdlTextureEffect& effect, Entry& entry);

    SDL_Renderer* renderer_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::uint64_t frame_ = 1;
    std::uint64_t uploads_ = 0;
};

}  // namespace Engine
