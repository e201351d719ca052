/*
 * Reads a content folder's project.json into the build list, layers, tags, sorting layers and
 * input settings, and answers lookups between names and indices. The constructor sets usable
 * defaults, Load reads the file and FromJson applies the document key by key on top of them.
 * Problems are collected in the caller's ContentErrors, and a Project is returned even when the
 * file is missing or malformed. An index lookup that finds nothing gives -1, a name lookup an
 * empty string. Empty strings also mark unusable scenes and unnamed layers, so the index lookups
 * for those two refuse an empty name.
 */
#include "engine/scene/Project.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/log/Log.h"
#include "engine/scene/ContentLimits.h"
#include "engine/scene/JsonFile.h"

namespace Engine {
namespace {

// SceneName and LayerName return references, so their "no name" result needs an object that
// outlives the call.
const std::string kEmpty;
constexpr const char* kBuiltInTags[] = {"Untagged", "MainCamera", "Player"};

// Slots not set here, such as 3, stay empty, which means the layer has no name.
void ResetLayers(std::array<std::string, Project::kLayerCount>& layers) {
    layers.fill({});
    layers[0] = "Default";
    layers[1] = "TransparentFX";
    layers[2] = "Ignore Raycast";
    layers[4] = "Water";
    layers[5] = "UI";
}

// Reads an array of strings; wrong elements are reported and skipped.
std::vector<std::string> ReadStringList(const Json& value, const std::string& file,
                                        const std::string& pointer, ContentErrors& errors) {
    std::vector<std::string> result;
    if (!value.is_array()) {
        errors.Add(file, pointer, "expected an array of strings, found " + JsonKindText(value));
        return result;
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_string()) {
            errors.Add(file, JsonPointerChild(pointer, i),
                       "expected a string, found " + JsonKindText(value[i]));
            continue;
        }
        result.push_back(value[i].get<std::string>());
    }
    return result;
}

// Keeps the first occurrence and its position: adding "A", "B", "A" to an empty list leaves "A",
// "B".
void AddUnique(std::vector<std::string>& list, const std::string& name) {
    if (std::find(list.begin(), list.end(), name) == list.end())
        list.push_back(name);
}

}  // namespace

// inputs_ is allocated at once, because FromJson assigns through the pointer without testing it.
Project::Project() : inputs_(std::make_unique<Json>()) {
    ResetLayers(layers_);
    for (const char* tag : kBuiltInTags)
        tags_.emplace_back(tag);
    sortingLayers_.emplace_back("Default");
}

// Defaulted where Json is a complete type, which unique_ptr needs in order to destroy the object
// it holds.
Project::~Project() = default;
Project::Project(Project&&) noexcept = default;
Project& Project::operator=(Project&&) noexcept = default;

Project Project::Load(const std::filesystem::path& contentFolder, ContentErrors& errors) {
    const auto path = contentFolder / "project.json";
    if (auto document = ReadContentJson(path, errors)) {
        return FromJson(*document, ContentPathText(path), contentFolder, errors);
    }
    // ReadContentJson has already reported the failure. The caller gets the defaults, but with the
    // content folder set, so paths can still be built from it.
    Project project;
    project.contentFolder_ = contentFolder;
    return project;
}

