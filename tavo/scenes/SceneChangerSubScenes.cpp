// The scene changer's additively open scenes.
#include <algorithm>
#include <stdexcept>

#include "engine/core/World.h"
#include "engine/tasks/Awaitables.h"
#include "tavo/actions/ActionListManager.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/scenes/SceneChanger.h"
#include "tavo/scenes/SubScene.h"

namespace Tavo {

// The result tells whether the index was neither the current scene nor a registered sub-scene. It
// does not report whether the load started. The sub-scene itself enters the list later, through
// RegisterSubScene.
bool SceneChanger::AddSubScene(int subSceneIndex) {
    if (subSceneIndex == CurrentSceneIndex() || GetSubScene(subSceneIndex))
        return false;
    if (const SceneInfo* info = GetSceneInfo(subSceneIndex))
        info->Add();
    return true;
}

// Handles two cases: the current scene may close only while a sub-scene is open, and any other
// scene must be a registered sub-scene. In both, the scene's data is stored before the deferred
// close is started.
bool SceneChanger::RemoveScene(int sceneIndex) {
    Engine::World& world = Engine::World::Instance();
    for (std::size_t i = 0; i < world.GetSceneCount(); ++i) {
        Engine::Scene* open = world.GetSceneAt(i);
        if (open->GetBuildIndex() != sceneIndex)
            continue;
        // Action lists of the scene are stopped while its objects still exist, as the unloading
        // starts at the end of the frame at the earliest.
        if (ActionListManager* lists = KickStarter::actionListManager())
            lists->KillAllFromScene(*open);
    }
    ILevelStorage* storage = KickStarter::levelStorage<ILevelStorage>();
    if (sceneIndex == CurrentSceneIndex()) {
        if (!SubScenesAreOpen()) {
            TavoDebug::LogWarning("Cannot remove scene " + std::to_string(sceneIndex) +
                                  ", as it is the only one open!");
            return false;
        }
        if (storage)
            storage->StoreCurrentLevelData();
        StartRoutine(CloseAfterFrame(sceneIndex));
        return true;
    }
    SubScene* sub = GetSubScene(sceneIndex);
    if (!sub)
        return false;
    if (storage)
        storage->StoreSubSceneData(sceneIndex);
    StartRoutine(CloseAfterFrame(sceneIndex));
    ForgetSubScene(sub);
    return true;
}

// Takes the index and not a pointer, so the scene info is looked up after the wait. Close is told
// to accept the active scene, because RemoveScene uses this for the current scene too.
Engine::Task SceneChanger::CloseAfterFrame(int sceneIndex) {
    co_await Engine::EndOfFrame();
    if (const SceneInfo* info = GetSceneInfo(sceneIndex))
        info->Close(true);
}

// A second registration of the same object, or of another object with the same scene index, is
// ignored, so an index appears at most once among the living entries.
void SceneChanger::RegisterSubScene(SubScene* subScene) {
    if (!subScene)
        return;
    for (SubScene* open : SubScenes()) {
        if (open == subScene || open->SceneIndex() == subScene->SceneIndex())
            return;
    }
    // The entry is added before saving, restoring and announcing, so that code reached from those
    // calls already finds the sub-scene in the list.
    subScenes.emplace_back(subScene);
    if (ISaveSystem* saveSystem = KickStarter::saveSystem<ISaveSystem>())
        saveSystem->SaveNonPlayerData(false);
    if (ILevelStorage* storage = KickStarter::levelStorage<ILevelStorage>())
        storage->ReturnSubSceneData(subScene->SceneIndex());
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnAddSubScene(subScene);
}

// Also sweeps out entries whose object has gone. A pointer that is not in the list removes nothing
// else.
void SceneChanger::ForgetSubScene(SubScene* subScene) {
    std::erase_if(subScenes, [subScene](const Engine::Handle<SubScene>& entry) {
        return !entry || entry.Get() == subScene;
    });
}

SubScene* SceneChanger::GetSubScene(int sceneIndex) const {
    for (SubScene* sub : SubScenes()) {
        if (sub->SceneIndex() == sceneIndex)
            return sub;
    }
    return nullptr;
}

// Returns a copy with the living sub-scenes in order of registration, so callers can walk it while
// the list itself changes.
std::vector<SubScene*> SceneChanger::SubScenes() const {
    std::vector<SubScene*> open;
    for (const Engine::Handle<SubScene>& entry : subScenes) {
        if (SubScene* sub = entry.Get())
            open.push_back(sub);
    }
    return open;
}

// Counts living entries only; subScenes may still hold handles to destroyed objects.
bool SceneChanger::SubScenesAreOpen() const {
    return !SubScenes().empty();
}

// Sub-scenes with the indices 3 and 5 give "3|5", the form LoadOpenSubScenesText reads back. With
// none open the text is empty.
std::string SceneChanger::GetOpenSubScenesText() const {
    std::string text;
    for (SubScene* sub : SubScenes()) {
        if (!text.empty())
            text += "|";
        text += std::to_string(sub->SceneIndex());
    }
    return text;
}

// The open sub-scenes are closed and the list is emptied in every case, even when nothing is to be
// loaded afterwards. Close(false) spares a scene that is the active one.
void SceneChanger::LoadOpenSubScenesText(const std::string& openSubScenes, bool loadSubScenes) {
    for (SubScene* sub : SubScenes()) {
        if (const SceneInfo* info = FindSceneInfo(sub->SceneIndex()))
            info->Close(false);
    }
    subScenes.clear();
    if (!loadSubScenes || openSubScenes.empty())
        return;
    std::size_t start = 0;
    while (start <= openSubScenes.size()) {
        // The last piece has no separator after it, so npos is cut down to the text length. For
        // "3|5" the pieces are [0,1) and [2,3); start then becomes 4, beyond the length of 3, and
        // the loop ends.
        const std::size_t end = std::min(openSubScenes.find('|', start), openSubScenes.size());
        const std::string piece = openSubScenes.substr(start, end - start);
        // Text up to the last colon is dropped, so "Town:4" is read as 4, just like a plain "4".
        const std::size_t colon = piece.rfind(':');
        const std::string number = colon == std::string::npos ? piece : piece.substr(colon + 1);
        try {
            std::size_t used = 0;
            const int index = std::stoi(number, &used);
            // std::stoi stops at the first character that is not a digit and would read "12abc" as
            // 12. Comparing the used length rejects such a piece. Empty and out-of-range numbers
            // throw by themselves, and a bad piece does not stop the ones after it.
            if (used != number.size())
                throw std::invalid_argument(number);
            AddSubScene(index);
        } catch (const std::exception&) {
            TavoDebug::LogWarning("Skipping the sub-scene entry '" + piece +
                                  "' of the open sub-scenes text '" + openSubScenes +
                                  "': it is not a scene number.");
        }
        start = end + 1;
    }
}

}  // namespace Tavo
