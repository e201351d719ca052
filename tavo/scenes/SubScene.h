#pragma once
// SubScene: made on a new scene object for each scene opened additively beside the main one. It
// keeps that scene's build index and its dormant services (the scene's own game-engine object is
// deactivated, so its registry and managers do not run while it is a sub-scene).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace Engine {
class Scene;
}

namespace Tavo {

class KickStarter;
class LocalVariables;
class MultiSceneChecker;
class SceneSettings;

class SubScene final : public Engine::Component {
public:
    int sceneIndex = -1;
    Engine::Handle<LocalVariables> localVariables;
    Engine::Handle<SceneSettings> sceneSettings;
    Engine::Handle<KickStarter> kickStarter;
    Engine::Handle<Engine::SceneObject> mainCamera;

    int SceneIndex() const { return sceneIndex; }
    LocalVariables* GetLocalVariables() const;
    SceneSettings* GetSceneSettings() const;
    // The scene this sub-scene stands for; nullptr once it has gone.
    Engine::Scene* GetScene() const;

    // Names the object "SubScene <index>", takes the checker's services, moves into the checker's
    // scene, deactivates the checker's object and the scene's own main camera. The scene changer
    // registers it once the whole scene has loaded (so its remembered objects can be restored).
    void Initialise(MultiSceneChecker& checker);
    // The sub-scene becomes the main scene: its game-engine object and main camera wake, it leaves
    // the scene changer's list and its own object is destroyed.
    void MakeMain();
};

}  // namespace Tavo
