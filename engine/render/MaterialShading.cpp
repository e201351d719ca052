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
    if (material->HasFloat("_Distortion"))
        shading.tint.a *= 1.0f - MathUtil::Clamp01(material->GetFloat("_Distortion"));
    if (material->HasFloat("Desintegration_Value"))
        shading.dissolve = MathUtil::Clamp01(material->GetFloat("Desintegration_Value"));
    return shading;
}

}  // namespace Engine
