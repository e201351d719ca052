#pragma once
// RememberMaterial: remembers the materials of the renderer on its object as asset IDs ("Material"
// followed by the material's resource name). Record MaterialData: _materialIDs (array text). On
// loading, each stored ID within the renderer's material count replaces that material when a
// material of exactly that name exists; the stored text never becomes a file path. A renderer draws
// with one material, so only the first stored ID applies.
//     {"type": "RememberMaterial", "constantID": 23}

#include "tavo/levelstorage/Remember.h"

namespace Tavo {

class RememberMaterial final : public Remember {
public:
    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;

    static constexpr const char* kAssetTypeName = "Material";
};

}  // namespace Tavo