Project Project::FromJson(const Json& document, const std::string& file,
                          const std::filesystem::path& contentFolder, ContentErrors& errors) {
    Project project;
    project.contentFolder_ = contentFolder;
    if (!document.is_object()) {
        errors.Add(file, "", "expected the project to be an object, found " + JsonKindText(document));
        return project;
    }
    for (const auto& [key, value] : document.items()) {
        const std::string pointer = JsonPointerChild("", key);
        if (key == "name") {
            if (value.is_string()) {
                project.name_ = value.get<std::string>();
            } else {
                errors.Add(file, pointer, "expected a string, found " + JsonKindText(value));
            }
        } else if (key == "referenceResolution") {
            // Negative numbers and fractions are not stored as unsigned, so they fail the first
            // test; the upper bound makes the later cast to int lossless. [1920, 1080] passes,
            // while [1920, 0] and [1920.5, 1080] are reported.
            const auto positive = [](const Json& side) {
                return side.is_number_unsigned() && side.get<std::uint64_t>() > 0 &&
                       side.get<std::uint64_t>() <=
                           static_cast<std::uint64_t>(std::numeric_limits<int>::max());
            };
            if (value.is_array() && value.size() == 2 && positive(value[0]) && positive(value[1])) {
                project.referenceResolution_ = {static_cast<int>(value[0].get<std::uint64_t>()),
                                                static_cast<int>(value[1].get<std::uint64_t>())};
            } else {
                errors.Add(file, pointer, "expected [width, height] as two positive integers");
            }
        } else if (key == "scenes") {
            project.ReadScenes(value, file, errors);
        } else if (key == "layers") {
            project.ReadLayers(value, file, errors);
        } else if (key == "tags") {
            // Listed tags join the built-in ones, which therefore need not be repeated in the
            // file.
            for (auto& tag : ReadStringList(value, file, pointer, errors))
                AddUnique(project.tags_, tag);
        } else if (key == "sortingLayers") {
            // Unlike tags, this list replaces the default one, so its order is the author's.
            // "Default" is put in front only when it is missing: ["Back"] becomes ["Default",
            // "Back"], while ["Back", "Default"] stays as it is. A value that is not an array ends
            // as just ["Default"].
            auto layers = ReadStringList(value, file, pointer, errors);
            if (std::find(layers.begin(), layers.end(), "Default") == layers.end())
                layers.insert(layers.begin(), "Default");
            project.sortingLayers_.clear();
            for (auto& layer : layers)
                AddUnique(project.sortingLayers_, layer);
        } else if (key == "inputs") {
            *project.inputs_ = value;
        } else if (key != "firstScene") {
            errors.Add(file, pointer, "unknown project field '" + key + "'");
        }
    }
    if (project.scenes_.empty()) {
        Log::Warning(file + ": the build list names no scenes; the framework will add a single empty entry");
    }
    // The first scene names an entry of the build list, so it is read once that list is known.
    project.firstScene_ = project.scenes_.empty() ? -1 : 0;
    // A missing, non-string or unknown firstScene keeps the value set above: 0, or -1 with an
    // empty build list.
    if (auto it = document.find("firstScene"); it != document.end())
        project.ReadFirstScene(*it, file, errors);
    return project;
}

// Each element adds exactly one entry, so scenes_[i] belongs to value[i]. That must hold for new
// error branches too, because ScenePath(i) below and the build indices rely on it.
void Project::ReadScenes(const Json& value, const std::string& file, ContentErrors& errors) {
    scenes_.clear();
    if (!value.is_array()) {
        errors.Add(file, "/scenes", "expected an array of scene names, found " + JsonKindText(value));
        return;
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
        const std::string pointer = JsonPointerChild("/scenes", i);
        // A bad entry still takes its build index, so the indices of the others stay as authored.
        if (!value[i].is_string() || value[i].get<std::string>().empty()) {
            errors.Add(file, pointer, "expected a scene name, found " + JsonKindText(value[i]));
            scenes_.emplace_back();
            continue;
        }
        const std::string name = value[i].get<std::string>();
        // The name becomes a path, so it must stay inside the scenes folder; a bad one keeps its
        // build index but names no scene.
        if (const std::string problem = ContentNameProblem(name); !problem.empty()) {
            errors.Add(file, pointer, "the build-list scene '" + name + "' cannot be used: " + problem);
            scenes_.emplace_back();
            continue;
        }
        // Must come before ScenePath, which looks the name up in scenes_ by this index.
        scenes_.push_back(name);
        const auto path = contentFolder_ / ScenePath(static_cast<int>(i));
        std::error_code ec;
        // A missing file is only reported and the entry keeps its name. A path that resolves
        // outside the scenes folder loses its name, so ScenePath returns an empty path for it.
        if (!std::filesystem::is_regular_file(path, ec)) {
            errors.Add(file, pointer,
                       "the build-list scene '" + scenes_.back() + "' has no file " + ContentPathText(path));
        } else if (!ResolvesInside(path, contentFolder_ / "scenes")) {
            errors.Add(file, pointer,
                       "the build-list scene '" + name + "' is a link to a file outside the content folder");
            scenes_.back().clear();
        }
    }
}

