/*
 * Lists the files below the resources folder once, loads them on demand and owns the assets that
 * result. A resource name is the path without its extension, so several files can share one name.
 * LoadFile is the central step: it answers from the loaded and failed sets, or else reads JSON
 * itself and passes other files to the loader registered for their extension. References between
 * assets lead back into the store while a load is still under way, which is why the order of steps
 * in LoadJsonFile matters. Templates are kept as assets and built into a scene by
 * InstantiateTemplate.
 */
#include "engine/scene/ContentStore.h"

#include <algorithm>
#include <cctype>

#include "engine/core/CallbackGuard.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/ContentLimits.h"
#include "engine/scene/JsonFile.h"
#include "engine/scene/ObjectTreeBuilder.h"
#include "engine/scene/Project.h"
#include "engine/scene/ReferenceResolver.h"
#include "engine/scene/SceneTemplate.h"

namespace Engine {
namespace {

std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The character after the prefix has to be a slash, so "ui/button" is in "ui" but "uikit/button"
// is not. The size test comes first and keeps that index in range.
bool InFolder(std::string_view name, std::string_view folder) {
    if (folder.empty())
        return true;
    return name.size() > folder.size() && name.substr(0, folder.size()) == folder &&
           name[folder.size()] == '/';
}

std::string_view TrimSlashes(std::string_view folder) {
    while (!folder.empty() && folder.back() == '/')
        folder.remove_suffix(1);
    while (!folder.empty() && folder.front() == '/')
        folder.remove_prefix(1);
    return folder;
}

}  // namespace

ContentStore::ContentStore(const Project& project, const TypeRegistry& types)
    : project_(project), types_(types) {
    ListFolder(project.ContentFolder() / "resources");
}

ContentStore::~ContentStore() = default;

// A missing folder is not an error and leaves the store empty. If listing breaks off part way, the
// error is recorded and the files found so far are still used.
void ContentStore::ListFolder(const std::filesystem::path& root) {
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec))
        return;
    std::vector<std::filesystem::path> paths;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        const std::string leaf = it->path().filename().string();
        if (!leaf.empty() && leaf.front() == '.') {
            // Skipping a hidden folder's own entry would not keep the iterator from descending
            // into it, so recursion is switched off as well.
            if (it->is_directory(ec))
                it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file(ec))
            paths.push_back(it->path());
    }
    if (ec) {
        errors_.Add(ContentPathText(root), "", "the resource folder cannot be listed: " + ec.message());
    }
    // The sorted order carries over to the files under one name, and so decides which of them
    // LoadMatching tries first.
    std::sort(paths.begin(), paths.end());
    // A link that leads out of the content folder is not content: nothing outside it is read.
    const std::filesystem::path contentFolder = project_.ContentFolder();
    std::erase_if(paths, [&](const std::filesystem::path& path) {
        std::error_code linkError;
        if (!std::filesystem::is_symlink(path, linkError) || ResolvesInside(path, contentFolder))
            return false;
        errors_.Add(ContentPathText(path), "", "the file is a link to a file outside the content folder");
        return true;
    });
    // Built after the outside links were dropped, so such a link can serve neither as a resource
    // nor as a sidecar.
    const std::set<std::filesystem::path> present(paths.begin(), paths.end());
    for (const auto& path : paths) {
        const std::string extension = LowerCase(path.extension().string());
        // "<file>.<ext>.json" beside "<file>.<ext>" describes that file and is not a resource.
        if (extension == ".json" && path.stem().has_extension()) {
            std::filesystem::path described = path;
            described.replace_extension();
            if (present.contains(described))
                continue;
        }
        ResourceFile file;
        // Only the last extension goes and folders are joined with "/" on every platform:
        // "ui/hero.png" becomes "ui/hero", the same name that "ui/hero.json" gets.
        file.name = path.lexically_relative(root).replace_extension().generic_string();
        file.extension = extension;
        file.path = path;
        std::filesystem::path sidecar = path;
        sidecar += ".json";
        if (extension != ".json" && present.contains(sidecar)) {
            file.sidecar = sidecar;
        }
        files_[file.name].push_back(std::move(file));
    }
}

