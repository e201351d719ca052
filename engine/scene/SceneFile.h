#pragma once
// A scene file, scenes/<Name>.json:
//
//     {"objects": [ <object>, ... ]}
//
// where each object is {"name", "active", "layer" (name or index), "tag", "transform":
// {"position", "rotation" (Euler degrees), "scale"}, "components": [{"type": ..., fields...}],
// "children": [...]}; every key may be left out and then takes its default. Object references in
// component fields are paths from the file's root objects ("Room/Door"), paths from the object
// holding the reference ("./Handle", "../Floor"), or {"id": N} constant IDs; asset references are
// resource names. Everything is resolved after the whole file has been built.
//
// Errors (a bad value, an unknown component type or field, a dangling reference) are reported
// with the file and JSON pointer; that value or component is skipped and the rest still loads.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/reflect/ContentErrors.h"
#include "engine/serial/JsonFwd.h"

namespace Engine {

class ContentStore;
class Scene;
class SceneObject;

class SceneFile {
public:
    ~SceneFile();
    SceneFile(SceneFile&&) noexcept;
    SceneFile& operator=(SceneFile&&) noexcept;

    // Reads and parses the file; nullptr, with the error reported, when it is missing or not valid
    // JSON.
    static std::unique_ptr<SceneFile> Read(const std::filesystem::path& path, ContentErrors& errors);
    // A scene held in memory; `file` names it in errors.
    static std::unique_ptr<SceneFile> FromJson(Json document, std::string file);

    const std::string& File() const { return file_; }
    const Json& Document() const { return *document_; }

    // Creates the file's objects as roots of `scene`, in file order, awaiting activation (no
    // callbacks run until World::ActivateNewObjects(scene)); binds references and calls
    // OnAfterLoad on every component. The store supplies layers, tags, types and assets. Returns
    // the root objects made, in order.
    std::vector<SceneObject*> Build(Scene& scene, ContentStore& store, ContentErrors& errors) const;

private:
    SceneFile(std::unique_ptr<Json> document, std::string file);

    std::unique_ptr<Json> document_;
    std::string file_;
};

}  // namespace Engine
