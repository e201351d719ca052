/*
 * Builds a scene record and answers read-only queries over its ordered root list, which
 * SceneObject edits directly when objects are reparented or reordered.
 */
#include "engine/core/Scene.h"

#include "engine/core/SceneObject.h"

namespace Engine {

Scene::Scene(World& world, std::string name, std::string path, int buildIndex, bool survivors)
    : world_(&world),
      name_(std::move(name)),
      path_(std::move(path)),
      buildIndex_(buildIndex),
      survivors_(survivors) {}

// Defined here because roots_ owns its objects through unique_ptr and the header only
// forward-declares SceneObject; deleting them needs the complete type.
Scene::~Scene() = default;

SceneObject* Scene::GetRoot(std::size_t index) const {
    return index < roots_.size() ? roots_[index].get() : nullptr;
}

std::vector<SceneObject*> Scene::GetRootObjects() const {
    std::vector<SceneObject*> roots;
    roots.reserve(roots_.size());
    for (const auto& root : roots_)
        roots.push_back(root.get());
    return roots;
}

SceneObject* Scene::FindRoot(std::string_view name) const {
    for (const auto& root : roots_) {
        if (root->GetName() == name)
            return root.get();
    }
    return nullptr;
}

}  // namespace Engine
