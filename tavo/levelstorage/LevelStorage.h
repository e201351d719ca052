#pragma once
// LevelStorage: the remembered state of every visited scene, one SingleLevelData per scene; a
// game-wide service on the persistent engine object (KickStarter::levelStorage()).
//
// Storing a scene collects a TransformData from every RememberTransform and a ScriptData from every
// Remember component registered in it (objects whose constant ID is 0 are skipped with a warning),
// the scene's running lists, its local variables and the constant IDs of its scene-settings
// objects; the record replaces the scene's earlier one in place or is appended. Restoring runs the
// same in reverse when the scene has a record: running lists, scene-settings objects, transforms
// (with scene presence and bring-back), remember records, local variables. Records for objects that
// are no longer there have no effect.
//
// For save games (the save system calls these):
//   GetAllLevelDataText()            the scene part: every record, joined by "|ROOMDELIMITER|";
//   SetAllLevelDataFromText(t, src)  replaces allLevelData from such a text (bad records skipped);
//   StoreCurrentLevelData() / StoreAllOpenLevelData() before writing, ReturnCurrentLevelData() after
//   loading (the scene start-up calls it on every entry);
//   SavePersistentData() / LoadPersistentData(list) for remember components on objects that survive
//   scene changes (not players).

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "tavo/kernel/services/SaveServices.h"
#include "tavo/levelstorage/SingleLevelData.h"

namespace Engine {
class Scene;
class SceneObject;
}  // namespace Engine

namespace Tavo {

class LocalVariables;
class Remember;
class SceneSettings;

class LevelStorage final : public Engine::Component, public ILevelStorage {
public:
    std::vector<SingleLevelData> allLevelData;

    // Start-up of the persistent engine: forgets every scene.
    void OnInitPersistentEngine() override { ClearAllLevelData(); }

    void ClearAllLevelData() override { allLevelData.clear(); }
    void ClearCurrentLevelData() override;
    void RemoveDataFromCurrentLevelData(int constantID);

    void StoreCurrentLevelData() override;
    void StoreSubSceneData(int sceneIndex) override;
    void StoreAllOpenLevelData() override;
    void ReturnCurrentLevelData() override;
    void ReturnSubSceneData(int sceneIndex) override;

    // The active scene's record / the record of that build index; nullptr when none.
    SingleLevelData* GetLevelData();
    SingleLevelData* GetLevelData(int sceneNumber);

    std::string GetAllLevelDataText() const override;
    // A part none of whose records can be read is refused. The records read are kept, so that
    // replacing by the same text right after does not read it a second time.
    bool CheckAllLevelDataText(std::string_view text, std::string_view source,
                               std::string& error) const override;
    void SetAllLevelDataFromText(std::string_view text, std::string_view source) override;

    // The remember components of a player's object and everything beneath it (the player's
    // record's playerScriptData). One without a constant ID, or without retainInPrefab (a player is
    // spawned from its template, so only IDs kept in the template mean the same object next time),
    // is skipped with a warning naming it.
    std::vector<ScriptData> SavePlayerData(const Engine::SceneObject& player) const;
    void LoadPlayerData(const Engine::SceneObject& player,
                        const std::vector<ScriptData>& playerScriptData) const;

    std::vector<ScriptData> SavePersistentData() const;
    void LoadPersistentData(const std::vector<ScriptData>& persistentScriptData) const;

private:
    static std::vector<Remember*> PersistentRemembers();
    void SaveSceneData(Engine::Scene& scene, LocalVariables* localVariables, SceneSettings* sceneSettings,
                       bool isSubScene);
    void LoadSceneData(const SingleLevelData& data, Engine::Scene& scene, LocalVariables* localVariables,
                       SceneSettings* sceneSettings, bool isSubScene);

    // The last text checked and its records (see CheckAllLevelDataText).
    mutable std::string checkedText_;
    mutable std::vector<SingleLevelData> checkedRecords_;
};

}  // namespace Tavo
