/*
 * Checks the hotspots in scene JSON without building any scene objects. CheckHotspotContent first
 * reads the resources for the hotspot layer and the asset names, then gives each scene file its
 * own HotspotSceneScan. The scan flattens the object tree into nodes with paths, and then tests
 * every Hotspot component against those nodes. Findings go into the caller's ContentErrors and
 * never stop the run, so one hotspot can add several.
 */
#include "tavo/hotspots/HotspotContentCheck.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/JsonFile.h"
#include "engine/serial/Json.h"

namespace Tavo {

namespace {

// Compares only the end of the type name, so "Collider2D" accepts "BoxCollider2D" as well as the
// exact name. Entries that aren't objects count as an empty type and don't match.
bool HotspotCheckHasComponent(const Engine::Json& object, const std::string& suffix) {
    auto components = object.find("components");
    if (components == object.end() || !components->is_array())
        return false;
    return std::any_of(components->begin(), components->end(), [&suffix](const Engine::Json& component) {
        const std::string type =
            component.is_object() ? component.value("type", std::string()) : std::string();
        // The size test must come first: for a shorter type the unsigned subtraction would wrap,
        // and compare would throw on the position.
        return type.size() >= suffix.size() &&
               type.compare(type.size() - suffix.size(), suffix.size(), suffix) == 0;
    });
}

// json points into the parsed scene, so that document must outlive the nodes and stay unmodified.
struct HotspotSceneNode {
    std::string path;     // names from the scene root joined by "/"
    std::string pointer;  // JSON pointer of the object in its file
    const Engine::Json* json = nullptr;
};

// Adds a parent before its children, in file order. A "Lamp" that is the first child of the first
// object "Room" gets the path "Room/Lamp" and the pointer "/objects/0/children/0".
void HotspotCheckCollect(const Engine::Json& objects, const std::string& parentPath,
                         const std::string& pointer, std::vector<HotspotSceneNode>& nodes) {
    if (!objects.is_array())
        return;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const Engine::Json& object = objects[i];
        // Skipped entries still use up their index, which keeps the pointers of later siblings
        // true to the file.
        if (!object.is_object())
            continue;
        const std::string name = object.value("name", std::string());
        const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        const std::string at = Engine::JsonPointerChild(pointer, i);
        nodes.push_back({path, at, &object});
        if (auto children = object.find("children"); children != object.end())
            HotspotCheckCollect(*children, path, Engine::JsonPointerChild(at, "children"), nodes);
    }
}

// A reference by path: from the scene root, or relative to `from` with "../" steps.
std::string HotspotCheckResolve(const std::string& from, std::string reference) {
    if (reference.rfind("../", 0) != 0 && reference.rfind("./", 0) != 0)
        return reference;
    // From "Room/Lamp", "./Use" gives "Room/Lamp/Use", while "../Door" drops "Lamp" and gives
    // "Room/Door". Prefixes are taken off one at a time, so they can be mixed or repeated.
    std::string base = from;
    while (true) {
        if (reference.rfind("./", 0) == 0) {
            reference.erase(0, 2);
        } else if (reference.rfind("../", 0) == 0) {
            reference.erase(0, 3);
            const std::size_t slash = base.rfind('/');
            // Once the base is empty, further "../" steps leave it empty, and the rest is read
            // from the scene root.
            base = slash == std::string::npos ? std::string() : base.substr(0, slash);
        } else {
            break;
        }
    }
    return base.empty() ? reference : base + "/" + reference;
}

// State for one scene. It is filled as an aggregate, so the order of the fields must match the
// initializer in CheckHotspotContent. Find gives results only after Run has collected the nodes.
struct HotspotSceneScan {
    std::string file;
    std::string hotspotLayer;
    std::vector<std::string> resourceNames;
    Engine::ContentErrors& errors;
    std::vector<HotspotSceneNode> nodes;

    // Paths needn't be unique: when siblings share a name, the first in file order is returned.
    const Engine::Json* Find(const std::string& path) const {
        for (const HotspotSceneNode& node : nodes) {
            if (node.path == path)
                return node.json;
        }
        return nullptr;
    }

    void Run(const Engine::Json& scene) {
        auto objects = scene.find("objects");
        if (objects == scene.end())
            return;
        // All nodes are collected before the first check, because a hotspot may refer to an object
        // that comes later in the file.
        HotspotCheckCollect(*objects, "", "/objects", nodes);
        for (const HotspotSceneNode& node : nodes) {
            auto components = node.json->find("components");
            if (components == node.json->end() || !components->is_array())
                continue;
            for (std::size_t i = 0; i < components->size(); ++i) {
                const Engine::Json& component = (*components)[i];
                // The type must match exactly here, unlike the suffix test used for colliders,
                // markers and interaction lists.
                if (component.is_object() && component.value("type", std::string()) == "Hotspot")
                    CheckHotspot(node, component, ComponentPointer(node, i));
            }
        }
    }

    std::string ComponentPointer(const HotspotSceneNode& node, std::size_t index) const {
        return Engine::JsonPointerChild(Engine::JsonPointerChild(node.pointer, "components"), index);
    }

