/*
 * Builds everything a content folder holds into a private world and gathers the errors met on the
 * way into one list. The project is loaded first, then a store over its resources, then each
 * template and each scene file is built. A failure in one file does not stop the others. The store
 * keeps an error list of its own, which joins the result at the end.
 */
#include "engine/scene/ContentChecker.h"

#include <algorithm>
#include <vector>

#include "engine/core/World.h"
#include "engine/scene/ContentLimits.h"
#include "engine/scene/ContentStore.h"
#include "engine/scene/JsonFile.h"
#include "engine/scene/ObjectTreeBuilder.h"
#include "engine/scene/Project.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneTemplate.h"

namespace Engine {
namespace {

// Sorted, so that errors come out in the same order whatever order the file system lists the
// folder in. A folder that is missing gives an empty list.
std::vector<std::filesystem::path> SceneFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        // A link out of the content folder is reported by the project (build-list scenes) and
        // otherwise not read.
        if (it->is_regular_file(ec) && it->path().extension() == ".json" &&
            ResolvesInside(it->path(), folder))
            files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

ContentErrors ContentChecker::Check(const std::filesystem::path& contentFolder, const TypeRegistry& types,
                                    const std::function<void(ContentStore&)>& prepare,
                                    const ContentInspector& inspect) {
    ContentErrors errors;
    const Project project = Project::Load(contentFolder, errors);
    std::error_code ec;
    if (project.SceneCount() == 0 && std::filesystem::is_regular_file(contentFolder / "project.json", ec)) {
        errors.Add(ContentPathText(contentFolder / "project.json"), "/scenes",
                   "the build list names no scenes, so the game has no scene to open");
    }
    // Declared before the scratch world and therefore destroyed after it, so the assets outlive
    // the objects built from them.
    ContentStore store(project, types);
    if (prepare)
        prepare(store);
    // A world of its own: what is built here is never activated and goes away with it.
    World scratch;

    for (const std::string& name : store.Enumerate("")) {
        for (const ResourceFile& file : store.Files(name)) {
            // Loading by file rather than by name checks every file that shares a name. Other
            // assets need nothing further here, as loading them has already recorded their errors
            // in the store.
            const auto* sceneTemplate = dynamic_cast<const SceneTemplate*>(store.LoadFile(file));
            if (!sceneTemplate)
                continue;
            Scene* scene = scratch.CreateScene("Template " + name, sceneTemplate->File());
            ObjectTreeBuilder builder(store, sceneTemplate->File(), errors);
            if (SceneObject* root = builder.Build(sceneTemplate->RootJson(), "/template", *scene, nullptr)) {
                builder.Finish({root}, *scene);
            }
        }
    }
    for (const auto& path : SceneFiles(contentFolder / "scenes")) {
        // A file that cannot be read is skipped; the reader was given the error list to report
        // into.
        if (auto file = SceneFile::Read(path, errors)) {
            file->Build(*scratch.CreateScene(path.stem().string(), file->File()), store, errors);
        }
    }
    if (inspect)
        inspect(store, scratch, errors);
    // Taken last, because building the scenes and running the inspector can load more resources
    // and so add errors to the store.
    errors.Append(store.Errors());
    return errors;
}

}  // namespace Engine
