/*
 * Holds a picture's pixels, reads them singly or blended, and owns the sprites cut from it.
 * SetImage and SetPixel are the methods that change the pixels after construction, and both raise
 * the version. Sprites stay in the order they were added, which decides the default sprite and
 * which of two equal names is found.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/reflect/FieldVisitor.h"
#include "engine/render/Sprite.h"

namespace Engine {

namespace {

// The numbers must match the values of FilterMode in the header, as those below must match
// WrapMode.
constexpr EnumName kFilterNames[] = {{0, "Point"}, {1, "Bilinear"}};
constexpr EnumName kWrapNames[] = {{0, "Clamp"}, {1, "Repeat"}};

// Maps a texel coordinate to 0..size-1 by the wrap mode.
int WrapIndex(int i, int size, WrapMode mode) {
    if (mode == WrapMode::Repeat) {
        // The remainder takes the sign of i, so for size 4 an index of -1 gives -1 and then 3. The
        // size must not be 0.
        const int r = i % size;
        return r < 0 ? r + size : r;
    }
    return std::clamp(i, 0, size - 1);
}

}  // namespace

std::span<const EnumName> EnumTraits<FilterMode>::Names() {
    return kFilterNames;
}

std::span<const EnumName> EnumTraits<WrapMode>::Names() {
    return kWrapNames;
}

Texture::Texture() = default;

Texture::Texture(int width, int height, Color fill) : image_(width, height, fill.ToBytes()) {}

Texture::Texture(Image image) : image_(std::move(image)) {}

// Defined here because destroying the sprite list needs the complete Sprite type, which the header
// only declares.
Texture::~Texture() = default;

std::unique_ptr<Texture> Texture::FromImage(Image image, std::string name) {
    auto texture = std::make_unique<Texture>(std::move(image));
    texture->SetResourceName(std::move(name));
    return texture;
}

std::unique_ptr<Texture> Texture::CreatePlaceholder(std::string name) {
    auto texture = std::make_unique<Texture>(64, 64, Color::Magenta());
    texture->SetResourceName(std::move(name));
    texture->placeholder_ = true;
    texture->filterMode = FilterMode::Point;
    return texture;
}

void Texture::SetImage(Image image) {
    image_ = std::move(image);
    ++version_;
}

Color Texture::GetPixel(int x, int y) const {
    if (image_.Empty())
        return Color::Clear();
    return Color::FromBytes(
        image_.At(std::clamp(x, 0, image_.width - 1), std::clamp(y, 0, image_.height - 1)));
}

void Texture::SetPixel(int x, int y, const Color& color) {
    // A write outside the picture also leaves the version alone.
    if (x < 0 || y < 0 || x >= image_.width || y >= image_.height)
        return;
    image_.At(x, y) = color.ToBytes();
    ++version_;
}

Color Texture::GetPixelBilinear(float u, float v) const {
    if (image_.Empty())
        return Color::Clear();
    // Pixel centres sit at (i + 0.5) / size.
    const float fx = u * static_cast<float>(image_.width) - 0.5f;
    const float fy = v * static_cast<float>(image_.height) - 0.5f;
    // Rounds down where a cast would round towards zero. With width 4, u = 0.5 gives fx 1.5, an
    // even blend of texels 1 and 2; u = 0 gives fx -0.5, so x0 is -1 and tx 0.5, and WrapIndex
    // turns -1 into 0 when clamping or 3 when repeating.
    const float x0f = std::floor(fx);
    const float y0f = std::floor(fy);
    const float tx = fx - x0f;
    const float ty = fy - y0f;
    const int x0 = static_cast<int>(x0f);
    const int y0 = static_cast<int>(y0f);
    auto texel = [this](int x, int y) {
        return Color::FromBytes(
            image_.At(WrapIndex(x, image_.width, wrapMode), WrapIndex(y, image_.height, wrapMode)));
    };
    const Color bottom = Color::LerpUnclamped(texel(x0, y0), texel(x0 + 1, y0), tx);
    const Color top = Color::LerpUnclamped(texel(x0, y0 + 1), texel(x0 + 1, y0 + 1), tx);
    return Color::LerpUnclamped(bottom, top, ty);
}

Sprite* Texture::AddSprite(std::unique_ptr<Sprite> sprite) {
    // The sprite must not be null, since FindSprite dereferences the entries. Growing the vector
    // moves the owning pointers but not the sprites, so pointers returned earlier stay valid.
    sprites_.push_back(std::move(sprite));
    return sprites_.back().get();
}

Sprite* Texture::GetSprite(std::size_t index) const {
    return index < sprites_.size() ? sprites_[index].get() : nullptr;
}

Sprite* Texture::FindSprite(std::string_view name) const {
    for (const auto& sprite : sprites_) {
        if (sprite->GetSpriteName() == name)
            return sprite.get();
    }
    return nullptr;
}

void Texture::VisitFields(FieldVisitor& visitor) {
    Asset::VisitFields(visitor);
    visitor.Field("filterMode", filterMode);
    visitor.Field("wrapMode", wrapMode);
}

}  // namespace Engine
