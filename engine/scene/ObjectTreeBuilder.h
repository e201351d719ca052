#pragma once
// Builds scene objects from their JSON form (the objects of a scene file and the root of a
// template) without running any callback: the objects are made with World::CreateObjectForLoad
// and wait for World::ActivateNewObjects. Internal to engine/scene.
//
//     {"name": "Door", "active": true, "layer": "Hotspot" or 8, "tag": "Untagged",
//      "transform": {"position": [x, y, z], "rotation": [ex, ey, ez] (Euler degrees), "scale": [..]},
//      "components": [{"type": "LogOnStart", "message": "..."}], "children": [ ... ]}
//
// Every key may be left out. A bad value is reported and skipped (the object keeps the default);
// an unknown component type or a component whose data is not an object is reported and that
// component is left out; the rest of the object is still built.

#include <string>
#include <vector>

#include "engine/core/reflect/ContentErrors.h"
#include "engine/core/reflect/JsonFieldReader.h"
#include "engine/scene/ReferenceResolver.h"
#include "engine/serial/Json.h"

namespace Engine {

class Component;
class ContentStore;
class Scene;
class SceneObject;

class ObjectTreeBuilder {
public:
    ObjectTreeBuilder(ContentStore& store, std::string file, ContentErrors& errors);

    // Builds the object at `pointer` (and its subtree) under `parent`, or as a root of `scene`.
    // nullptr, with the error reported, when `json` is not an object.
    SceneObject* Build(const Json& json, const std::string& pointer, Scene& scene, SceneObject* parent);

    // Binds the references of everything built (absolute paths start at `roots`), then calls
    // OnAfterLoad on each component in file order.
    void Finish(const std::vector<SceneObject*>& roots, Scene& scene);

private:
    void ReadObjectKeys(const Json& json, const std::string& pointer, SceneObject& object);
    void ReadLayer(const Json& value, const std::string& pointer, SceneObject& object);
    void ReadTransform(const Json& value, const std::string& pointer, SceneObject& object);
    void ReadComponents(const Json& value, const std::string& pointer, SceneObject& object);

    ContentStore& store_;
    std::string file_;
    ContentErrors& errors_;
    ReferenceResolver references_;
    JsonFieldReader reader_;
    std::vector<Component*> built_;
};

}  // namespace Engine
