/*
 * Collects the remembered state of a scene into a record and applies it again later. The public
 * store and return methods pick the scene with its matching local variables and settings, then
 * hand over to SaveSceneData or LoadSceneData, which find components through the state handler's
 * constant-ID registry. Records live in allLevelData, keyed by build index, and the text methods
 * convert that whole list for save games. Player and persistent objects take a separate path:
 * their records go back to the caller and are not kept here. CheckAllLevelDataText may run before
 * SetAllLevelDataFromText to save the second parse, but need not.
 */
#include "tavo/levelstorage/LevelStorage.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/World.h"
#include "tavo/actions/ActionListManager.h"
#include "tavo/kernel/ConstantID.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SceneSettings.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/levelstorage/LevelDataText.h"
#include "tavo/levelstorage/Remember.h"
#include "tavo/levelstorage/RememberTransform.h"
#include "tavo/levelstorage/TransformPresence.h"
#include "tavo/scenes/SceneChanger.h"
#include "tavo/scenes/SubScene.h"
#include "tavo/variables/LocalVariables.h"
#include "tavo/variables/VariablesData.h"

namespace Tavo {

namespace {

// Gives 0 both for an empty or dead handle and for an object without a ConstantID, so "no object"
// and "object without an ID" are stored alike.
int LevelObjectID(const Engine::Handle<Engine::SceneObject>& object) {
    const Engine::SceneObject* target = object.Get();
    const ConstantID* id = target ? target->GetComponent<ConstantID>() : nullptr;
    return id ? id->constantID : 0;
}

// Replaces a scene-settings object by the one with the stored ID, only when found in the scene.
void LevelRestoreObject(Engine::Handle<Engine::SceneObject>& field, int id, const Engine::Scene& scene) {
    if (Engine::SceneObject* found = ConstantID::FindInScene(id, scene))
        field = found;
}

void LevelWarnNoID(const Engine::Component& component) {
    TavoDebug::LogWarning(
        component.GetSceneObject().GetName() + " was not saved because its ConstantID has not been set!",
        &component);
}

// Builds a separate list, so callers do not iterate the registry itself while components save or
// load. Without a state handler the list is empty, and a stored record then holds no transforms or
// scripts.
std::vector<ConstantID*> LevelRegisteredIn(const Engine::Scene& scene) {
    std::vector<ConstantID*> found;
    if (StateHandler* stateHandler = KickStarter::stateHandler()) {
        for (ConstantID* id : stateHandler->GetConstantIDManager().ConstantIDs().Items()) {
            if (id->GetSceneObject().GetScene() == &scene)
                found.push_back(id);
        }
    }
    return found;
}

}  // namespace

SingleLevelData* LevelStorage::GetLevelData() {
    return GetLevelData(SceneChanger::CurrentSceneIndex());
}

// The pointer leads into allLevelData itself, so adding or removing a record can invalidate it.
// Fetch it again after such a change.
SingleLevelData* LevelStorage::GetLevelData(int sceneNumber) {
    for (SingleLevelData& data : allLevelData) {
        if (data.sceneNumber == sceneNumber)
            return &data;
    }
    return nullptr;
}

void LevelStorage::ClearCurrentLevelData() {
    const int current = SceneChanger::CurrentSceneIndex();
    std::erase_if(allLevelData,
                  [current](const SingleLevelData& data) { return data.sceneNumber == current; });
}

void LevelStorage::RemoveDataFromCurrentLevelData(int constantID) {
    if (SingleLevelData* data = GetLevelData())
        data->RemoveDataForID(constantID);
}

void LevelStorage::StoreCurrentLevelData() {
    if (Engine::Scene* scene = SceneChanger::CurrentScene())
        SaveSceneData(*scene, KickStarter::localVariables(), KickStarter::sceneSettings(), false);
}

// A sub-scene has its own local variables and settings, and these are passed instead of the
// KickStarter ones, which belong to the current scene. A sub-scene that is not found, or has no
// scene, is ignored and its earlier record stays.
void LevelStorage::StoreSubSceneData(int sceneIndex) {
    const SceneChanger* changer = KickStarter::sceneChanger();
    SubScene* sub = changer ? changer->GetSubScene(sceneIndex) : nullptr;
    if (Engine::Scene* scene = sub ? sub->GetScene() : nullptr)
        SaveSceneData(*scene, sub->GetLocalVariables(), sub->GetSceneSettings(), true);
}

void LevelStorage::StoreAllOpenLevelData() {
    StoreCurrentLevelData();
    if (const SceneChanger* changer = KickStarter::sceneChanger()) {
        for (SubScene* sub : changer->SubScenes())
            StoreSubSceneData(sub->SceneIndex());
    }
}

// The scene is left as it is when it has no record, as on a first visit.
void LevelStorage::ReturnCurrentLevelData() {
    Engine::Scene* scene = SceneChanger::CurrentScene();
    const SingleLevelData* data = scene ? GetLevelData(scene->GetBuildIndex()) : nullptr;
    if (data)
        LoadSceneData(*data, *scene, KickStarter::localVariables(), KickStarter::sceneSettings(), false);
}

void LevelStorage::ReturnSubSceneData(int sceneIndex) {
    const SceneChanger* changer = KickStarter::sceneChanger();
    SubScene* sub = changer ? changer->GetSubScene(sceneIndex) : nullptr;
    Engine::Scene* scene = sub ? sub->GetScene() : nullptr;
    const SingleLevelData* data = scene ? GetLevelData(sceneIndex) : nullptr;
    if (data)
        LoadSceneData(*data, *scene, sub->GetLocalVariables(), sub->GetSceneSettings(), true);
}

// Builds a complete new record before touching allLevelData, so nothing from the scene's previous
// record is carried over: an object that is no longer registered drops out. A missing manager,
// settings or variables object just leaves its part of the record at the default.
void LevelStorage::SaveSceneData(Engine::Scene& scene, LocalVariables* localVariables,
                                 SceneSettings* sceneSettings, bool isSubScene) {
    SingleLevelData data;
    data.sceneNumber = scene.GetBuildIndex();
    for (ConstantID* id : LevelRegisteredIn(scene)) {
        // The transform test comes first and the script test is an else, so a component lands in
        // one list at most. A plain ConstantID matches neither and only serves as an identity.
        if (auto* transform = dynamic_cast<RememberTransform*>(id)) {
            if (transform->constantID == 0)
                LevelWarnNoID(*transform);
            else
                data.allTransformData.push_back(transform->SaveTransformData());
        } else if (auto* remember = dynamic_cast<Remember*>(id)) {
            if (remember->constantID == 0)
                LevelWarnNoID(*remember);
            else
                data.allScriptData.push_back(ScriptData{remember->constantID, remember->SaveData()});
        }
    }
    // The scene pointer is passed only for a sub-scene; nullptr stands for the current scene.
    // LoadSceneData must make the same choice, or lists would be restored for another scene than
    // they were saved from.
    if (ActionListManager* lists = KickStarter::actionListManager())
        data.activeLists = lists->GetSaveData(isSubScene ? &scene : nullptr);
    if (sceneSettings) {
        data.navMesh = LevelObjectID(sceneSettings->navMesh);
        data.playerStart = LevelObjectID(sceneSettings->defaultPlayerStart);
        data.sortingMap = LevelObjectID(sceneSettings->sortingMap);
        data.tintMap = LevelObjectID(sceneSettings->tintMap);
        data.onLoadCutscene = LevelObjectID(sceneSettings->cutsceneOnLoad);
        data.onStartCutscene = LevelObjectID(sceneSettings->cutsceneOnStart);
    }
    if (localVariables)
        data.localVariablesData =
            CreateVariablesData(localVariables->localVars, false, VariableLocation::Local);
    // Replacing in place keeps one record per scene number, which GetLevelData relies on because
    // it returns the first match.
    if (SingleLevelData* existing = GetLevelData(data.sceneNumber))
        *existing = std::move(data);
    else
        allLevelData.push_back(std::move(data));
}

// Applies a record in a fixed order. Each part is optional and a missing target skips only that
// part, so a record still loads into a scene that has since lost objects.
void LevelStorage::LoadSceneData(const SingleLevelData& data, Engine::Scene& scene,
                                 LocalVariables* localVariables, SceneSettings* sceneSettings,
                                 bool isSubScene) {
    // An empty activeLists skips the call entirely, so lists already running in the scene are not
    // touched by this record.
    if (ActionListManager* lists = KickStarter::actionListManager(); lists && !data.activeLists.empty())
        lists->LoadData(data.activeLists, isSubScene ? &scene : nullptr);
    if (sceneSettings) {
        LevelRestoreObject(sceneSettings->cutsceneOnLoad, data.onLoadCutscene, scene);
        LevelRestoreObject(sceneSettings->cutsceneOnStart, data.onStartCutscene, scene);
        LevelRestoreObject(sceneSettings->defaultPlayerStart, data.playerStart, scene);
        LevelRestoreObject(sceneSettings->sortingMap, data.sortingMap, scene);
        LevelRestoreObject(sceneSettings->tintMap, data.tintMap, scene);
        LevelRestoreObject(sceneSettings->navMesh, data.navMesh, scene);
    }
    UnloadTransformData(data.allTransformData, scene);
    // By ID, so a scene of many remembered objects restores in linear time.
    std::unordered_multimap<int, Remember*> remembers;
    // The registry is read only after UnloadTransformData, so the map reflects whatever that call
    // added to or removed from the scene.
    for (ConstantID* id : LevelRegisteredIn(scene)) {
        if (auto* remember = dynamic_cast<Remember*>(id))
            remembers.emplace(remember->constantID, remember);
    }
    for (const ScriptData& script : data.allScriptData) {
        if (script.data.empty())
            continue;
        // Every component with this ID gets the record, not just the first: with two components
        // under ID 24, both LoadData calls run. An ID with no component gives an empty range and
        // the record is passed over.
        const auto [first, last] = remembers.equal_range(script.objectID);
        for (auto it = first; it != last; ++it)
            it->second->LoadData(script.data);
    }
    if (localVariables && !data.localVariablesData.empty())
        AssignVariablesData(data.localVariablesData, localVariables->localVars, false);
    if (StateHandler* stateHandler = KickStarter::stateHandler())
        stateHandler->IgnoreNavMeshCollisions();
}

std::string LevelStorage::GetAllLevelDataText() const {
    return SerializeAllRoomData(allLevelData);
}

// Accepts a text when at least one record can be read: of three records with one broken, the check
// passes and two are kept. Empty text passes too, with nothing cached. `error` is written only on
// refusal, and allLevelData is never changed here.
bool LevelStorage::CheckAllLevelDataText(std::string_view text, std::string_view source,
                                         std::string& error) const {
    // Clearing first means a refused text leaves no older result behind for
    // SetAllLevelDataFromText to pick up.
    checkedText_.clear();
    checkedRecords_.clear();
    if (text.empty())
        return true;
    std::vector<SingleLevelData> records = DeserializeAllRoomData(text, source);
    if (records.empty()) {
        error = "none of its scene records can be read";
        return false;
    }
    checkedText_.assign(text);
    checkedRecords_ = std::move(records);
    return true;
}

void LevelStorage::SetAllLevelDataFromText(std::string_view text, std::string_view source) {
    // The kept records are used only when the text is identical to the checked one; any difference
    // leads to a fresh parse.
    if (!text.empty() && text == checkedText_) {
        allLevelData = std::move(checkedRecords_);
    } else {
        allLevelData = DeserializeAllRoomData(text, source);
    }
    // The records may just have been moved out, so the text must go with them. Otherwise a second
    // call with the same text would match and load an emptied list.
    checkedText_.clear();
    checkedRecords_.clear();
}

std::vector<Remember*> LevelStorage::PersistentRemembers() {
    std::vector<Remember*> result;
    StateHandler* stateHandler = KickStarter::stateHandler();
    if (!stateHandler)
        return result;
    // Every Remember of the object is found once per registered ConstantID on it: keep the first.
    for (ConstantID* id :
         stateHandler->GetConstantIDManager().GetPersistentButNotPlayerComponents<ConstantID>()) {
        // The registry also returns ConstantIDs that are not Remember components; the cast gives
        // nullptr for those and they are dropped.
        auto* remember = dynamic_cast<Remember*>(id);
        if (remember && std::find(result.begin(), result.end(), remember) == result.end())
            result.push_back(remember);
    }
    return result;
}

std::vector<ScriptData> LevelStorage::SavePlayerData(const Engine::SceneObject& player) const {
    std::vector<Remember*> remembers;
    player.GetComponentsInChildren(remembers, true);
    std::vector<ScriptData> result;
    for (Remember* remember : remembers) {
        // The ID is tested before retainInPrefab, so a component failing both gives one warning,
        // not two.
        if (remember->constantID == 0) {
            LevelWarnNoID(*remember);
        } else if (!remember->retainInPrefab) {
            TavoDebug::LogWarning("Could not save GameObject " + remember->GetSceneObject().GetName() +
                                      " because 'Retain in prefab?' is not checked!",
                                  remember);
        } else {
            result.push_back(ScriptData{remember->constantID, remember->SaveData()});
        }
    }
    return result;
}

// Records are applied in stored order to every component with the same ID. Components without a
// record, and records without a component, are left alone, so a changed player object loads what
// still matches.
void LevelStorage::LoadPlayerData(const Engine::SceneObject& player,
                                  const std::vector<ScriptData>& playerScriptData) const {
    std::vector<Remember*> remembers;
    player.GetComponentsInChildren(remembers, true);
    for (const ScriptData& script : playerScriptData) {
        for (Remember* remember : remembers) {
            if (!script.data.empty() && remember->constantID == script.objectID)
                remember->LoadData(script.data);
        }
    }
}

// An ID of 0 must not be stored: it means "not set", so such a record could match several
// unrelated components on loading.
std::vector<ScriptData> LevelStorage::SavePersistentData() const {
    std::vector<ScriptData> result;
    for (Remember* remember : PersistentRemembers()) {
        if (remember->constantID == 0)
            LevelWarnNoID(*remember);
        else
            result.push_back(ScriptData{remember->constantID, remember->SaveData()});
    }
    return result;
}

void LevelStorage::LoadPersistentData(const std::vector<ScriptData>& persistentScriptData) const {
    // The list is gathered once, before any record is applied, so an object that starts to persist
    // during loading is not included.
    const std::vector<Remember*> persistent = PersistentRemembers();
    for (const ScriptData& script : persistentScriptData) {
        for (Remember* remember : persistent) {
            if (!script.data.empty() && remember->constantID == script.objectID)
                remember->LoadData(script.data);
        }
    }
}

}  // namespace Tavo
