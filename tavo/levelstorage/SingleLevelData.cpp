/*
 * Turns the stored state of a scene into JSON text and back. ToText writes the fields; FromText
 * parses with simdjson and moves values over through the LevelRead overloads, which leave a field
 * at its default when the key is absent or has the wrong type. Only a text without a usable
 * sceneNumber is refused as a whole, while a list entry without a usable objectID is dropped
 * alone. Key names are spelled out separately in the writing and the reading code, so adding or
 * renaming a field means changing both.
 */
#include "tavo/levelstorage/SingleLevelData.h"

#include <simdjson.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/serial/Json.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/levelstorage/RememberRecord.h"

namespace Tavo {

namespace {

Engine::Json LevelTransformToJson(const TransformData& d) {
    Engine::Json json = Engine::Json::object();
    json["objectID"] = d.objectID;
    json["savePrevented"] = d.savePrevented;
    json["LocX"] = FloatForText(d.LocX);
    json["LocY"] = FloatForText(d.LocY);
    json["LocZ"] = FloatForText(d.LocZ);
    json["RotX"] = FloatForText(d.RotX);
    json["RotY"] = FloatForText(d.RotY);
    json["RotZ"] = FloatForText(d.RotZ);
    json["ScaleX"] = FloatForText(d.ScaleX);
    json["ScaleY"] = FloatForText(d.ScaleY);
    json["ScaleZ"] = FloatForText(d.ScaleZ);
    json["bringBack"] = d.bringBack;
    json["linkedPrefabID"] = d.linkedPrefabID;
    json["parentID"] = d.parentID;
    json["parentIsNPC"] = d.parentIsNPC;
    json["parentIsPlayer"] = d.parentIsPlayer;
    // Stored as a number that LevelTransformFromJson turns back by testing for 0, so Hand::Left
    // must be 0 for a round trip.
    json["heldHand"] = static_cast<int>(d.heldHand);
    json["parentPlayerID"] = d.parentPlayerID;
    return json;
}

// Reads a field of a record when it is there with the right kind of value; otherwise the field
// keeps its value. Whole numbers must fit the int; any number fits a float.
using LevelElement = simdjson::dom::element;

void LevelRead(const simdjson::dom::object& object, std::string_view key, bool& value) {
    bool read = false;
    // Looking up a missing key yields an error result that passes through get_bool, so absence and
    // a wrong type end in the same comparison.
    if (object[key].get_bool().get(read) == simdjson::SUCCESS)
        value = read;
}

void LevelRead(const simdjson::dom::object& object, std::string_view key, int& value) {
    std::int64_t read = 0;
    // Checked in 64 bits before narrowing: 3000000000 is read without error but exceeds the int
    // range, so value stays as it was. A number written as 2.0 already fails in get_int64.
    if (object[key].get_int64().get(read) == simdjson::SUCCESS && read >= std::numeric_limits<int>::min() &&
        read <= std::numeric_limits<int>::max())
        value = static_cast<int>(read);
}

void LevelRead(const simdjson::dom::object& object, std::string_view key, float& value) {
    double read = 0;
    // get_double also accepts whole numbers, so a position written as 5 is read as 5.0.
    if (object[key].get_double().get(read) == simdjson::SUCCESS)
        value = static_cast<float>(read);
}

void LevelRead(const simdjson::dom::object& object, std::string_view key, std::string& value) {
    std::string_view read;
    // Copies the characters, because the view points into the parser's buffers, which the next
    // parse overwrites.
    if (object[key].get_string().get(read) == simdjson::SUCCESS)
        value.assign(read);
}

// The entry's constant ID when it has one that is a whole number.
bool LevelHasConstantID(const LevelElement& entry, simdjson::dom::object& object) {
    std::int64_t id = 0;
    // The first test fills object, which the caller then hands to LevelRead; after a false result
    // it must not be relied on.
    return entry.get_object().get(object) == simdjson::SUCCESS &&
           object["objectID"].get_int64().get(id) == simdjson::SUCCESS &&
           id >= std::numeric_limits<int>::min() && id <= std::numeric_limits<int>::max();
}

TransformData LevelTransformFromJson(const simdjson::dom::object& json) {
    TransformData d;
    LevelRead(json, "objectID", d.objectID);
    LevelRead(json, "savePrevented", d.savePrevented);
    LevelRead(json, "LocX", d.LocX);
    LevelRead(json, "LocY", d.LocY);
    LevelRead(json, "LocZ", d.LocZ);
    LevelRead(json, "RotX", d.RotX);
    LevelRead(json, "RotY", d.RotY);
    LevelRead(json, "RotZ", d.RotZ);
    LevelRead(json, "ScaleX", d.ScaleX);
    LevelRead(json, "ScaleY", d.ScaleY);
    LevelRead(json, "ScaleZ", d.ScaleZ);
    LevelRead(json, "bringBack", d.bringBack);
    LevelRead(json, "linkedPrefabID", d.linkedPrefabID);
    LevelRead(json, "parentID", d.parentID);
    LevelRead(json, "parentIsNPC", d.parentIsNPC);
    LevelRead(json, "parentIsPlayer", d.parentIsPlayer);
    int hand = static_cast<int>(d.heldHand);
    LevelRead(json, "heldHand", hand);
    // Only 0 gives Left; any other number, such as 5, becomes Right, so no value outside the enum
    // is stored.
    d.heldHand = hand == 0 ? Hand::Left : Hand::Right;
    LevelRead(json, "parentPlayerID", d.parentPlayerID);
    return d;
}

}  // namespace

// The remaining entries keep their order, and an ID found in neither list changes nothing.
void SingleLevelData::RemoveDataForID(int id) {
    std::erase_if(allScriptData, [id](const ScriptData& entry) { return entry.objectID == id; });
    std::erase_if(allTransformData, [id](const TransformData& entry) { return entry.objectID == id; });
}

std::string SingleLevelData::ToText() const {
    Engine::Json json = Engine::Json::object();
    Engine::Json scripts = Engine::Json::array();
    // An entry's data is itself record text, so it goes in as a JSON string with its quotes
    // escaped, not as a nested object.
    for (const ScriptData& entry : allScriptData)
        scripts.push_back(Engine::Json{{"objectID", entry.objectID}, {"data", entry.data}});
    Engine::Json transforms = Engine::Json::array();
    for (const TransformData& entry : allTransformData)
        transforms.push_back(LevelTransformToJson(entry));
    json["allScriptData"] = std::move(scripts);
    json["allTransformData"] = std::move(transforms);
    json["sceneNumber"] = sceneNumber;
    json["navMesh"] = navMesh;
    json["playerStart"] = playerStart;
    json["sortingMap"] = sortingMap;
    json["tintMap"] = tintMap;
    json["onLoadCutscene"] = onLoadCutscene;
    json["onStartCutscene"] = onStartCutscene;
    json["activeLists"] = activeLists;
    json["localVariablesData"] = localVariablesData;
    return json.dump();
}

std::optional<SingleLevelData> SingleLevelData::FromText(std::string_view text, std::string_view source) {
    // Scene parts are the bulk of a save game: they are read with the fast parser (its buffers are
    // kept between records).
    thread_local simdjson::dom::parser parser;
    // These and the views taken from them refer to the parser's memory, so they are valid only
    // until this thread parses again; the returned data holds copies.
    LevelElement root;
    simdjson::dom::object json;
    std::int64_t number = 0;
    // The tests run in order, each using the result of the one before. sceneNumber has no fallback
    // because it is the key that DataMatchesScene compares; 1.5 or "1" is refused just like a
    // missing number.
    if (parser.parse(text.data(), text.size()).get(root) != simdjson::SUCCESS ||
        root.get_object().get(json) != simdjson::SUCCESS ||
        json["sceneNumber"].get_int64().get(number) != simdjson::SUCCESS ||
        number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        TavoDebug::LogWarning("Skipping a scene record of " + std::string(source) +
                              ": it is not a scene record with a scene number: " + std::string(text));
        return std::nullopt;
    }
    SingleLevelData data;
    data.sceneNumber = static_cast<int>(number);
    LevelRead(json, "navMesh", data.navMesh);
    LevelRead(json, "playerStart", data.playerStart);
    LevelRead(json, "sortingMap", data.sortingMap);
    LevelRead(json, "tintMap", data.tintMap);
    LevelRead(json, "onLoadCutscene", data.onLoadCutscene);
    LevelRead(json, "onStartCutscene", data.onStartCutscene);
    LevelRead(json, "activeLists", data.activeLists);
    LevelRead(json, "localVariablesData", data.localVariablesData);
    const std::string sceneName = "scene " + std::to_string(data.sceneNumber);
    simdjson::dom::array scripts;
    // A missing or mistyped list is no error and leaves allScriptData empty.
    if (json["allScriptData"].get_array().get(scripts) == simdjson::SUCCESS) {
        data.allScriptData.reserve(scripts.size());
        for (const LevelElement entry : scripts) {
            simdjson::dom::object object;
            if (!LevelHasConstantID(entry, object)) {
                TavoDebug::LogWarning("Skipping a remembered object of " + sceneName + " in " +
                                      std::string(source) +
                                      ": the entry has no constant ID: " + simdjson::minify(entry));
                continue;
            }
            ScriptData script;
            LevelRead(object, "objectID", script.objectID);
            LevelRead(object, "data", script.data);
            data.allScriptData.push_back(std::move(script));
        }
    }
    simdjson::dom::array transforms;
    if (json["allTransformData"].get_array().get(transforms) == simdjson::SUCCESS) {
        for (const LevelElement entry : transforms) {
            simdjson::dom::object object;
            if (!LevelHasConstantID(entry, object)) {
                TavoDebug::LogWarning("Skipping a remembered transform of " + sceneName + " in " +
                                      std::string(source) +
                                      ": the entry has no constant ID: " + simdjson::minify(entry));
                continue;
            }
            data.allTransformData.push_back(LevelTransformFromJson(object));
        }
    }
    return data;
}

}  // namespace Tavo
