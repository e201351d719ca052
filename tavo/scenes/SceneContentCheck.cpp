/*
 * Reads the JSON files under the content folder's resources and scenes and reports scene
 * references that the project's build list cannot resolve. CheckSceneContent collects the files
 * and gives each readable one to a SceneActionScan, which visits its typed objects and picks the
 * ones that refer to scenes. References by name and by number are checked separately. Findings go
 * into the caller's error list, and nothing is changed on disk.
 */
#include "tavo/scenes/SceneContentCheck.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/scene/JsonFile.h"
#include "engine/scene/Project.h"
#include "engine/serial/Json.h"

namespace Tavo {

namespace {

// Uses the error_code forms of the file system calls, so a missing folder gives an empty list and
// not an exception. The paths are sorted because directory order is unspecified and the report
// should come out the same each time.
std::vector<std::filesystem::path> SceneCheckJsonFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec) && it->path().extension() == ".json")
            files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The choice may be stored as the text "Name" or as the integer 1. A missing field or any other
// value counts as not by name.
bool SceneCheckByName(const Engine::Json& object, const char* field) {
    const auto found = object.find(field);
    if (found == object.end())
        return false;
    return (found->is_string() && found->get<std::string>() == "Name") ||
           (found->is_number_integer() && found->get<int>() == 1);
}

// Holds the project and the error list by reference, so a scan must not outlive them. It is made
// for one file, whose path text goes into each error.
struct SceneActionScan {
    const Engine::Project& project;
    std::string file;
    Engine::ContentErrors& errors;

    void Walk(const Engine::Json& value, const std::string& pointer) {
        Engine::ForEachTypedObject(value, pointer,
                                   [this](const Engine::Json& object, const std::string& type,
                                          const std::string& at) { CheckAction(type, object, at); });
    }

    void CheckAction(const std::string& type, const Engine::Json& action, const std::string& pointer) {
        // The loading scene is checked only when it is switched on and chosen by name; otherwise
        // the stored name has no effect on the result.
        if (type == "SettingsManager") {
            if (action.value("useLoadingScreen", false) && SceneCheckByName(action, "loadingSceneIs"))
                CheckName(action.value("loadingSceneName", std::string()), pointer + "/loadingSceneName",
                          "loading scene");
            return;
        }
        if (type != "ActionScene" && type != "ActionSceneAdd" && type != "ActionSceneCheck")
            return;
        if (SceneCheckByName(action, "chooseSceneBy")) {
            // A name supplied by a parameter is not known from the file, so the stored one is not
            // checked.
            if (!Engine::ParameterReplacesField(action, "sceneNameParameterID"))
                CheckName(action.value("sceneName", std::string()), pointer + "/sceneName", "scene");
            return;
        }
        // A missing or non-integer number, or one replaced by a parameter, is passed over without
        // an error.
        const auto number = action.find("sceneNumber");
        if (number == action.end() || !number->is_number_integer() ||
            Engine::ParameterReplacesField(action, "sceneNumberParameterID"))
            return;
        const int index = number->get<int>();
        // Negative indices are not reported. An index counts as missing when the project has no
        // name for it: with three scenes, numbered 0 to 2, a sceneNumber of 3 is reported.
        if (index >= 0 && project.SceneName(index).empty())
            errors.Add(file, pointer + "/sceneNumber",
                       "the build list has no scene with index " + std::to_string(index) + " (it has " +
                           std::to_string(project.SceneCount()) + " scenes)");
    }

    // The last argument only words the message, as in "the loading scene 'Town' is not in the
    // build list". SceneIndex answers an unknown name with a negative number.
    void CheckName(const std::string& name, const std::string& pointer, const char* what) {
        // Names built from tokens are only known when the game runs.
        if (name.find('[') != std::string::npos)
            return;
        if (project.SceneIndex(name) < 0)
            errors.Add(file, pointer,
                       std::string("the ") + what + " '" + name + "' is not in the build list");
    }
};

}  // namespace

void CheckSceneContent(const std::filesystem::path& contentFolder, const Engine::Project& project,
                       Engine::ContentErrors& errors) {
    Engine::ContentErrors ignored;  // reading errors of the files are the content checker's
    for (const auto& folder : {contentFolder / "resources", contentFolder / "scenes"}) {
        for (const auto& path : SceneCheckJsonFiles(folder)) {
            std::optional<Engine::Json> json = Engine::ReadContentJson(path, ignored);
            // A file that could not be read is skipped. The walk starts with an empty pointer, the
            // JSON pointer of the document root.
            if (json)
                SceneActionScan{project, Engine::ContentPathText(path), errors}.Walk(*json, "");
        }
    }
}

}  // namespace Tavo
