/*
 * Copies reflected objects by writing their fields to JSON and reading them into another instance.
 * The writer numbers the object references and remembers bound assets; the sink turns those
 * numbers back into pointers, swapping in the copy where a remap table has one. Clone builds the
 * whole tree of objects and default-constructed components first, then copies the fields, then
 * calls OnAfterLoad. CopyFields takes the same route without a remap table.
 */
#include "engine/core/reflect/ObjectCloner.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/core/World.h"
#include "engine/core/reflect/JsonFieldReader.h"
#include "engine/core/reflect/JsonFieldWriter.h"
#include "engine/log/Log.h"
#include "engine/serial/Json.h"

namespace Engine {
namespace {

// Writes each reference as {"id": n} (the reader's constant-ID form, here n indexes the targets
// seen while writing) and remembers which asset each resource name was bound to, so the copy can
// be bound to the very same objects.
class RememberingWriter final : public ReferenceWriter {
public:
    Json WriteObjectReference(const EngineObject& target, const ObjectReferenceSlot&) override {
        // The ID is the position just filled: the first reference gets 0, the second 1. A target
        // referenced twice takes two entries that resolve to the same object.
        targets.push_back(const_cast<EngineObject*>(&target));
        return Json::object({{"id", targets.size() - 1}});
    }
    Json WriteAssetReference(const AssetRefBase& ref) override {
        // An unbound reference is still written by name but adds no entry for the sink to bind.
        if (EngineObject* bound = ref.Bound())
            assets[ref.Name()] = bound;
        return ref.Name();
    }

    std::vector<EngineObject*> targets;
    std::unordered_map<std::string, EngineObject*> assets;
};

// Binds what RememberingWriter wrote, redirecting targets found in `remap`.
class RemappingSink final : public ReferenceSink {
public:
    RemappingSink(const RememberingWriter& written,
                  const std::unordered_map<const EngineObject*, EngineObject*>* remap)
        : written_(written), remap_(remap) {}

    void OnObjectReference(const std::string&, const Json& value, const ObjectReferenceSlot& slot) override {
        const auto index = value.at("id").get<std::size_t>();
        EngineObject* target = written_.targets.at(index);
        // Without a table, or for a target outside the copied subtree, the original pointer is
        // kept.
        if (remap_) {
            auto found = remap_->find(target);
            if (found != remap_->end())
                target = found->second;
        }
        slot.set(target);
    }
    void OnAssetReference(const std::string&, const std::string& name, AssetRefBase& ref) override {
        auto found = written_.assets.find(name);
        if (found != written_.assets.end())
            ref.Bind(found->second);
    }

private:
    const RememberingWriter& written_;
    const std::unordered_map<const EngineObject*, EngineObject*>* remap_;
};

bool CopyThrough(const Reflectable& from, Reflectable& to,
                 const std::unordered_map<const EngineObject*, EngineObject*>* remap,
                 const std::string& what) {
    // The sink refers to this writer's lists, so the writer has to outlive the read.
    RememberingWriter references;
    const Json fields = JsonFieldWriter(&references).Write(from);
    ContentErrors errors;
    RemappingSink sink(references, remap);
    JsonFieldReader(what, errors, &sink).Read(fields, "", to);
    return errors.Empty();
}

}  // namespace

bool ObjectCloner::CopyFields(const Reflectable& from, Reflectable& to) {
    if (typeid(from) != typeid(to)) {
        Log::Error("Cannot copy fields between different types");
        return false;
    }
    return CopyThrough(from, to, nullptr, "copy");
}

SceneObject* ObjectCloner::Clone(const SceneObject& original, Scene& scene, SceneObject* parent) {
    std::unordered_map<const EngineObject*, EngineObject*> remap;
    std::vector<std::pair<const Component*, Component*>> pairs;

    // A lambda cannot name itself, so it is passed in as self to recurse. Objects are recorded
    // before their children: for A with children B and C, where B has child D, copies_ gets A, B,
    // D, C.
    auto copyTree = [&](auto& self, const SceneObject& source, SceneObject* copyParent) -> SceneObject* {
        SceneObject* copy = world_.CreateObjectForLoad(source.GetName(), scene, copyParent);
        copies_.push_back(copy);
        remap[&source] = copy;
        copy->SetLayer(source.GetLayer());
        copy->SetTag(source.GetTag());
        copy->SetActive(source.IsActiveSelf());
        const Transform& t = source.GetTransform();
        copy->GetTransform().SetLocalPlacement(t.GetLocalPosition(), t.GetLocalRotation(), t.GetLocalScale());
        for (std::size_t i = 0; i < source.GetComponentCount(); ++i) {
            const Component* component = source.GetComponentAt(i);
            const TypeInfo* type = component->GetTypeInfo();
            std::unique_ptr<Reflectable> created = type ? type->Create() : nullptr;
            auto* typed = dynamic_cast<Component*>(created.get());
            if (!typed) {
                Log::Error("Instantiate: a component of '" + source.GetPath() +
                               "' is of an unregistered or abstract type and is left out of the copy",
                           LogContext{source.GetName(), source.GetInstanceId()});
                continue;
            }
            // typed points to the same object, so ownership is given up here to avoid deleting it
            // twice; on the skipped path above, created still deletes it.
            created.release();
            Component* added = copy->AddComponent(std::unique_ptr<Component>(typed));
            remap[component] = added;
            pairs.emplace_back(component, added);
        }
        for (std::size_t i = 0; i < source.GetChildCount(); ++i)
            self(self, *source.GetChild(i), copy);
        return copy;
    };
    SceneObject* root = copyTree(copyTree, original, parent);

    // Needs the finished remap: a component on the root may refer to a child created later, and
    // copying sooner would leave it pointing at the original child.
    for (const auto& [from, to] : pairs) {
        CopyThrough(*from, *to, &remap, "Instantiate " + original.GetName());
    }
    // A separate pass, so a hook that looks at other copied components finds their fields already
    // read.
    for (const auto& [from, to] : pairs)
        to->OnAfterLoad();
    return root;
}

}  // namespace Engine
