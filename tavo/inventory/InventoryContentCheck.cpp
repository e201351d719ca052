/*
 * Checks authored JSON against the inventory catalogue. One pass reads every document under the
 * resources and scenes folders and picks out the catalogue; a second walks the typed objects of
 * each document and looks up the item and objective IDs they name. The second pass has to wait
 * until all files are read, because an Action may stand in a file that comes before the catalogue.
 */
#include "tavo/inventory/InventoryContentCheck.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/reflect/JsonFieldReader.h"
#include "engine/scene/JsonFile.h"
#include "engine/serial/Json.h"
#include "tavo/inventory/InventoryManager.h"

namespace Tavo {

namespace {

std::vector<std::filesystem::path> InventoryCheckJsonFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // A folder that cannot be opened sets ec, so the loop ends at once and the list stays empty.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec) && it->path().extension() == ".json")
            files.push_back(it->path());
    }
    // Directory order is unspecified; sorting keeps the order of the errors, and the choice of the
    // first catalogue, the same on each run.
    std::sort(files.begin(), files.end());
    return files;
}

bool InventoryCheckStartsWith(const std::string& text, std::string_view prefix) {
    // A text shorter than the prefix compares unequal, so it needs no length check.
    return text.compare(0, prefix.size(), prefix) == 0;
}

// An explicit integer field that no parameter replaces.
std::optional<int> AuthoredInventoryID(const Engine::Json& action, const char* field,
                                       const char* parameterField) {
    // A missing or non-integer field gives no value, and the callers then report nothing for it.
    auto value = action.find(field);
    if (value == action.end() || !value->is_number_integer())
        return std::nullopt;
    if (Engine::ParameterReplacesField(action, parameterField))
        return std::nullopt;
    return value->get<int>();
}

// Holds references to the catalogue and the error list, so it must not outlive either; one is made
// per document.
struct InventoryActionScan {
    InventoryManager& catalogue;
    std::string file;
    Engine::ContentErrors& errors;

    void Walk(const Engine::Json& value, const std::string& pointer) {
        Engine::ForEachTypedObject(value, pointer,
                                   [this](const Engine::Json& object, const std::string& type,
                                          const std::string& at) { CheckAction(type, object, at); });
    }

    void CheckAction(const std::string& type, const Engine::Json& action, const std::string& pointer) {
        // Actions are recognised by the start of their type name. ActionInventoryMenuWait also
        // begins with "ActionInv" and is therefore excluded by name.
        const bool itemAction = (InventoryCheckStartsWith(type, "ActionInv") ||
                                 InventoryCheckStartsWith(type, "ActionContainer")) &&
                                type != "ActionInventoryMenuWait";
        if (itemAction) {
            // The parameter that can replace invID is invParameterID where the Action has that
            // field, otherwise parameterID.
            const char* parameter = action.contains("invParameterID") ? "invParameterID" : "parameterID";
            CheckItem(AuthoredInventoryID(action, "invID", parameter), pointer + "/invID");
            CheckItem(AuthoredInventoryID(action, "invIDReplace", "replaceParameterID"),
                      pointer + "/invIDReplace");
        }
        if (InventoryCheckStartsWith(type, "ActionObjective")) {
            if (std::optional<int> id = AuthoredInventoryID(action, "objectiveID", "");
                id && !catalogue.GetObjective(*id))
                errors.Add(file, pointer + "/objectiveID",
                           "the catalogue has no objective with ID " + std::to_string(*id));
        }
    }

    void CheckItem(std::optional<int> id, const std::string& pointer) {
        if (id && !catalogue.GetItem(*id))
            errors.Add(file, pointer, "the catalogue has no item with ID " + std::to_string(*id));
    }
};

}  // namespace

void CheckInventoryContent(const std::filesystem::path& contentFolder, Engine::ContentErrors& errors) {
    // Reading errors of the files themselves are the content checker's; only ours are kept.
    Engine::ContentErrors ignored;
    InventoryManager catalogue;
    bool found = false;
    std::vector<std::pair<std::string, Engine::Json>> documents;
    for (const auto& folder : {contentFolder / "resources", contentFolder / "scenes"}) {
        for (const auto& path : InventoryCheckJsonFiles(folder)) {
            std::optional<Engine::Json> json = Engine::ReadContentJson(path, ignored);
            if (!json)
                continue;
            const std::string file = Engine::ContentPathText(path);
            // Only the first catalogue found is read and checked; a later one is still kept as a
            // document to walk.
            if (!found && json->is_object() && json->value("type", std::string()) == "InventoryManager") {
                found = true;
                Engine::JsonFieldReader(file, ignored)
                    .Read(*json, "", static_cast<Engine::Reflectable&>(catalogue));
                catalogue.Check(file, errors);
            }
            // json is moved from here, so reading the catalogue out of it has to come before.
            documents.emplace_back(file, std::move(*json));
        }
    }
    // Without a catalogue every ID would look unknown, so no Action is checked.
    if (!found)
        return;
    for (const auto& [file, json] : documents)
        InventoryActionScan{catalogue, file, errors}.Walk(json, "");
}

}  // namespace Tavo
