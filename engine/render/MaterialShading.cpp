/*
 * Reduces a material to the tint and dissolve amount that drawing needs, starting from the plain
 * shading and changing only what the material sets.
 */
#include "engine/render/MaterialShading.h"

#include "engine/math/MathUtil.h"
#include "engine/render/Material.h"

namespace Engine {

MaterialShading ShadingFor(const Material* material) {
    MaterialShading shading;
    if (!material)
        return shading;
    if (material->HasColor(Material::kColor))
        shading.tint = material->GetColor(Material::kColor);
    // Fades on top of the tint's own alpha: alpha 0.8 with a fade of 0.25 gives 0.8 x 0.75 = 0.6.
    if (!material->fadeProperty.empty() && material->HasFloat(material->fadeProperty))
        shading.tint.a *= 1.0f - MathUtil::Clamp01(material->GetFloat(material->fadeProperty));
    if (!material->dissolveProperty.empty() && material->HasFloat(material->dissolveProperty))
        shading.dissolve = MathUtil::Clamp01(material->GetFloat(material->dissolveProperty));
    return shading;
}

}  // namespace Engine
