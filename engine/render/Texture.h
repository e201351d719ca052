#pragma once
// A picture in memory: width x height RGBA8 pixels on the CPU side (see Image.h for the row order),
// with how it is sampled. A backend that draws with the GPU uploads it and caches the upload by
// GetInstanceId() and GetVersion(): every change of the pixels raises the version.
//
// Textures loaded from pictures are owned by the content store; textures made at run time (screen
// captures, generated fades) are owned by whoever made them. A texture also owns the sprites cut
// from it when it was loaded (the picture's sidecar, or one sprite of the whole picture).

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/math/Color.h"
#include "engine/render/Image.h"

namespace Engine {

class Sprite;

enum class FilterMode : int { Point = 0, Bilinear = 1 };
enum class WrapMode : int { Clamp = 0, Repeat = 1 };

template <>
struct EnumTraits<FilterMode> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<WrapMode> {
    static std::span<const EnumName> Names();
};

class Texture : public Asset {
public:
    // Data fields (a picture's sidecar may set "filterMode").
    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Clamp;

    // An empty (0 x 0) texture.
    Texture();
    // width x height pixels of `fill`; negative sizes count as 0.
    Texture(int width, int height, Color fill = Color::Clear());
    explicit Texture(Image image);
    ~Texture() override;

    // A texture named `name` (its resource name) holding `image`.
    static std::unique_ptr<Texture> FromImage(Image image, std::string name = {});
    // The stand-in for a picture that could not be read: 64 x 64 opaque magenta, IsPlaceholder().
    static std::unique_ptr<Texture> CreatePlaceholder(std::string name = {});

    int Width() const { return image_.width; }
    int Height() const { return image_.height; }
    const Image& GetImage() const { return image_; }
    // Replaces every pixel (and the size).
    void SetImage(Image image);
    bool IsPlaceholder() const { return placeholder_; }

    // The pixel at (x, y), coordinates clamped to the edges; an empty texture gives Color::Clear().
    Color GetPixel(int x, int y) const;
    // Pixels outside the texture are ignored.
    void SetPixel(int x, int y, const Color& color);
    // The colour at texture coordinates (u, v) (0..1 across the texture, (0, 0) bottom-left),
    // blended from the four nearest pixel centres; outside 0..1 it clamps or repeats by wrapMode.
    Color GetPixelBilinear(float u, float v) const;

    // Raised by every change of the pixels.
    std::uint64_t GetVersion() const { return version_; }

    // --- Sprites cut from this texture -----------------------------------------------------
    // Takes ownership; returns the sprite.
    Sprite* AddSprite(std::unique_ptr<Sprite> sprite);
    std::size_t GetSpriteCount() const { return sprites_.size(); }
    // nullptr when out of range.
    Sprite* GetSprite(std::size_t index) const;
    // The first sprite (the one a reference to the picture itself means); nullptr when none.
    Sprite* GetDefaultSprite() const { return GetSprite(0); }
    // The first sprite with that name; nullptr when none.
    Sprite* FindSprite(std::string_view name) const;

    void VisitFields(FieldVisitor& visitor) override;

private:
    Image image_;
    std::uint64_t version_ = 1;
    bool placeholder_ = false;
    std::vector<std::unique_ptr<Sprite>> sprites_;
};

}  // namespace Engine
