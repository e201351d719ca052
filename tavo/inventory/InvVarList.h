#pragma once
// InvVarList: the kernel's attribute lists (SceneSettings::attributes,
// SettingsManager::sceneAttributes) as a list of InvVars. Registered under
// IAttributeList::kTypeName, so the kernel builds it by name; in content it is the JSON array of
// its InvVars.

#include <vector>

#include "tavo/inventory/InvVar.h"
#include "tavo/kernel/services/AttributeServices.h"

namespace Tavo {

class InvVarList final : public IAttributeList {
public:
    std::vector<InvVar> vars;

    std::size_t Count() const override { return vars.size(); }
    InvVar& At(std::size_t index) override { return vars[index]; }
    const InvVar& At(std::size_t index) const override { return vars[index]; }
    InvVar* Find(int id) override;
    const InvVar* Find(int id) const override;
    void VisitAttributes(Engine::FieldVisitor& visitor, std::string_view key) override;

    // On its own the list reads and writes as the array itself.
    void VisitFields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Tavo
