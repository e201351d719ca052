#pragma once
// A material: a shader name and a bag of named properties (floats, colours, vectors, textures,
// matrices) the drawing reads. Materials are shared assets; a renderer that changes its material
// works on its own copy (Renderer::GetMaterial), so the shared asset stays as authored.
//
// Property names are used as given ("_Color", "_MainTex", or whatever a game's effects call
// theirs). The engine knows only "_Color" and "_MainTex"; which float fades the drawing and which
// dissolves it is named by the material itself (fadeProperty, dissolveProperty), so the game's
// effect vocabulary stays in its content. How the drawing reads them is in MaterialShading.h.
//
// Data form:
//     {"type": "Material", "shader": "Sprites/Default",
//      "fadeProperty": "_Distortion", "dissolveProperty": "",
//      "floats": [{"name": "_Distortion", "value": 0}],
//      "colors": [{"name": "_Color", "value": [1, 1, 1, 1]}],
//      "vectors": [{"name": "_Offset", "value": [0, 0, 0, 0]}],
//      "textures": [{"name": "_MaskTex", "texture": "Art/Mask"}]}
// Matrices are run-time only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture.h"

namespace Engine {

class Material : public Asset {
public:
    struct FloatProperty {
        std::string name;
        float value = 0;
        void VisitFields(FieldVisitor& v);
    };
    struct ColorProperty {
        std::string name;
        Color value;
        void VisitFields(FieldVisitor& v);
    };
    struct VectorProperty {
        std::string name;
        Vector4 value;
        void VisitFields(FieldVisitor& v);
    };
    struct TextureProperty {
        std::string name;
        AssetRef<Texture> texture;
        void VisitFields(FieldVisitor& v);
    };
    struct MatrixProperty {
        std::string name;
        Matrix4x4 value = Matrix4x4::Identity();
    };

    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kMainTexture = "_MainTex";
    static constexpr std::string_view kDefaultShader = "Sprites/Default";

    // Data fields.
    std::string shader{kDefaultShader};
    // The float property whose value d (0..1) fades the drawing to alpha x (1 - d); "" for none.
    std::string fadeProperty;
    // The float property whose value v (0..1) dissolves the drawing; "" for none.
    std::string dissolveProperty;
    std::vector<FloatProperty> floats;
    std::vector<ColorProperty> colors;
    std::vector<VectorProperty> vectors;
    std::vector<TextureProperty> textures;

    Material() = default;
    explicit Material(std::string shaderName) : shader(std::move(shaderName)) {}

    // A copy of every property, the shader and the effect names, named "<name> (Instance)"; owned by
    // the caller.
    std::unique_ptr<Material> CreateInstance() const;

    // Each getter gives the property's value when it is set, else the fallback stated.
    bool HasFloat(std::string_view name) const;
    float GetFloat(std::string_view name) const;  // 0
    void SetFloat(std::string_view name, float value);
    bool HasColor(std::string_view name) const;
    Color GetColor(std::string_view name) const;  // opaque white
    void SetColor(std::string_view name, const Color& value);
    bool HasVector(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;  // zero
    void SetVector(std::string_view name, const Vector4& value);
    bool HasTexture(std::string_view name) const;
    Texture* GetTexture(std::string_view name) const;  // nullptr (also once the texture is gone)
    // The texture is not owned; nullptr unsets the property.
    void SetTexture(std::string_view name, Texture* texture);
    bool HasMatrix(std::string_view name) const;
    Matrix4x4 GetMatrix(std::string_view name) const;  // identity
    void SetMatrix(std::string_view name, const Matrix4x4& value);

    // "_Color" and "_MainTex".
    Color GetColor() const { return GetColor(kColor); }
    void SetColor(const Color& value) { SetColor(kColor, value); }
    Texture* GetMainTexture() const { return GetTexture(kMainTexture); }
    void SetMainTexture(Texture* texture) { SetTexture(kMainTexture, texture); }

    // Raised by every Set; lets drawing code notice changes.
    std::uint64_t GetVersion() const { return version_; }

    void VisitFields(FieldVisitor& visitor) override;

private:
    std::vector<MatrixProperty> matrices_;
    std::uint64_t version_ = 1;
};

}  // namespace Engine
