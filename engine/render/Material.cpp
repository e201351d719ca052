/*
 * Stores a material's properties as one list per type and finds them by name with a linear search.
 * The getters go through FindProperty and fall back to a neutral value; the setters go through
 * PropertyFor, which adds a missing entry, and then raise the version. VisitFields exposes the
 * same lists, except the matrices, as data.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/core/reflect/FieldVisitor.h"

namespace Engine {
namespace {

// Gives a const or a mutable pointer to match the list, or nullptr. If loaded data repeats a name,
// the first entry wins, for reading and for setting alike.
template <class List>
auto* FindProperty(List& list, std::string_view name) {
    auto found = std::find_if(list.begin(), list.end(), [name](const auto& p) { return p.name == name; });
    return found == list.end() ? nullptr : &*found;
}

// The reference holds only until the list next grows, so callers assign through it at once.
template <class List>
auto& PropertyFor(List& list, std::string_view name) {
    if (auto* existing = FindProperty(list, name))
        return *existing;
    list.emplace_back();
    list.back().name = std::string(name);
    return list.back();
}

}  // namespace

void Material::FloatProperty::VisitFields(FieldVisitor& v) {
    v.Field("name", name);
    v.Field("value", value);
}

void Material::ColorProperty::VisitFields(FieldVisitor& v) {
    v.Field("name", name);
    v.Field("value", value);
}

void Material::VectorProperty::VisitFields(FieldVisitor& v) {
    v.Field("name", name);
    v.Field("value", value);
}

void Material::TextureProperty::VisitFields(FieldVisitor& v) {
    v.Field("name", name);
    v.Field("texture", texture);
}

// The copy's version starts again at 1 rather than following the source's, so a version identifies
// a state only together with its material. Instancing an instance appends the suffix again: "Glow
// (Instance) (Instance)".
std::unique_ptr<Material> Material::CreateInstance() const {
    auto copy = std::make_unique<Material>(shader);
    copy->fadeProperty = fadeProperty;
    copy->dissolveProperty = dissolveProperty;
    copy->floats = floats;
    copy->colors = colors;
    copy->vectors = vectors;
    copy->textures = textures;
    copy->matrices_ = matrices_;
    copy->SetResourceName(GetName() + " (Instance)");
    return copy;
}

bool Material::HasFloat(std::string_view name) const {
    return FindProperty(floats, name) != nullptr;
}

// A missing property and one set to 0 look alike here; HasFloat tells them apart.
float Material::GetFloat(std::string_view name) const {
    const auto* p = FindProperty(floats, name);
    return p ? p->value : 0.0f;
}

// The version rises even when the value stays the same, as it does in the other setters.
void Material::SetFloat(std::string_view name, float value) {
    PropertyFor(floats, name).value = value;
    ++version_;
}

bool Material::HasColor(std::string_view name) const {
    return FindProperty(colors, name) != nullptr;
}

// White is the neutral fallback for a colour that is multiplied in.
Color Material::GetColor(std::string_view name) const {
    const auto* p = FindProperty(colors, name);
    return p ? p->value : Color::White();
}

void Material::SetColor(std::string_view name, const Color& value) {
    PropertyFor(colors, name).value = value;
    ++version_;
}

bool Material::HasVector(std::string_view name) const {
    return FindProperty(vectors, name) != nullptr;
}

Vector4 Material::GetVector(std::string_view name) const {
    const auto* p = FindProperty(vectors, name);
    return p ? p->value : Vector4::Zero();
}

void Material::SetVector(std::string_view name, const Vector4& value) {
    PropertyFor(vectors, name).value = value;
    ++version_;
}

// Asks only whether an entry exists, so it can be true while GetTexture returns nullptr because
// the texture is gone.
bool Material::HasTexture(std::string_view name) const {
    return FindProperty(textures, name) != nullptr;
}

Texture* Material::GetTexture(std::string_view name) const {
    const auto* p = FindProperty(textures, name);
    return p ? p->texture.Get() : nullptr;
}

void Material::SetTexture(std::string_view name, Texture* texture) {
    if (!texture) {
        // Removes every entry of that name; erasing just the first would let a repeated one show
        // through.
        std::erase_if(textures, [name](const TextureProperty& p) { return p.name == name; });
    } else {
        PropertyFor(textures, name).texture.Set(texture);
    }
    ++version_;
}

bool Material::HasMatrix(std::string_view name) const {
    return FindProperty(matrices_, name) != nullptr;
}

Matrix4x4 Material::GetMatrix(std::string_view name) const {
    const auto* p = FindProperty(matrices_, name);
    return p ? p->value : Matrix4x4::Identity();
}

void Material::SetMatrix(std::string_view name, const Matrix4x4& value) {
    PropertyFor(matrices_, name).value = value;
    ++version_;
}

// The strings are the keys of the data form, so renaming one breaks existing material files.
// Fields filled in this way leave the version as it was.
void Material::VisitFields(FieldVisitor& visitor) {
    Asset::VisitFields(visitor);
    visitor.Field("shader", shader);
    visitor.Field("fadeProperty", fadeProperty);
    visitor.Field("dissolveProperty", dissolveProperty);
    visitor.Field("floats", floats);
    visitor.Field("colors", colors);
    visitor.Field("vectors", vectors);
    visitor.Field("textures", textures);
}

}  // namespace Engine
