/*
 * Converts a sprite's pixel rectangle into texture coordinates and into a local rectangle around
 * its pivot, and gives sprites the names that references are written with. SpriteRef keeps a
 * handle beside such a name: Set fills in both, while Bind changes just the handle.
 */
#include "engine/render/Sprite.h"

#include "engine/core/reflect/FieldVisitor.h"

namespace Engine {

std::unique_ptr<Sprite> Sprite::Create(Texture* texture, const Rect& rect, Vector2 pivot, float pixelsPerUnit,
                                       std::string name) {
    auto sprite = std::make_unique<Sprite>();
    sprite->texture.Set(texture);
    sprite->rect = rect;
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->name_ = std::move(name);
    return sprite;
}

std::unique_ptr<Sprite> Sprite::Whole(Texture* texture, std::string name) {
    const Rect whole =
        texture ? Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()))
                : Rect();
    return Create(texture, whole, {0.5f, 0.5f}, 100, std::move(name));
}

std::string Sprite::GetSpriteName() const {
    return name_.empty() ? GetName() : name_;
}

Rect Sprite::GetUvRect() const {
    const Texture* t = GetTexture();
    // Keeps the divisions below away from a zero width or height.
    if (!t || t->Width() <= 0 || t->Height() <= 0)
        return {0, 0, 1, 1};
    const float w = static_cast<float>(t->Width());
    const float h = static_cast<float>(t->Height());
    // For a 128 x 64 texture, the rectangle (64, 0, 32, 32) becomes (0.5, 0, 0.25, 0.5).
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

Vector2 Sprite::GetWorldSize() const {
    return {rect.width / GetPixelsPerUnit(), rect.height / GetPixelsPerUnit()};
}

Rect Sprite::GetLocalBounds() const {
    const Vector2 size = GetWorldSize();
    // A 200 x 100 rectangle at 100 pixels per unit is 2 x 1 units; with pivot (0.5, 0) it covers x
    // from -1 to 1 and y from 0 to 1.
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

std::string Sprite::GetReferenceName() const {
    if (!GetResourceName().empty())
        return GetResourceName();
    // Sharing the texture is not enough: a sprite missing from the sheet's own list, such as one
    // made by Create and not added, falls through to the instance id name.
    if (const Texture* sheet = GetTexture(); sheet && !sheet->GetResourceName().empty()) {
        for (std::size_t i = 0; i < sheet->GetSpriteCount(); ++i) {
            if (sheet->GetSprite(i) == this)
                return i == 0 ? sheet->GetResourceName() : sheet->GetResourceName() + ":" + GetSpriteName();
        }
    }
    return "#sprite-" + std::to_string(GetInstanceId());
}

void Sprite::VisitFields(FieldVisitor& visitor) {
    Asset::VisitFields(visitor);
    visitor.Field("texture", texture);
    visitor.Field("rect", rect);
    visitor.Field("pivot", pivot);
    visitor.Field("pixelsPerUnit", pixelsPerUnit);
}

void SpriteRef::Set(Sprite* sprite) {
    target_ = sprite;
    SetName(sprite ? sprite->GetReferenceName() : std::string());
}

bool SpriteRef::Bind(EngineObject* asset) {
    if (!asset) {
        target_.Reset();
        return true;
    }
    if (auto* sprite = dynamic_cast<Sprite*>(asset)) {
        target_ = sprite;
        return true;
    }
    // A texture without sprites is refused like a wrong type, and target_ then keeps what it
    // referred to before.
    if (auto* picture = dynamic_cast<Texture*>(asset); picture && picture->GetDefaultSprite()) {
        target_ = picture->GetDefaultSprite();
        return true;
    }
    return false;
}

}  // namespace Engine
