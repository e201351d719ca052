#include "tavo/levelstorage/SingleLevelData.h"

#include <algorithm>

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
    json["heldHand"] = static_cast<int>(d.heldHand);
    json["parentPlayerID"] = d.parentPlayerID;
    return json;
}

template <class T>
void LevelRead(const Engine::Json& json, const char* key, T& value) {
    const auto found = json.find(key);
    if (found == json.end())
        return;
    if constexpr (std::is_same_v<T, bool>) {
        if (found->is_boolean())
            value = found->template get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (found->is_string())
            value = found->template get<std::string>();
    } else if constexpr (std::is_floating_point_v<T>) {
        if (found->is_number())
            value = static_cast<T>(found->template get<double>());
    } else {
        if (found->is_number_integer())
            value = found->template get<T>();
    }
}

TransformData LevelTransformFromJson(const Engine::Json& json) {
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
    d.heldHand = hand == 0 ? Hand::Left : Hand::Right;
    LevelRead(json, "parentPlayerID", d.parentPlayerID);
    return d;
}

}  // namespace

void SingleLevelData::RemoveDataForID(int id) {
    std::erase_if(allScriptData, [id](const ScriptData& entry) { return entry.objectID == id; });
    std::erase_if(allTransformData, [id](const TransformData& entry) { return entry.objectID == id; });
}

std::string SingleLevelData::ToText() const {
    Engine::Json json = Engine::Json::object();
    Engine::Json scripts = Engine::Json::array();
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
    const Engine::Json json = Engine::Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("sceneNumber") ||
        !json["sceneNumber"].is_number_integer()) {
        TavoDebug::LogWarning("Skipping a scene record of " + std::string(source) +
                              ": it is not a scene record with a scene number: " + std::string(text));
        return std::nullopt;
    }
    SingleLevelData data;
    LevelRead(json, "sceneNumber", data.sceneNumber);
    LevelRead(json, "navMesh", data.navMesh);
    LevelRead(json, "playerStart", data.playerStart);
    LevelRead(json, "sortingMap", data.sortingMap);
    LevelRead(json, "tintMap", data.tintMap);
    LevelRead(json, "onLoadCutscene", data.onLoadCutscene);
    LevelRead(json, "onStartCutscene", data.onStartCutscene);
    LevelRead(json, "activeLists", data.activeLists);
    LevelRead(json, "localVariablesData", data.localVariablesData);
    const std::string sceneName = "scene " + std::to_string(data.sceneNumber);
    if (const auto scripts = json.find("allScriptData"); scripts != json.end() && scripts->is_array()) {
        for (const Engine::Json& entry : *scripts) {
            if (!entry.is_object() || !entry.contains("objectID") || !entry["objectID"].is_number_integer()) {
                TavoDebug::LogWarning("Skipping a remembered object of " + sceneName + " in " +
                                      std::string(source) +
                                      ": the entry has no constant ID: " + entry.dump());
                continue;
            }
            ScriptData script;
            LevelRead(entry, "objectID", script.objectID);
            LevelRead(entry, "data", script.data);
            data.allScriptData.push_back(std::move(script));
        }
    }
    if (const auto transforms = json.find("allTransformData");
        transforms != json.end() && transforms->is_array()) {
        for (const Engine::Json& entry : *transforms) {
            if (!entry.is_object() || !entry.contains("objectID") || !entry["objectID"].is_number_integer()) {
                TavoDebug::LogWarning("Skipping a remembered transform of " + sceneName + " in " +
                                      std::string(source) +
                                      ": the entry has no constant ID: " + entry.dump());
                continue;
            }
            data.allTransformData.push_back(LevelTransformFromJson(entry));
        }
    }
    return data;
}

}  // namespace Tavo
