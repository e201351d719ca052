#pragma once
// A sprite: a rectangle of a texture with a pivot and a scale (pixels per world unit).
//
// Sprites come from pictures (see PictureLoader.h: the sprites of a picture's sidecar, or one
// sprite of the whole picture) and are then owned by their texture. A sprite can also be a
// configuration asset of its own ({"type": "Sprite", "texture": "Art/Sheet", "rect": [...]}) or be
// made at run time with Create (owned by the caller).

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Asset.h"
#include "engine/core/Handle.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

namespace Engine {

class Sprite : public Asset {
public:
    // Data fields.
    AssetRef<Texture> texture;
    Rect rect;                  // in texture pixels, origin at the texture's bottom-left corner
    Vector2 pivot{0.5f, 0.5f};  // 0..1 across the rectangle from its bottom-left corner
    float pixelsPerUnit = 100;  // texture pixels per world unit; values <= 0 count as 100

    Sprite() = default;
    // A sprite of `texture` (not owned; may be nullptr for an empty sprite).
    static std::unique_ptr<Sprite> Create(Texture* texture, const Rect& rect, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100, std::string name = {});
    // A sprite of the whole texture, pivot in the centre, 100 pixels per unit.
    static std::unique_ptr<Sprite> Whole(Texture* texture, std::string name = {});

    Texture* GetTexture() const { return texture.Get(); }
    // The name given at creation (the sidecar's "name"), else the last part of the resource name.
    std::string GetSpriteName() const;
    void SetSpriteName(std::string name) { name_ = std::move(name); }

    float GetPixelsPerUnit() const { return pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f; }
    // The rectangle as texture coordinates (0..1); the unit rectangle when there is no texture.
    Rect GetUvRect() const;
    // The size in world units.
    Vector2 GetWorldSize() const;
    // The rectangle the sprite covers in its object's local space (world units), the pivot at the
    // origin.
    Rect GetLocalBounds() const;

    // The name a reference to this sprite is written with: its resource name; for a sprite owned
    // by a loaded picture, the picture's name (the picture's first sprite) or "<picture>:<sprite>";
    // for a sprite made at run time, "#sprite-<instance id>" (meaningful only within the run).
    std::string GetReferenceName() const;

    void VisitFields(FieldVisitor& visitor) override;

private:
    friend class Texture;
    std::string name_;
};

// A field that refers to a sprite by resource name. It binds to a Sprite asset, or to a loaded
// picture (a Texture), meaning that picture's first sprite; anything else is the wrong kind.
class SpriteRef final : public AssetRefBase {
public:
    SpriteRef() = default;
    SpriteRef(Sprite* sprite) { Set(sprite); }  // NOLINT: implicit like a pointer

    Sprite* Get() const { return target_.Get(); }
    Sprite* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // Refers to `sprite` (nullptr clears the reference and its name).
    void Set(Sprite* sprite);

    const std::type_info& AssetType() const override { return typeid(Sprite); }
    bool Bind(EngineObject* asset) override;
    EngineObject* Bound() const override { return Get(); }

private:
    Handle<Sprite> target_;
};

}  // namespace Engine
