#pragma once
// ActionEndGame ("Engine: End game"): quits the game, loads the autosave, reloads the current scene,
// or restarts the game in a scene chosen by build number or by name.
//
//     {"type": "ActionEndGame", "endGameType": "LoadAutosave"}
//     {"type": "ActionEndGame", "endGameType": "RestartGame", "chooseSceneBy": "Name", "sceneName": "Title"}

#include <functional>
#include <string>

#include "tavo/actions/Action.h"
#include "tavo/actions/library/save/SaveActionEnums.h"

namespace Tavo {

class ActionEndGame final : public Action {
public:
    EndGameType endGameType = EndGameType::QuitGame;
    ChooseSceneBy chooseSceneBy = ChooseSceneBy::Number;
    int sceneNumber = 0;
    std::string sceneName;
    bool resetMenus = false;

    ActionEndGame();

    float Run() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

    // How the application quits; the program sets it. Without one, quitting logs a warning.
    static void SetQuitHandler(std::function<void()> handler);
};

}  // namespace Tavo
