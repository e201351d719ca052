/*
 * Queues the references met while a content file is read and binds them in one later pass, so a
 * reference may name an object that is built after its holder. Resolve turns each queued object
 * reference into a target, through FindByPath for a string or the store's resolver for a constant
 * ID, and passes it to Bind; the asset references follow. A failure is added to errors_ under the
 * JSON pointer kept with the entry, and the loop goes on with the next one.
 */
#include "engine/scene/ReferenceResolver.h"

#include <cstdint>
#include <string_view>
#include <typeindex>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/ContentStore.h"
#include "engine/scene/JsonFile.h"

namespace Engine {
namespace {

// The segments are views into path and must not outlive it. At least one comes back, so callers
// may use front(): "" gives {""}, "A/B" gives {"A", "B"} and "A/" gives {"A", ""}.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> segments;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string_view::npos ? path.size() : slash;
        segments.push_back(path.substr(start, end - start));
        if (slash == std::string_view::npos)
            break;
        start = slash + 1;
    }
    return segments;
}

SceneObject* ChildNamed(const SceneObject& object, std::string_view name) {
    for (std::size_t i = 0; i < object.GetChildCount(); ++i) {
        SceneObject* child = object.GetChild(i);
        if (child->GetName() == name)
            return child;
    }
    return nullptr;
}

}  // namespace

ReferenceResolver::ReferenceResolver(ContentStore& store, std::string file, ContentErrors& errors,
                                     bool allowObjects)
    : store_(store), file_(std::move(file)), errors_(errors), allowObjects_(allowObjects) {}

void ReferenceResolver::OnObjectReference(const std::string& pointer, const Json& value,
                                          const ObjectReferenceSlot& slot) {
    // Tested before the empty check, so a configuration asset gets this error for null or "" too.
    if (!allowObjects_) {
        errors_.Add(file_, pointer, "a configuration asset cannot refer to scene objects");
        return;
    }
    if (value.is_null() || (value.is_string() && value.get_ref<const std::string&>().empty()))
        return;
    // The referrer is captured now because SetReferrer moves on to other objects before Resolve
    // runs. Holding it as a Handle lets Resolve notice that the object has gone.
    objects_.push_back({pointer, value, slot, Handle<SceneObject>(referrer_)});
}

void ReferenceResolver::OnAssetReference(const std::string& pointer, const std::string& name,
                                         AssetRefBase& ref) {
    if (name.empty())
        return;
    // Only the address of the field is kept, so the AssetRefBase must stay in place until Resolve
    // has run.
    assets_.push_back({pointer, name, &ref});
}

void ReferenceResolver::Resolve(const std::vector<SceneObject*>& roots, Scene* scene) {
    for (const PendingObject& pending : objects_) {
        const Json& value = pending.value;
        if (value.is_string()) {
            // A null result needs no message here, since FindByPath has already reported it.
            if (SceneObject* target =
                    FindByPath(pending.pointer, value.get<std::string>(), pending.referrer.Get(), roots)) {
                Bind(pending, target);
            }
        } else if (value.is_object() && value.size() == 1 && value.contains("id") &&
                   value["id"].is_number_unsigned() &&
                   value["id"].get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) {
            // Must come before the signed branch, because is_number_integer() also accepts
            // unsigned numbers and the value would not fit an int64_t: 9223372036854775807 passes
            // on, 9223372036854775808 ends here.
            errors_.Add(file_, pending.pointer,
                        "the constant ID " + value["id"].dump() + " is out of range (at most " +
                            std::to_string(INT64_MAX) + ")");
        } else if (value.is_object() && value.size() == 1 && value.contains("id") &&
                   value["id"].is_number_integer()) {
            const auto id = value["id"].get<std::int64_t>();
            const auto& resolver = store_.GetConstantIdResolver();
            if (!resolver || !scene) {
                errors_.Add(file_, pending.pointer,
                            "the constant ID reference " + std::to_string(id) + " cannot be resolved here");
                continue;
            }
            if (SceneObject* target = resolver(id, *scene)) {
                Bind(pending, target);
            } else {
                errors_.Add(file_, pending.pointer, "no object has the constant ID " + std::to_string(id));
            }
        } else {
            // Also reached by an object with another key beside "id", as size() must be 1, and by
            // an "id" that is no integer, such as 1.5.
            errors_.Add(file_, pending.pointer,
                        "expected an object reference (a path string or {\"id\": <constant ID>}), found " +
                            JsonKindText(value));
        }
    }
    objects_.clear();

    for (const PendingAsset& pending : assets_) {
        AssetRefBase& ref = *pending.ref;
        bool wrongKind = false;
        // The predicate itself does the binding through ref.Bind, so the returned asset is only
        // tested for null. A candidate of the wrong kind is turned down but remembered, which
        // selects the message below when nothing matched.
        Asset* asset = store_.LoadMatching(
            pending.name,
            [&ref, &wrongKind](Asset& candidate) {
                if (ref.Bind(&candidate))
                    return true;
                wrongKind = true;
                return false;
            },
            {}, false);
        if (asset)
            continue;
        const TypeInfo* expected = store_.Types().Find(std::type_index(ref.AssetType()));
        const std::string kind = expected ? expected->Name() : std::string("the expected kind");
        if (wrongKind) {
            errors_.Add(file_, pending.pointer, "the resource '" + pending.name + "' is not a " + kind);
        } else {
            errors_.Add(file_, pending.pointer,
                        "no resource named '" + pending.name + "' (expected a " + kind + ")");
        }
    }
    assets_.clear();
}

SceneObject* ReferenceResolver::FindByPath(const std::string& pointer, const std::string& path,
                                           SceneObject* referrer, const std::vector<SceneObject*>& roots) {
    const auto segments = SplitPath(path);
    // A relative path starts at the referrer with segment 0 still to be walked; otherwise segment
    // 0 picks the root and the walk starts at 1. From Room/Door, "../Floor" goes up to Room, then
    // down to its child Floor.
    const bool relative = segments.front() == "." || segments.front() == "..";
    SceneObject* current = nullptr;
    std::size_t first = 0;
    if (relative) {
        current = referrer;
        if (!current) {
            errors_.Add(file_, pointer, "the relative path '" + path + "' has no object to start from");
            return nullptr;
        }
    } else {
        for (SceneObject* root : roots) {
            if (root && root->GetName() == segments.front()) {
                current = root;
                break;
            }
        }
        first = 1;
    }
    // The walk stops as soon as a step finds nothing, so one error covers the whole path wherever
    // it broke off.
    for (std::size_t i = first; current && i < segments.size(); ++i) {
        const std::string_view segment = segments[i];
        if (segment == ".")
            continue;
        current = segment == ".." ? current->GetParent() : ChildNamed(*current, segment);
    }
    if (!current)
        errors_.Add(file_, pointer, "no object at the path '" + path + "'");
    return current;
}

void ReferenceResolver::Bind(const PendingObject& pending, SceneObject* target) {
    const ObjectReferenceSlot& slot = pending.slot;
    // A slot without a component type takes the object itself. When the wanted component is
    // missing, slot.set is not called and the field keeps its value.
    if (!slot.componentType) {
        slot.set(target);
        return;
    }
    if (Component* component = target->GetComponentOfType(*slot.componentType)) {
        slot.set(component);
        return;
    }
    const TypeInfo* expected = store_.Types().Find(std::type_index(*slot.componentType));
    errors_.Add(file_, pending.pointer,
                "the object '" + target->GetPath() + "' has no " +
                    (expected ? expected->Name() : std::string("component of the expected type")));
}

}  // namespace Engine