void Project::ReadLayers(const Json& value, const std::string& file, ContentErrors& errors) {
    if (!value.is_array()) {
        errors.Add(file, "/layers",
                   "expected an array of layer names by index, found " + JsonKindText(value));
        return;
    }
    // An overlong list is reported once, and the entries that fit are still read.
    if (value.size() > kLayerCount) {
        errors.Add(file, "/layers", "at most " + std::to_string(kLayerCount) + " layers can be named");
    }
    // Clears the built-in names too, so a project that lists layers has to repeat those it wants:
    // ["Default", "", "", "Water"] puts "Water" at 3 and leaves 4 and 5 unnamed. A value that is
    // not an array returned earlier and keeps the built-in names.
    layers_.fill({});
    for (std::size_t i = 0; i < value.size() && i < static_cast<std::size_t>(kLayerCount); ++i) {
        const std::string pointer = JsonPointerChild("/layers", i);
        if (!value[i].is_string()) {
            errors.Add(file, pointer,
                       "expected a layer name (\"\" for none), found " + JsonKindText(value[i]));
            continue;
        }
        const auto name = value[i].get<std::string>();
        // Since layers_ was cleared, the search sees only earlier entries of this list. The first
        // use of a name wins and the repeated slot stays unnamed; "" may occur any number of
        // times.
        if (!name.empty() && LayerIndex(name) >= 0) {
            errors.Add(file, pointer, "the layer name '" + name + "' is used twice");
            continue;
        }
        layers_[i] = name;
    }
}

void Project::ReadFirstScene(const Json& value, const std::string& file, ContentErrors& errors) {
    if (!value.is_string()) {
        errors.Add(file, "/firstScene", "expected a scene name, found " + JsonKindText(value));
        return;
    }
    const int index = SceneIndex(value.get<std::string>());
    if (index < 0) {
        errors.Add(file, "/firstScene",
                   "the scene '" + value.get<std::string>() + "' is not in the build list");
        return;
    }
    // Reached only with a valid build index; the returns above leave the default in place.
    firstScene_ = index;
}

// The result is also empty for a valid index whose entry was unusable, so callers cannot take an
// empty name to mean the index is out of range.
const std::string& Project::SceneName(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= SceneCount())
        return kEmpty;
    return scenes_[static_cast<std::size_t>(buildIndex)];
}

// Unusable entries are stored as empty strings, so without the first test "" would find one of
// them. If a name is listed twice, the lower index is returned.
int Project::SceneIndex(std::string_view name) const {
    if (name.empty())
        return -1;
    auto it = std::find(scenes_.begin(), scenes_.end(), name);
    return it == scenes_.end() ? -1 : static_cast<int>(it - scenes_.begin());
}

// The path is relative to the content folder: "Room" gives scenes/Room.json. Adding the extension
// to the string keeps dots in a name, so "Room.v2" becomes Room.v2.json.
std::filesystem::path Project::ScenePath(int buildIndex) const {
    const auto& name = SceneName(buildIndex);
    if (name.empty())
        return {};
    return std::filesystem::path("scenes") / (name + ".json");
}

const std::string& Project::LayerName(int index) const {
    if (index < 0 || index >= kLayerCount)
        return kEmpty;
    return layers_[static_cast<std::size_t>(index)];
}

// Unnamed slots hold "", so an empty name would otherwise match the first of them.
int Project::LayerIndex(std::string_view name) const {
    if (name.empty())
        return -1;
    auto it = std::find(layers_.begin(), layers_.end(), name);
    return it == layers_.end() ? -1 : static_cast<int>(it - layers_.begin());
}

bool Project::HasTag(std::string_view tag) const {
    return std::find(tags_.begin(), tags_.end(), tag) != tags_.end();
}

// The index is the position after duplicates were dropped and "Default" was added, so it can
// differ from the position in the file.
int Project::SortingLayerIndex(std::string_view name) const {
    auto it = std::find(sortingLayers_.begin(), sortingLayers_.end(), name);
    return it == sortingLayers_.end() ? -1 : static_cast<int>(it - sortingLayers_.begin());
}

}  // namespace Engine
