#pragma once
// Everything below a content folder's resources/ that can be loaded by name. A resource's name is
// its path below resources/ without the extension, "/"-separated: resources/Templates/Lamp.json
// is "Templates/Lamp". The folder is listed once, when the store is made.
//
// Kinds of resource files:
// - configuration assets: *.json whose top-level object has "type" naming a registered Asset type;
//   the other keys are its fields. Asset references inside are resolved by name once the file has
//   been read (a dangling one is a content error with its pointer).
// - templates: *.json of the form {"template": {object}}; loaded as a SceneTemplate and
//   instantiated by name.
// - raw files (PNG, OGG, ...): listed and found by name; loaded by the loader registered for their
//   extension (e.g. the render module's for ".png"), and without one only listed. A file
//   "<name>.<ext>.json" next to "<name>.<ext>" is that file's sidecar (sprite rectangles, pivots):
//   it is handed to the loader and is not a resource of its own.
//
// Loaded assets are cached and owned by the store; they live until Clear() or the store's end.
// Errors inside files are reported once per file (and collected in Errors()); lookups that find
// nothing log a warning naming the resource and return nullptr.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/reflect/ContentErrors.h"
#include "engine/core/reflect/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Project;
class Scene;
class SceneObject;
class SceneTemplate;

// One file below resources/.
struct ResourceFile {
    std::string name;               // "Art/Room"
    std::string extension;          // lower case with the dot: ".png", ".json"
    std::filesystem::path path;     // the file itself
    std::filesystem::path sidecar;  // "<path>.json" when present, else empty
};

// Builds the asset of a raw file. Report problems in `errors` (file + pointer) and return nullptr
// when nothing usable could be made. The store sets the asset's resource name.
using ResourceLoader = std::function<std::unique_ptr<Asset>(const ResourceFile& file, ContentErrors& errors)>;

// Resolves an {"id": N} object reference of a scene file or template (a constant ID, a framework
// concept). Called after the whole file has been built, with the scene the new objects lie in;
// returns nullptr when no object has that ID.
using ConstantIdResolver = std::function<SceneObject*(std::int64_t id, Scene& scene)>;

class ContentStore {
public:
    // Lists project.ContentFolder()/resources (a missing folder means no resources). The project
    // and the registry are not owned and must outlive the store; the registry builds the assets
    // and the components of templates.
    explicit ContentStore(const Project& project, const TypeRegistry& types = TypeRegistry::Global());
    ~ContentStore();
    ContentStore(const ContentStore&) = delete;
    ContentStore& operator=(const ContentStore&) = delete;

    const Project& GetProject() const { return project_; }
    const TypeRegistry& Types() const { return types_; }

    // Registers the loader for files with `extension` (".png"; case is ignored). A later
    // registration for the same extension replaces the earlier one. ".json" cannot be taken.
    void RegisterLoader(std::string extension, ResourceLoader loader);

    // Installs how {"id": N} references are resolved (the framework installs its constant-ID
    // lookup). Without one such references are reported as content errors and stay empty.
    void SetConstantIdResolver(ConstantIdResolver resolver) { constantIds_ = std::move(resolver); }
    const ConstantIdResolver& GetConstantIdResolver() const { return constantIds_; }

    // The resource of kind T named `name`, loaded on first use; nullptr (with a warning naming the
    // resource) when there is none, it is of another kind, or its file could not be read.
    template <class T>
    T* Load(std::string_view name) {
        return static_cast<T*>(LoadMatching(name, AcceptsType<T>, KindName(typeid(T)), true));
    }
    // Every resource of kind T at or below `folder` ("" for all), ordered by name. Resources of
    // other kinds are skipped silently.
    template <class T>
    std::vector<T*> LoadAll(std::string_view folder) {
        std::vector<T*> result;
        for (const std::string& name : Enumerate(folder)) {
            if (Asset* asset = LoadMatching(name, AcceptsType<T>, {}, false))
                result.push_back(static_cast<T*>(asset));
        }
        return result;
    }
    // The first resource named `name` that `accepts` takes (files of the same name in extension
    // order); nullptr when none. With warn, a miss logs a warning naming the resource and
    // `kindName`.
    Asset* LoadMatching(std::string_view name, const std::function<bool(Asset&)>& accepts,
                        std::string_view kindName, bool warn);

    // The names of every resource at or below `folder` ("" for all), sorted, each once.
    std::vector<std::string> Enumerate(std::string_view folder) const;
    bool Exists(std::string_view name) const;
    // The asset of one listed file, loaded on first use; nullptr when it cannot be read or no
    // loader is registered for its extension.
    Asset* LoadFile(const ResourceFile& file);
    // The files that carry `name` (several when only the extensions differ); empty when none.
    std::vector<ResourceFile> Files(std::string_view name) const;

    // Builds a new instance of the template named `name`: its root becomes a child of `parent`
    // when given (and lies in the parent's scene), else a root of `scene`, else of the active
    // scene. The instance is named after the template's root object. The root keeps the
    // template's local placement unless `position` / `rotation` give its world placement. Awake and
    // OnEnable run for the whole instance (by execution order, then file order) before this
    // returns, Start before the first update. Returns the root (owned by its scene or parent), or
    // nullptr with a warning when there is no such template.
    SceneObject* InstantiateTemplate(std::string_view name, Scene* scene = nullptr,
                                     SceneObject* parent = nullptr, std::optional<Vector3> position = {},
                                     std::optional<Quaternion> rotation = {});
    SceneObject* InstantiateTemplate(const SceneTemplate& sceneTemplate, Scene* scene = nullptr,
                                     SceneObject* parent = nullptr, std::optional<Vector3> position = {},
                                     std::optional<Quaternion> rotation = {});

    // Every content error met by the loads so far.
    const ContentErrors& Errors() const { return errors_; }
    // Forgets every loaded asset (handles and AssetRefs to them read as empty afterwards).
    void Clear();

private:
    template <class T>
    static bool AcceptsType(Asset& asset) {
        return dynamic_cast<T*>(&asset) != nullptr;
    }
    std::string KindName(const std::type_info& type) const;
    void ListFolder(const std::filesystem::path& root);
    Asset* LoadJsonFile(const ResourceFile& file);
    // Caches the asset under the file and names it; nullptr stays nullptr.
    Asset* Keep(const ResourceFile& file, std::unique_ptr<Asset> asset);

    const Project& project_;
    const TypeRegistry& types_;
    std::map<std::string, std::vector<ResourceFile>, std::less<>> files_;
    std::map<std::string, ResourceLoader> loaders_;
    std::map<std::filesystem::path, std::unique_ptr<Asset>> loaded_;
    std::set<std::filesystem::path> failed_;
    ConstantIdResolver constantIds_;
    ContentErrors errors_;
};

}  // namespace Engine
