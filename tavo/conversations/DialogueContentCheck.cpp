/*
 * Checks the dialogue parts of content JSON and adds what is missing to the caller's error list.
 * CheckDialogueContent reads the files under resources, then those under scenes; for a scene it
 * first gathers the constant IDs of the whole document. A DialogueCheckScan then walks the typed
 * objects and passes them to Check. Conversations are checked in both folders, the constant IDs of
 * Actions only in scenes. Files that cannot be read are skipped.
 */
#include "tavo/conversations/DialogueContentCheck.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/JsonFile.h"
#include "engine/serial/Json.h"

namespace Tavo {

namespace {

// An object counts as set without a look inside; a missing field, null, a number or an empty
// string does not.
bool DialogueCheckHasText(const Engine::Json& object, const char* field) {
    auto value = object.find(field);
    return value != object.end() &&
           ((value->is_string() && !value->get<std::string>().empty()) || value->is_object());
}

// Every constant ID given to a ConstantID component in a scene document.
void DialogueCheckCollectIDs(const Engine::Json& value, std::set<int>& ids) {
    if (value.is_array()) {
        for (const auto& element : value)
            DialogueCheckCollectIDs(element, ids);
        return;
    }
    if (!value.is_object())
        return;
    if (value.value("type", std::string()) == "ConstantID") {
        if (auto id = value.find("constantID"); id != value.end() && id->is_number_integer())
            ids.insert(id->get<int>());
    }
    // Members of a ConstantID object are searched too, so components nested at any depth are
    // found.
    for (const auto& [key, member] : value.items())
        DialogueCheckCollectIDs(member, ids);
}

struct DialogueCheckScan {
    std::string file;
    const std::set<int>* sceneIDs;  // nullptr for resources, where scene objects cannot be checked
    Engine::ContentErrors& errors;

    void Walk(const Engine::Json& value, const std::string& pointer) {
        Engine::ForEachTypedObject(value, pointer,
                                   [this](const Engine::Json& object, const std::string& type,
                                          const std::string& at) { Check(type, object, at); });
    }

    void Check(const std::string& type, const Engine::Json& object, const std::string& pointer) {
        if (type == "Conversation")
            CheckConversation(object, pointer);
        static const char* const kSpeakerActions[] = {"ActionSpeech", "ActionSpeechStart", "ActionSpeechEnd",
                                                      "ActionSpeechWait", "ActionConversation"};
        const bool named = std::any_of(std::begin(kSpeakerActions), std::end(kSpeakerActions),
                                       [&type](const char* name) { return type == name; });
        // With isPlayer set the constantID is not looked at, and without sceneIDs there is nothing
        // to compare it with.
        if (!named || !sceneIDs || object.value("isPlayer", false))
            return;
        auto id = object.find("constantID");
        // 0 counts as no ID. With scene IDs {3, 7}, a constantID of 12 is reported and 7 is not.
        // Only the presence of the ID is tested, not what kind of object carries it.
        if (id != object.end() && id->is_number_integer() && id->get<int>() != 0 &&
            !sceneIDs->contains(id->get<int>())) {
            errors.Add(file, pointer + "/constantID",
                       (type == "ActionConversation" ? "no conversation" : "no speaker") +
                           std::string(" with constant ID ") + std::to_string(id->get<int>()) +
                           " is in the scene");
        }
    }

    void CheckConversation(const Engine::Json& conversation, const std::string& pointer) {
        const std::string source = conversation.value("interactionSource", std::string("InScene"));
        auto options = conversation.find("options");
        if (options == conversation.end() || !options->is_array())
            return;
        for (std::size_t i = 0; i < options->size(); ++i) {
            const Engine::Json& option = (*options)[i];
            if (!option.is_object())
                continue;
            const std::string at = Engine::JsonPointerChild(Engine::JsonPointerChild(pointer, "options"), i);
            const std::string label = option.value("label", std::string("(Not set)"));
            // The source can be a name or its number written as a string. Whatever matches neither
            // of the first two sources is checked as InScene, which is also the default for an
            // absent field.
            if (source == "AssetFile" || source == "1") {
                if (!DialogueCheckHasText(option, "assetFile"))
                    errors.Add(file, at + "/assetFile",
                               "the option '" + label + "' has no action list asset");
            } else if (source == "CustomScript" || source == "2") {
                // Object and function are both needed; lacking either or both gives one error,
                // placed at the function.
                if (!DialogueCheckHasText(option, "customScriptObject") ||
                    !DialogueCheckHasText(option, "customScriptFunction"))
                    errors.Add(file, at + "/customScriptFunction",
                               "the option '" + label + "' has no function to call");
            } else if (!DialogueCheckHasText(option, "dialogueOption")) {
                errors.Add(file, at + "/dialogueOption",
                           "the option '" + label + "' has no DialogueOption list");
            }
        }
    }
};

std::vector<std::filesystem::path> DialogueCheckFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // The error_code overloads report instead of throwing: a missing folder gives an empty list,
    // and a failure while advancing ends the walk with the files found so far.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec) && it->path().extension() == ".json")
            files.push_back(it->path());
    }
    // Directory order is unspecified, so sorting keeps the errors in the same order from run to
    // run.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

void CheckDialogueContent(const std::filesystem::path& contentFolder, Engine::ContentErrors& errors) {
    Engine::ContentErrors ignored;  // reading errors are the content checker's
    for (const bool scenes : {false, true}) {
        for (const auto& path : DialogueCheckFiles(contentFolder / (scenes ? "scenes" : "resources"))) {
            std::optional<Engine::Json> json = Engine::ReadContentJson(path, ignored);
            if (!json)
                continue;
            std::set<int> ids;
            // The set must be complete before the walk, since an Action may name an object that
            // comes later in the document.
            if (scenes)
                DialogueCheckCollectIDs(*json, ids);
            DialogueCheckScan{Engine::ContentPathText(path), scenes ? &ids : nullptr, errors}.Walk(*json, "");
        }
    }
}

}  // namespace Tavo