// Extensions are stored in lower case with a leading dot, the form ListFolder gives them, so "PNG"
// and ".png" mean the same. A later loader for an extension replaces the earlier one.
void ContentStore::RegisterLoader(std::string extension, ResourceLoader loader) {
    extension = LowerCase(std::move(extension));
    if (extension.empty() || extension.front() != '.')
        extension.insert(extension.begin(), '.');
    if (extension == ".json") {
        Log::Error(
            "ContentStore: \".json\" files are configuration assets and templates; no loader can take them");
        return;
    }
    loaders_[extension] = std::move(loader);
}

std::string ContentStore::KindName(const std::type_info& type) const {
    if (const TypeInfo* info = types_.Find(std::type_index(type)))
        return info->Name();
    if (type == typeid(SceneTemplate))
        return "template";
    if (type == typeid(Asset))
        return "asset";
    return "resource of the requested kind";
}

// Tries the files under the name in order and returns the first asset that the caller accepts.
// With "hero.json" and "hero.png" under one name, a request for a picture loads the JSON asset,
// sees it refused and goes on to the PNG. Refused assets stay loaded.
Asset* ContentStore::LoadMatching(std::string_view name, const std::function<bool(Asset&)>& accepts,
                                  std::string_view kindName, bool warn) {
    auto found = files_.find(name);
    if (found == files_.end()) {
        if (warn)
            Log::Warning("No resource named '" + std::string(name) + "' was found");
        return nullptr;
    }
    bool loadedAny = false;
    bool loadable = false;
    // Loading one file may load others (its references), so walk a copy of the list.
    const std::vector<ResourceFile> candidates = found->second;
    for (const ResourceFile& file : candidates) {
        // Noted before the load is tried, so the warning below can tell a file that failed from
        // one that nothing can read.
        loadable = loadable || file.extension == ".json" || loaders_.contains(file.extension);
        Asset* asset = LoadFile(file);
        if (!asset)
            continue;
        loadedAny = true;
        if (accepts(*asset))
            return asset;
    }
    if (!warn)
        return nullptr;
    const std::string quoted = "The resource '" + std::string(name) + "'";
    if (loadedAny) {
        Log::Warning(quoted + " is not a " + std::string(kindName));
    } else if (loadable) {
        Log::Warning(quoted + " could not be loaded");
    } else {
        // The list has a first entry, because a name enters files_ only together with a file.
        Log::Warning(quoted + " has no loader for its file type (" + candidates.front().extension + ")");
    }
    return nullptr;
}

// Both outcomes are remembered by path, so a file is read once and its errors are reported once,
// until Clear. Null means a failed load or an extension that has no loader yet.
Asset* ContentStore::LoadFile(const ResourceFile& file) {
    if (auto it = loaded_.find(file.path); it != loaded_.end())
        return it->second.get();
    if (failed_.contains(file.path))
        return nullptr;
    Asset* asset = nullptr;
    if (file.extension == ".json") {
        asset = LoadJsonFile(file);
    } else if (auto loader = loaders_.find(file.extension); loader != loaders_.end()) {
        asset = Keep(file, loader->second(file, errors_));
    } else {
        return nullptr;  // only listed until a loader for the extension is registered
    }
    if (!asset)
        failed_.insert(file.path);
    return asset;
}

// The store takes ownership; the returned pointer is good until Clear or the end of the store.
Asset* ContentStore::Keep(const ResourceFile& file, std::unique_ptr<Asset> asset) {
    if (!asset)
        return nullptr;
    asset->SetResourceName(file.name);
    Asset* kept = asset.get();
    loaded_[file.path] = std::move(asset);
    return kept;
}