    void CheckHotspot(const HotspotSceneNode& node, const Engine::Json& hotspot, const std::string& where) {
        if (!HotspotCheckHasComponent(*node.json, "Collider2D"))
            errors.Add(file, where,
                       "the Hotspot on '" + node.path + "' has no 2D collider, so it can never be tapped");
        // An object without a layer counts as being on "Default", which is also the hotspot layer
        // assumed when no settings name one.
        const std::string layer = node.json->value("layer", std::string("Default"));
        if (layer != hotspotLayer)
            errors.Add(file, where,
                       "the Hotspot on '" + node.path + "' is on layer '" + layer +
                           "', not the hotspot layer '" + hotspotLayer + "'");
        const std::string source = hotspot.value("interactionSource", std::string("InScene"));
        // Tests a field only when its provide flag is present and true. The same code handles a
        // single button and an array; array entries get their index in the pointer, as in
        // "useButtons/0". An empty array adds no error.
        auto check = [&](const char* provide, const char* field) {
            if (!hotspot.value(provide, false))
                return;
            auto button = hotspot.find(field);
            if (button == hotspot.end()) {
                errors.Add(
                    file, where,
                    std::string("the Hotspot on '") + node.path + "' provides " + field + " but has none");
                return;
            }
            if (button->is_array()) {
                for (std::size_t k = 0; k < button->size(); ++k)
                    CheckButton(node, (*button)[k], source, where,
                                std::string(field) + "/" + std::to_string(k));
            } else {
                CheckButton(node, *button, source, where, field);
            }
        };
        check("provideUseInteraction", "useButtons");
        check("provideLookInteraction", "lookButton");
        check("provideInvInteraction", "invButtons");
        check("provideUnhandledUseInteraction", "unhandledUseButton");
        check("provideUnhandledInvInteraction", "unhandledInvButton");
        // The marker is optional, and only a string value is looked up.
        if (auto marker = hotspot.find("walkToMarker"); marker != hotspot.end() && marker->is_string()) {
            const Engine::Json* target = Find(HotspotCheckResolve(node.path, marker->get<std::string>()));
            // The null test must come before the component test, which dereferences the target.
            if (!target || !HotspotCheckHasComponent(*target, "Marker"))
                errors.Add(file, where + "/walkToMarker",
                           "the Hotspot on '" + node.path + "' names the walk-to marker '" +
                               marker->get<std::string>() + "', which is not a Marker in this scene");
        }
    }

    // Disabled buttons are exempt. What a button must name depends on the source: a resource for
    // AssetFile, an object and function for CustomScript, and for anything else an interaction in
    // the same scene.
    void CheckButton(const HotspotSceneNode& node, const Engine::Json& button, const std::string& source,
                     const std::string& where, const std::string& field) {
        if (!button.is_object() || button.value("isDisabled", false))
            return;
        const std::string at = where + "/" + field;
        if (source == "AssetFile") {
            const std::string asset = button.value("assetFile", std::string());
            if (asset.empty() ||
                std::find(resourceNames.begin(), resourceNames.end(), asset) == resourceNames.end())
                errors.Add(file, at,
                           "the Hotspot on '" + node.path + "' has an interaction whose list asset '" +
                               asset + "' does not exist");
            return;
        }
        if (source == "CustomScript") {
            if (!button.contains("customScriptObject") ||
                button.value("customScriptFunction", std::string()).empty())
                errors.Add(
                    file, at,
                    "the Hotspot on '" + node.path + "' has an interaction without an object and function");
            return;
        }
        auto list = button.find("interaction");
        if (list == button.end() || !list->is_string()) {
            // An integer is accepted as it is, without a lookup; a missing value or another kind
            // is reported.
            if (list == button.end() || !list->is_number_integer())
                errors.Add(file, at,
                           "the Hotspot on '" + node.path + "' has an interaction that names no list");
            return;
        }
        const Engine::Json* target = Find(HotspotCheckResolve(node.path, list->get<std::string>()));
        if (!target || !HotspotCheckHasComponent(*target, "Interaction"))
            errors.Add(file, at,
                       "the Hotspot on '" + node.path + "' names the interaction list '" +
                           list->get<std::string>() + "', which is not an Interaction in this scene");
    }
};

// Uses the error_code overloads, so a missing folder yields an empty list instead of an exception.
std::vector<std::filesystem::path> HotspotCheckJsonFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec) && it->path().extension() == ".json")
            files.push_back(it->path());
    }
    // Directory order is unspecified; sorting keeps the order of the errors the same from run to
    // run.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

void CheckHotspotContent(const std::filesystem::path& contentFolder, Engine::ContentErrors& errors) {
    Engine::ContentErrors ignored;  // reading errors of the files are the content checker's own
    std::string hotspotLayer = "Default";
    std::vector<std::string> resourceNames;
    const std::filesystem::path resources = contentFolder / "resources";
    // Resources must be read before scenes, since every scan needs the finished name list and
    // layer. If several settings files name a layer, the last in sorted order wins.
    for (const auto& path : HotspotCheckJsonFiles(resources)) {
        std::filesystem::path name = std::filesystem::relative(path, resources);
        // Asset names have no extension and use forward slashes on every platform:
        // "resources/lists/Use.json" becomes "lists/Use". The name is stored before parsing, so an
        // unreadable file still counts as existing.
        name.replace_extension();
        resourceNames.push_back(name.generic_string());
        std::optional<Engine::Json> json = Engine::ReadContentJson(path, ignored);
        if (json && json->is_object() && json->value("type", std::string()) == "SettingsManager")
            hotspotLayer = json->value("hotspotLayer", hotspotLayer);
    }
    for (const auto& path : HotspotCheckJsonFiles(contentFolder / "scenes")) {
        std::optional<Engine::Json> json = Engine::ReadContentJson(path, ignored);
        if (!json || !json->is_object())
            continue;
        // A fresh scan for each file keeps references from resolving into another scene.
        HotspotSceneScan{Engine::ContentPathText(path), hotspotLayer, resourceNames, errors, {}}.Run(*json);
    }
}

}  // namespace Tavo
