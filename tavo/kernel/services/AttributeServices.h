#pragma once
// A list of InvVar values held by kernel objects: a scene's attribute values
// (SceneSettings::attributes) and the attribute definitions every scene follows
// (SettingsManager::sceneAttributes).
//
// InvVar is a variable of the variables subsystem, which links the kernel, so the kernel cannot
// own InvVar objects itself. It owns this interface instead; the inventory subsystem implements it
// (InvVarList) and registers the implementation under kTypeName, and the kernel builds its lists
// through the type registry. The kernel only passes InvVar pointers on; code that reads their
// values includes "tavo/inventory/InvVar.h".
//
// In content the list is the JSON array of its InvVars itself:
//     "attributes": [{"id": 0, "label": "Width", "type": "Integer", "val": 35}]

#include <cstddef>
#include <memory>
#include <string_view>

#include "engine/core/reflect/Reflectable.h"

namespace Engine {
class FieldVisitor;
}

namespace Tavo {

class InvVar;

class IAttributeList : public Engine::Reflectable {
public:
    // The registered name of the implementation.
    static constexpr const char* kTypeName = "InvVarList";

    // A new empty list built by the global type registry; nullptr when nothing is registered under
    // kTypeName (a program that did not register the inventory subsystem's types).
    static std::unique_ptr<IAttributeList> Create();

    virtual std::size_t Count() const = 0;
    // The attribute at `index`, which must be below Count().
    virtual InvVar& At(std::size_t index) = 0;
    virtual const InvVar& At(std::size_t index) const = 0;
    // The first attribute whose id equals `id`, whatever its sign; nullptr when none. The pointer
    // stays valid while the list keeps its size.
    virtual InvVar* Find(int id) = 0;
    virtual const InvVar* Find(int id) const = 0;

    // Declares the list to `visitor` as the array field `key` of the object being visited (the
    // owner's VisitFields calls this in place of visitor.Field).
    virtual void VisitAttributes(Engine::FieldVisitor& visitor, std::string_view key) = 0;
};

}  // namespace Tavo
