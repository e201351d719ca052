#pragma once
// The scene-switching Actions.
//
// ActionScene ("Scene: Switch"): changes to a scene by number or name (the current scene's state is
//   stored first); with onlyPreload it only preloads (asynchronous loading must be on). With
//   relativePosition the player keeps its offset from relativeMarker. After a real switch a scene
//   list stops; an asset list goes on. A name not in the build list is refused with a warning.
//       {"type": "ActionScene", "chooseSceneBy": "Name", "sceneName": "Hall"}
// ActionSceneSwitchPrevious ("Scene: Switch previous"): the same for the previous scene; with no
//   previous scene it logs a warning and does nothing.

#include <string>

#include "tavo/actions/Action.h"
#include "tavo/kernel/SettingsEnums.h"

namespace Tavo {

class ActionScene final : public Action {
public:
    ChooseSceneBy chooseSceneBy = ChooseSceneBy::Number;
    int sceneNumber = 0;
    int sceneNumberParameterID = -1;
    std::string sceneName;
    int sceneNameParameterID = -1;
    bool assignScreenOverlay = false;
    bool onlyPreload = false;
    bool relativePosition = false;
    Engine::Handle<Engine::SceneObject> relativeMarker;
    int relativeMarkerID = 0;
    int relativeMarkerParameterID = -1;
    bool forceReload = false;

    ActionScene();
    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    ActionEnd End(const ActionSequence& actions) override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

    // The build index the Action names; -1 when none (a name not in the build list).
    int TargetIndex() const;

private:
    int runtimeSceneNumber_ = 0;
    std::string runtimeSceneName_;
    Engine::SceneObject* runtimeMarker_ = nullptr;
    bool switched_ = false;
};

class ActionSceneSwitchPrevious final : public Action {
public:
    bool useActivePlayer = false;
    bool assignScreenOverlay = false;
    bool onlyPreload = false;
    bool relativePosition = false;
    Engine::Handle<Engine::SceneObject> relativeMarker;
    int relativeMarkerID = 0;
    int relativeMarkerParameterID = -1;

    ActionSceneSwitchPrevious();
    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    ActionEnd End(const ActionSequence& actions) override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::SceneObject* runtimeMarker_ = nullptr;
    bool switched_ = false;
};

}  // namespace Tavo