Asset* ContentStore::LoadJsonFile(const ResourceFile& file) {
    auto document = ReadContentJson(file.path, errors_);
    if (!document)
        return nullptr;
    const std::string path = ContentPathText(file.path);
    if (!document->is_object()) {
        errors_.Add(
            path, "",
            "expected a configuration asset or a template (an object), found " + JsonKindText(*document));
        return nullptr;
    }
    if (auto root = document->find("template"); root != document->end()) {
        // Unknown fields beside the template are reported, but they do not keep it from loading.
        for (const auto& [key, value] : document->items()) {
            if (key != "template")
                errors_.Add(path, JsonPointerChild("", key), "unknown template field '" + key + "'");
        }
        if (!root->is_object()) {
            errors_.Add(path, "/template", "expected a scene object, found " + JsonKindText(*root));
            return nullptr;
        }
        return Keep(file, std::make_unique<SceneTemplate>(*root, path));
    }
    if (!document->contains("type")) {
        errors_.Add(path, "", "expected \"type\" (a configuration asset) or \"template\"");
        return nullptr;
    }
    ReferenceResolver references(*this, path, errors_, false);
    JsonFieldReader reader(path, errors_, &references, &types_);
    std::unique_ptr<Reflectable> created = reader.ReadNew(*document, "", types_.Find<Asset>());
    auto* asset = dynamic_cast<Asset*>(created.get());
    if (!asset) {
        // If the reader created nothing, no type error is added here; the reader had the error
        // list itself.
        if (created)
            errors_.Add(path, "/type",
                        "the type '" + document->value("type", std::string()) + "' is not an asset");
        return nullptr;
    }
    // Asset and created point at the same object, so created has to let go before the store takes
    // ownership, or it would be deleted twice.
    created.release();
    // Kept before its references are bound, so assets that refer to each other load once.
    Keep(file, std::unique_ptr<Asset>(asset));
    // If A and B refer to each other, loading A stores it first, binding A loads B, and B then
    // finds A in loaded_ instead of reading it again.
    references.Resolve({}, nullptr);
    // Runs once the references have been resolved, so the callback can use them.
    GuardedCall(LogContext{path, asset->GetInstanceId()}, "OnAfterLoad", [asset] { asset->OnAfterLoad(); });
    return asset;
}

std::vector<std::string> ContentStore::Enumerate(std::string_view folder) const {
    // "/ui/" and "ui" ask for the same folder, and "/" becomes empty, which matches every
    // resource.
    folder = TrimSlashes(folder);
    std::vector<std::string> names;
    for (const auto& [name, files] : files_) {
        if (InFolder(name, folder))
            names.push_back(name);
    }
    return names;
}

bool ContentStore::Exists(std::string_view name) const {
    return files_.find(name) != files_.end();
}

std::vector<ResourceFile> ContentStore::Files(std::string_view name) const {
    auto found = files_.find(name);
    return found == files_.end() ? std::vector<ResourceFile>{} : found->second;
}

SceneObject* ContentStore::InstantiateTemplate(std::string_view name, Scene* scene, SceneObject* parent,
                                               std::optional<Vector3> position,
                                               std::optional<Quaternion> rotation) {
    const auto* sceneTemplate = Load<SceneTemplate>(name);
    if (!sceneTemplate)
        return nullptr;
    return InstantiateTemplate(*sceneTemplate, scene, parent, position, rotation);
}

SceneObject* ContentStore::InstantiateTemplate(const SceneTemplate& sceneTemplate, Scene* scene,
                                               SceneObject* parent, std::optional<Vector3> position,
                                               std::optional<Quaternion> rotation) {
    // A parent overrides the scene argument, since a child has to live in its parent's scene.
    // Without either, the active scene is used, and a new one is made if there is none.
    if (parent)
        scene = parent->GetScene();
    if (!scene)
        scene = World::Instance().GetActiveScene();
    if (!scene)
        scene = World::Instance().CreateScene("Untitled");
    ObjectTreeBuilder builder(*this, sceneTemplate.File(), errors_);
    SceneObject* root = builder.Build(sceneTemplate.RootJson(), "/template", *scene, parent);
    if (!root)
        return nullptr;
    builder.Finish({root}, *scene);
    // Placed before activation, so Awake already sees where the instance stands.
    if (rotation)
        root->GetTransform().SetRotation(*rotation);
    if (position)
        root->GetTransform().SetPosition(*position);
    // Uses the world that the scene belongs to, which need not be the process-wide one when the
    // caller passed a scene or a parent.
    scene->GetWorld().ActivateNewObjects(*scene);
    return root;
}

// Destroys the loaded assets, so pointers handed out earlier must no longer be used. Files that
// failed are tried again on the next request, but the file list is kept, so files added on disk
// since construction stay unknown.
void ContentStore::Clear() {
    loaded_.clear();
    failed_.clear();
}

}  // namespace Engine
