/*
 * Turns a parsed scene document into objects in a Scene. Read and FromJson only take ownership of
 * the JSON; its shape is not checked until Build, which hands each entry of "objects" to an
 * ObjectTreeBuilder and lets it finish once all roots exist. Build leaves the document unchanged.
 */
#include "engine/scene/SceneFile.h"

#include "engine/scene/JsonFile.h"
#include "engine/scene/ObjectTreeBuilder.h"

namespace Engine {

SceneFile::SceneFile(std::unique_ptr<Json> document, std::string file)
    : document_(std::move(document)), file_(std::move(file)) {}
// Defined here because the header only forward-declares Json, and unique_ptr needs the full type
// to delete it.
SceneFile::~SceneFile() = default;
SceneFile::SceneFile(SceneFile&&) noexcept = default;
SceneFile& SceneFile::operator=(SceneFile&&) noexcept = default;

std::unique_ptr<SceneFile> SceneFile::Read(const std::filesystem::path& path, ContentErrors& errors) {
    auto document = ReadContentJson(path, errors);
    if (!document)
        return nullptr;
    return FromJson(std::move(*document), ContentPathText(path));
}

std::unique_ptr<SceneFile> SceneFile::FromJson(Json document, std::string file) {
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<SceneFile>(
        new SceneFile(std::make_unique<Json>(std::move(document)), std::move(file)));
}

std::vector<SceneObject*> SceneFile::Build(Scene& scene, ContentStore& store, ContentErrors& errors) const {
    std::vector<SceneObject*> roots;
    const Json& document = *document_;
    if (!document.is_object()) {
        errors.Add(file_, "", "expected a scene ({\"objects\": [...]}), found " + JsonKindText(document));
        return roots;
    }
    for (const auto& [key, value] : document.items()) {
        // An unknown key is reported without stopping the build.
        if (key != "objects")
            errors.Add(file_, JsonPointerChild("", key), "unknown scene field '" + key + "'");
    }
    auto objects = document.find("objects");
    if (objects == document.end())
        return roots;
    if (!objects->is_array()) {
        errors.Add(file_, "/objects", "expected an array of scene objects, found " + JsonKindText(*objects));
        return roots;
    }
    ObjectTreeBuilder builder(store, file_, errors);
    for (std::size_t i = 0; i < objects->size(); ++i) {
        // An entry that yields no object is left out, so positions in roots can differ from those
        // in the file.
        if (SceneObject* root =
                builder.Build((*objects)[i], JsonPointerChild("/objects", i), scene, nullptr)) {
            roots.push_back(root);
        }
    }
    // Runs after the loop so that references can reach roots later in the file.
    builder.Finish(roots, scene);
    return roots;
}

}  // namespace Engine
