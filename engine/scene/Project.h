#pragma once
// The project file of a content folder, content/<game>/project.json:
//
//     {
//       "name": "Tavo Sample",
//       "referenceResolution": [1920, 1080],
//       "scenes": ["Start", "Room"],          build list: position = build index, file scenes/<Name>.json
//                                             (a name may hold folders, "Chapter1/Hall", but never
//                                             "..", an absolute path or a link out of the folder)
//       "firstScene": "Start",                optional; default build index 0
//       "layers": ["Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "", "Hotspot"],
//       "tags": ["Untagged", "MainCamera", "Player"],
//       "sortingLayers": ["Background", "Default", "Foreground"],
//       "inputs": { ... }                     kept as JSON for the input module
//     }
//
// Every error (missing file, invalid JSON, a value of the wrong type, a build-list scene with no
// file) is reported with the file and JSON pointer, and the field keeps its default.

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/reflect/ContentErrors.h"
#include "engine/serial/JsonFwd.h"

namespace Engine {

struct ReferenceResolution {
    int width = 1920;
    int height = 1080;
};

class Project {
public:
    static constexpr int kLayerCount = 32;

    // A project with the defaults: no scenes, the standard layers, the "Default" sorting layer.
    Project();
    ~Project();
    Project(Project&&) noexcept;
    Project& operator=(Project&&) noexcept;

    // Reads <contentFolder>/project.json. Always returns a usable project; what could not be
    // read keeps its default and is reported in errors.
    static Project Load(const std::filesystem::path& contentFolder, ContentErrors& errors);
    // Reads an already parsed project document; `file` names it in errors. Checks that the
    // build-list scenes exist below contentFolder.
    static Project FromJson(const Json& document, const std::string& file,
                            const std::filesystem::path& contentFolder, ContentErrors& errors);

    const std::filesystem::path& ContentFolder() const { return contentFolder_; }
    const std::string& Name() const { return name_; }
    ReferenceResolution GetReferenceResolution() const { return referenceResolution_; }

    // The build list. An empty list is allowed (the framework then adds a single empty entry).
    int SceneCount() const { return static_cast<int>(scenes_.size()); }
    // The scene name at the build index, or "" when the index is out of range.
    const std::string& SceneName(int buildIndex) const;
    // The build index of the first scene with exactly that name, or -1.
    int SceneIndex(std::string_view name) const;
    // "scenes/<Name>.json" below the content folder, or "" when the index is out of range.
    std::filesystem::path ScenePath(int buildIndex) const;
    // The scene to open first: "firstScene" when given and in the build list, else 0; -1 when
    // the build list is empty.
    int FirstSceneIndex() const { return firstScene_; }

    // Layer names by index ("" for an unnamed layer).
    const std::string& LayerName(int index) const;
    // The index of the named layer, or -1 when no layer has that name (an empty name is never
    // found).
    int LayerIndex(std::string_view name) const;

    const std::vector<std::string>& Tags() const { return tags_; }
    bool HasTag(std::string_view tag) const;

    // Ordered back to front; always contains "Default".
    const std::vector<std::string>& SortingLayers() const { return sortingLayers_; }
    // The position of the named sorting layer, or -1.
    int SortingLayerIndex(std::string_view name) const;

    // The "inputs" value as written (null when absent); its format belongs to the input module.
    const Json& InputsJson() const { return *inputs_; }

private:
    void ReadScenes(const Json& value, const std::string& file, ContentErrors& errors);
    void ReadLayers(const Json& value, const std::string& file, ContentErrors& errors);
    void ReadFirstScene(const Json& value, const std::string& file, ContentErrors& errors);

    std::filesystem::path contentFolder_;
    std::string name_;
    ReferenceResolution referenceResolution_;
    std::vector<std::string> scenes_;
    int firstScene_ = -1;
    std::array<std::string, kLayerCount> layers_;
    std::vector<std::string> tags_;
    std::vector<std::string> sortingLayers_;
    std::unique_ptr<Json> inputs_;
};

}  // namespace Engine
