#pragma once
// Collects the object and asset references met while reading one content file and binds them
// once the whole file has been built. Internal to engine/scene.
//
// Object references (scene files and templates):
//   "Root/Child/Leaf"   from the file's root objects: the first segment names a root object, the
//                       rest are children, step by step (the first child of that name is taken)
//   "./Child", "../Sibling", ".", ".."
//                       from the object that holds the reference
//   {"id": N}           a constant ID, through the store's ConstantIdResolver
//   null or ""          no reference
// A reference to a component takes the first component of the referenced type on the object.
// Asset references are resource names looked up in the ContentStore.

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/reflect/ContentErrors.h"
#include "engine/core/reflect/JsonFieldReader.h"
#include "engine/serial/Json.h"

namespace Engine {

class ContentStore;
class Scene;
class SceneObject;

class ReferenceResolver final : public ReferenceSink {
public:
    // allowObjects: false for configuration assets, where an object reference is an error.
    ReferenceResolver(ContentStore& store, std::string file, ContentErrors& errors, bool allowObjects);

    // The object whose fields are read next (the base of "./" and "../" paths).
    void SetReferrer(SceneObject* referrer) { referrer_ = referrer; }

    void OnObjectReference(const std::string& pointer, const Json& value,
                           const ObjectReferenceSlot& slot) override;
    void OnAssetReference(const std::string& pointer, const std::string& name, AssetRefBase& ref) override;

    // Binds everything collected. roots: the file's root objects (for absolute paths); scene: where
    // they lie (for constant IDs; may be nullptr when there are no object references).
    void Resolve(const std::vector<SceneObject*>& roots, Scene* scene);

private:
    struct PendingObject {
        std::string pointer;
        Json value;
        ObjectReferenceSlot slot;
        Handle<SceneObject> referrer;
    };
    struct PendingAsset {
        std::string pointer;
        std::string name;
        AssetRefBase* ref;
    };

    SceneObject* FindByPath(const std::string& pointer, const std::string& path, SceneObject* referrer,
                            const std::vector<SceneObject*>& roots);
    void Bind(const PendingObject& pending, SceneObject* target);

    ContentStore& store_;
    std::string file_;
    ContentErrors& errors_;
    bool allowObjects_;
    SceneObject* referrer_ = nullptr;
    std::vector<PendingObject> objects_;
    std::vector<PendingAsset> assets_;
};

}  // namespace Engine
