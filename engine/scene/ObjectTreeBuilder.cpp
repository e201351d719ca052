/*
 * Turns the JSON of scene objects into live objects of a scene, in two phases. Build creates an
 * object, reads its keys and components and then recurses into its children; Finish binds
 * references and runs OnAfterLoad. The split exists because a reference may name an object that
 * stands later in the file, so Finish belongs after the last Build. Components created on the way
 * are remembered in a shared list that carries them from the first phase to the second. Bad values
 * go to the shared error list with their pointer, and building goes on with the rest.
 */
#include "engine/scene/ObjectTreeBuilder.h"

#include "engine/core/CallbackGuard.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/scene/ContentStore.h"
#include "engine/scene/JsonFile.h"
#include "engine/scene/Project.h"

namespace Engine {
namespace {

constexpr const char* kDefaultName = "Object";

}  // namespace

// The order of the members matters: references_ and reader_ are made from file_, and reader_ is
// given the address of references_. The parameter has been moved from by then, so the later
// initializers must use file_.
ObjectTreeBuilder::ObjectTreeBuilder(ContentStore& store, std::string file, ContentErrors& errors)
    : store_(store),
      file_(std::move(file)),
      errors_(errors),
      references_(store, file_, errors, true),
      reader_(file_, errors, &references_, &store.Types()) {}

SceneObject* ObjectTreeBuilder::Build(const Json& json, const std::string& pointer, Scene& scene,
                                      SceneObject* parent) {
    if (!json.is_object()) {
        errors_.Add(file_, pointer, "expected a scene object (a JSON object), found " + JsonKindText(json));
        return nullptr;
    }
    // The name is read ahead of the other keys because the object is created with it. A missing or
    // non-string name leaves "Object".
    std::string name = kDefaultName;
    if (auto it = json.find("name"); it != json.end()) {
        if (it->is_string()) {
            name = it->get<std::string>();
        } else {
            errors_.Add(file_, JsonPointerChild(pointer, "name"),
                        "expected a string, found " + JsonKindText(*it));
        }
    }
    SceneObject* object = scene.GetWorld().CreateObjectForLoad(std::move(name), scene, parent);
    ReadObjectKeys(json, pointer, *object);
    return object;
}

void ObjectTreeBuilder::ReadObjectKeys(const Json& json, const std::string& pointer, SceneObject& object) {
    // Points into json, so no copy of the subtree is made; it stays null when the key is absent.
    const Json* children = nullptr;
    for (const auto& [key, value] : json.items()) {
        const std::string at = JsonPointerChild(pointer, key);
        if (key == "name") {
            continue;
        } else if (key == "active") {
            if (value.is_boolean()) {
                object.SetActive(value.get<bool>());
            } else {
                errors_.Add(file_, at, "expected true or false, found " + JsonKindText(value));
            }
        } else if (key == "layer") {
            ReadLayer(value, at, object);
        } else if (key == "tag") {
            if (!value.is_string()) {
                errors_.Add(file_, at, "expected a tag name, found " + JsonKindText(value));
            } else if (!store_.GetProject().HasTag(value.get<std::string>())) {
                errors_.Add(file_, at,
                            "the tag '" + value.get<std::string>() + "' is not listed in the project");
            } else {
                object.SetTag(value.get<std::string>());
            }
        } else if (key == "transform") {
            ReadTransform(value, at, object);
        } else if (key == "components") {
            ReadComponents(value, at, object);
        } else if (key == "children") {
            children = &value;
        } else {
            errors_.Add(file_, at, "unknown scene object field '" + key + "'");
        }
    }
    // Children come after the object's own components, so creation order follows the file.
    if (!children)
        return;
    const std::string at = JsonPointerChild(pointer, "children");
    if (!children->is_array()) {
        errors_.Add(file_, at, "expected an array of scene objects, found " + JsonKindText(*children));
        return;
    }
    // The result can be ignored, since the child is attached to its parent on creation. An element
    // that is not an object is reported by the nested call, and its siblings are still built.
    for (std::size_t i = 0; i < children->size(); ++i) {
        Build((*children)[i], JsonPointerChild(at, i), *object.GetScene(), &object);
    }
}

// Takes either an index or a name; on an error the object's layer is left as it was.
void ObjectTreeBuilder::ReadLayer(const Json& value, const std::string& pointer, SceneObject& object) {
    if (value.is_number_integer()) {
        // Read as 64 bits so that a huge number fails the range check instead of being narrowed
        // into a valid index first.
        const auto index = value.get<std::int64_t>();
        if (index >= 0 && index < Project::kLayerCount) {
            object.SetLayer(static_cast<int>(index));
        } else {
            errors_.Add(file_, pointer,
                        "a layer index must lie in 0.." + std::to_string(Project::kLayerCount - 1));
        }
    } else if (value.is_string()) {
        // LayerIndex gives -1 for an empty name as well as for an unknown one, so "" is reported
        // too.
        const int index = store_.GetProject().LayerIndex(value.get<std::string>());
        if (index >= 0) {
            object.SetLayer(index);
        } else {
            errors_.Add(file_, pointer, "no layer named '" + value.get<std::string>() + "' in the project");
        }
    } else {
        errors_.Add(file_, pointer, "expected a layer name or index, found " + JsonKindText(value));
    }
}

// The locals start from the current placement, so a field the reader does not set keeps its value:
// {"position": [1, 2, 3]} changes neither rotation nor scale. The three are then written back in
// one call.
void ObjectTreeBuilder::ReadTransform(const Json& value, const std::string& pointer, SceneObject& object) {
    Transform& transform = object.GetTransform();
    Vector3 position = transform.GetLocalPosition();
    Quaternion rotation = transform.GetLocalRotation();
    Vector3 scale = transform.GetLocalScale();
    reader_.Read(value, pointer, [&](FieldVisitor& visitor) {
        visitor.Field("position", position);
        visitor.Field("rotation", rotation);
        visitor.Field("scale", scale);
    });
    transform.SetLocalPlacement(position, rotation, scale);
}

void ObjectTreeBuilder::ReadComponents(const Json& value, const std::string& pointer, SceneObject& object) {
    if (!value.is_array()) {
        errors_.Add(file_, pointer, "expected an array of components, found " + JsonKindText(value));
        return;
    }
    const TypeInfo* componentBase = store_.Types().Find<Component>();
    // Tells the resolver which object owns the references read next. One referrer is enough
    // because this loop does not descend into child objects.
    references_.SetReferrer(&object);
    for (std::size_t i = 0; i < value.size(); ++i) {
        const std::string at = JsonPointerChild(pointer, i);
        std::unique_ptr<Reflectable> created = reader_.ReadNew(value[i], at, componentBase);
        // Only this component is left out. The index still advances, so the pointers of later ones
        // match the file.
        if (!created)
            continue;
        auto* component = dynamic_cast<Component*>(created.get());
        if (!component) {
            errors_.Add(file_, JsonPointerChild(at, "type"),
                        "the type '" + value[i].value("type", std::string()) + "' is not a component");
            continue;
        }
        // `component` already points at the same instance, so `created` must give it up before the
        // new unique_ptr takes it; otherwise both would delete it.
        created.release();
        object.AddComponent(std::unique_ptr<Component>(component));
        // A non-owning pointer for Finish; the object now owns the component. Parents are read
        // before their children, so the list is in file order.
        built_.push_back(component);
    }
    references_.SetReferrer(nullptr);
}

// References are bound before the first OnAfterLoad, so a callback can already use those of its
// own and of other components. Clearing the list keeps a second call from repeating the callbacks.
void ObjectTreeBuilder::Finish(const std::vector<SceneObject*>& roots, Scene& scene) {
    references_.Resolve(roots, &scene);
    for (Component* component : built_) {
        GuardedCall(*component, "OnAfterLoad", [component] { component->OnAfterLoad(); });
    }
    built_.clear();
}

}  // namespace Engine
