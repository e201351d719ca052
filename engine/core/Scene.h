#pragma once
// A loaded scene: its name, build index, file path and root objects in order. Scenes are created,
// owned and unloaded by World; keep Handle<Scene> across frames.
//
// World also keeps one special scene, named "SurvivesSceneChanges", for the objects marked to
// survive scene changes; it is never unloaded by a scene change and has build index -1.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineObject.h"

namespace Engine {

class SceneObject;
class World;

class Scene final : public EngineObject {
public:
    ~Scene() override;

    const std::string& GetName() const { return name_; }
    // Position in the project's build list, or -1 for a scene not loaded from it.
    int GetBuildIndex() const { return buildIndex_; }
    // The content file the scene came from ("" when made at run time).
    const std::string& GetPath() const { return path_; }
    // True from creation until World::UnloadScene begins unloading it.
    bool IsLoaded() const { return loaded_; }
    bool IsSurvivorsScene() const { return survivors_; }

    std::size_t GetRootCount() const { return roots_.size(); }
    // The i-th root object in order; nullptr when out of range.
    SceneObject* GetRoot(std::size_t index) const;
    // A snapshot of the root objects in order.
    std::vector<SceneObject*> GetRootObjects() const;
    // The first root object with that name (inactive ones included), or nullptr.
    SceneObject* FindRoot(std::string_view name) const;

    World& GetWorld() const { return *world_; }

private:
    friend class World;
    friend class SceneObject;
    Scene(World& world, std::string name, std::string path, int buildIndex, bool survivors);

    World* world_;
    std::string name_;
    std::string path_;
    int buildIndex_;
    bool survivors_;
    bool loaded_ = true;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace Engine
