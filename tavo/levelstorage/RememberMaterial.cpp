/*
 * Saves the name of the renderer's shared material and, on load, finds a material of that name in
 * the content store and assigns it. The record holds an array although one entry is used, so
 * reading goes through the common array helpers. An ID that cannot be resolved leaves the current
 * material in place.
 */
#include "tavo/levelstorage/RememberMaterial.h"

#include <string_view>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ContentStore.h"
#include "tavo/kernel/Resources.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/levelstorage/RememberArrays.h"

namespace Tavo {

namespace {

// The renderer draws with one material.
constexpr std::size_t kRendererMaterialCount = 1;

// "Brick (Instance)" gives "MaterialBrick", so a runtime copy is stored under the name without the
// suffix. The length is compared first because the unsigned subtraction would wrap for a shorter
// name. No material or no remaining name gives an empty ID, never the bare prefix.
std::string MaterialAssetID(const Engine::Material* material) {
    if (!material)
        return {};
    std::string name = material->GetResourceName();
    constexpr std::string_view instance = " (Instance)";
    if (name.size() >= instance.size() &&
        name.compare(name.size() - instance.size(), instance.size(), instance) == 0)
        name.erase(name.size() - instance.size());
    return name.empty() ? std::string() : RememberMaterial::kAssetTypeName + name;
}

}  // namespace

std::string RememberMaterial::SaveData() {
    RememberRecord record = NewRecord();
    std::vector<std::string> ids;
    // A renderer without a material adds one empty ID, which joins to an empty text and so loads
    // as no IDs at all.
    if (const auto* renderer = GetComponent<Engine::Renderer>())
        ids.push_back(MaterialAssetID(renderer->GetSharedMaterial()));
    record.Set("_materialIDs", ArrayToString(ids));
    return record.Text();
}

void RememberMaterial::LoadData(const std::string& stringData) {
    const std::optional<RememberRecord> record = ReadRecord(stringData, "MaterialData", {"_materialIDs"});
    std::string text;
    auto* renderer = GetComponent<Engine::Renderer>();
    if (!record || !renderer || !record->Get("_materialIDs", text))
        return;
    const std::vector<std::string> ids = StringToStringArray(text);
    Engine::ContentStore* store = ResourceStore();
    const std::string_view prefix = kAssetTypeName;
    for (std::size_t i = 0; i < ids.size() && i < kRendererMaterialCount; ++i) {
        // An ID without the prefix, including one shorter than it, is passed over without a
        // warning; only a well-formed ID whose material is not found is reported below.
        if (ids[i].compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::string name = ids[i].substr(prefix.size());
        Engine::Material* material =
            store && store->Exists(name) ? store->Load<Engine::Material>(name) : nullptr;
        if (!material) {
            TavoDebug::LogWarning("Cannot restore the material of '" + GetSceneObject().GetName() +
                                      "': no material is named '" + name + "'.",
                                  this);
            continue;
        }
        renderer->SetSharedMaterial(material);
    }
}

}  // namespace Tavo
