#pragma once
// Deep copies through reflection, for World::Instantiate: each component is written with the
// JSON field writer and read into a fresh instance of its registered type. References into the
// copied subtree are redirected to the copies; all others are kept as they were.

#include <vector>

#include "engine/core/reflect/Reflectable.h"

namespace Engine {

class Scene;
class SceneObject;
class World;

class ObjectCloner {
public:
    explicit ObjectCloner(World& world) : world_(world) {}

    // Copies original's subtree (names unchanged, activity, layers, tags, local placement,
    // components of registered types with their enabled flags and fields) under `parent`, or as
    // a root of `scene`. The copies await activation like objects made by
    // World::CreateObjectForLoad. Returns the copy of original.
    SceneObject* Clone(const SceneObject& original, Scene& scene, SceneObject* parent);
    // Every object made by Clone, root first, depth-first.
    const std::vector<SceneObject*>& Copies() const { return copies_; }

    // Copies the fields of `from` into `to` (which must be of the same type), writing references
    // unchanged. Returns false, with an error logged, when the types differ.
    static bool CopyFields(const Reflectable& from, Reflectable& to);

private:
    World& world_;
    std::vector<SceneObject*> copies_;
};

}  // namespace Engine
