#pragma once
// ActionSceneAdd ("Scene: Add or remove"): opens a scene additively beside the current one, or
// closes an open one, and waits until the engine reports it loaded or unloaded (giving up after 50
// frames). With runCutsceneOnStart the added scene's start cutscene runs once it is loaded; when the
// scene was open already and runCutsceneIfAlreadyOpen is set too, the current scene's start
// cutscene runs instead.
//     {"type": "ActionSceneAdd", "sceneAddRemove": "Add", "chooseSceneBy": "Name", "sceneName": "Attic"}

#include <string>

#include "engine/core/SubscriberList.h"
#include "tavo/actions/Action.h"
#include "tavo/kernel/SettingsEnums.h"

namespace Engine {
class Scene;
enum class LoadSceneMode : int;
}  // namespace Engine

namespace Tavo {

class ActionSceneAdd final : public Action {
public:
    enum class SceneAddRemove : int { Add = 0, Remove = 1 };

    SceneAddRemove sceneAddRemove = SceneAddRemove::Add;
    bool runCutsceneOnStart = false;
    bool runCutsceneIfAlreadyOpen = false;
    ChooseSceneBy chooseSceneBy = ChooseSceneBy::Number;
    int sceneNumber = 0;
    int sceneNumberParameterID = -1;
    std::string sceneName;
    int sceneNameParameterID = -1;

    ActionSceneAdd();
    ~ActionSceneAdd() override;
    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void Reset(ActionList* actionList) override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

    static constexpr int kMaxIterations = 50;

private:
    void Hook();
    void Unhook();
    void OnSceneLoaded(Engine::Scene& scene);
    void OnSceneUnloaded(Engine::Scene& scene);
    float Finish();

    bool awaitingCallback_ = false;
    int numIterations_ = 0;
    int runtimeIndex_ = -1;
    int runtimeSceneNumber_ = 0;
    std::string runtimeSceneName_;
    Engine::SubscriptionId loadedSubscription_ = 0;
    Engine::SubscriptionId unloadedSubscription_ = 0;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::ActionSceneAdd::SceneAddRemove> {
    static std::span<const EnumName> Names() {
        static constexpr EnumName names[] = {{0, "Add"}, {1, "Remove"}};
        return names;
    }
};
}  // namespace Engine
