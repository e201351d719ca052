/*
 * Ends or restarts play in one of four ways, chosen in Run by endGameType. Quitting goes through a
 * handler that the program installs beforehand and that every instance shares; the other three
 * hand over to the save system, the scene changer or KickStarter. Each path returns 0 at once, and
 * a request that cannot be met leaves the game running.
 */
#include "tavo/actions/library/save/ActionEndGame.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "tavo/actions/library/save/SaveActionTargets.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/services/SaveServices.h"
#include "tavo/save/SaveSystem.h"

namespace Tavo {

namespace {

// The static inside the function is built on first use, so a handler can be installed during
// start-up whatever the order in which source files are initialised.
std::function<void()>& EndGameQuitHandler() {
    static std::function<void()> handler;
    return handler;
}

}  // namespace

void ActionEndGame::SetQuitHandler(std::function<void()> handler) {
    EndGameQuitHandler() = std::move(handler);
}

ActionEndGame::ActionEndGame() {
    category = ActionCategory::Engine;
    title = "End game";
    description = "Quits the game, loads the autosave, resets the current scene or restarts the game.";
}

float ActionEndGame::Run() {
    switch (endGameType) {
        case EndGameType::QuitGame:
            // Tested first because calling an empty std::function throws. Installing an empty
            // handler therefore brings back the warning.
            if (EndGameQuitHandler())
                EndGameQuitHandler()();
            else
                LogWarning("Cannot quit: this build has no way to close the application.");
            return 0.0f;
        case EndGameType::LoadAutosave:
            if (SaveSystem* saves = SaveActionSaveSystem(*this))
                saves->LoadAutoSave();
            return 0.0f;
        case EndGameType::ResetScene: {
            const Engine::Scene* scene = Engine::World::Instance().GetActiveScene();
            auto* changer = KickStarter::sceneChanger<ISceneChanger>();
            if (scene && changer)
                changer->ChangeScene(scene->GetBuildIndex(), false, true, false);
            else
                LogWarning("Cannot reset the scene: there is no scene changer.");
            return 0.0f;
        }
        // A scene number is passed on as it stands, while a name must first be turned into a build
        // index. A missing scene manager gives -1, so it ends in the same warning as an unknown
        // name, before anything is restarted.
        case EndGameType::RestartGame: {
            int index = sceneNumber;
            if (chooseSceneBy == ChooseSceneBy::Name) {
                const Engine::SceneManager* scenes = Engine::SceneManager::Find(Engine::World::Instance());
                index = scenes ? scenes->BuildIndexOf(sceneName) : -1;
                if (index < 0) {
                    LogWarning("Cannot restart the game: there is no scene named '" + sceneName +
                               "' in the build.");
                    return 0.0f;
                }
            }
            KickStarter::RestartGame(resetMenus, index);
            return 0.0f;
        }
    }
    // Reached only if endGameType holds a number outside the four cases.
    return 0.0f;
}

void ActionEndGame::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("endGameType", endGameType);
    v.Field("chooseSceneBy", chooseSceneBy);
    v.Field("sceneNumber", sceneNumber);
    v.Field("sceneName", sceneName);
    v.Field("resetMenus", resetMenus);
}

}  // namespace Tavo
