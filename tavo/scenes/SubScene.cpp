/*
 * Puts an additively opened scene to sleep beside the main one and wakes it when it takes over.
 * Initialise gathers handles to the scene's services and main camera, then deactivates their
 * objects. MakeMain uses those handles to undo this and to make the scene's engine object the
 * current one. After that the sub-scene has no further use and removes itself.
 */
#include "tavo/scenes/SubScene.h"

#include "engine/core/World.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SceneSettings.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/kernel/services/CameraServices.h"
#include "tavo/scenes/MultiSceneChecker.h"
#include "tavo/scenes/SceneChanger.h"
#include "tavo/variables/LocalVariables.h"

namespace Tavo {

// Null when the scene has no such component or it has been destroyed; the getter below behaves
// alike.
LocalVariables* SubScene::GetLocalVariables() const {
    return localVariables.Get();
}

SceneSettings* SubScene::GetSceneSettings() const {
    return sceneSettings.Get();
}

Engine::Scene* SubScene::GetScene() const {
    return GetSceneObject().GetScene();
}

void SubScene::Initialise(MultiSceneChecker& checker) {
    Engine::SceneObject& engineObject = checker.GetSceneObject();
    Engine::Scene* scene = engineObject.GetScene();
    // An object without a scene gives -1, the same value as for a sub-scene not yet initialised.
    sceneIndex = scene ? scene->GetBuildIndex() : -1;
    GetSceneObject().SetName("SubScene " + std::to_string(sceneIndex));
    kickStarter = engineObject.GetComponent<KickStarter>();
    localVariables = engineObject.GetComponent<LocalVariables>();
    sceneSettings = engineObject.GetComponent<SceneSettings>();
    Engine::World& world = Engine::World::Instance();
    // GetScene answers with the scene this object lies in, so the object has to be moved into the
    // added scene.
    if (scene && GetSceneObject().GetScene() != scene)
        world.MoveToScene(&GetSceneObject(), scene);
    // The sub-scene's own main camera sleeps while another scene is the main one.
    if (scene) {
        // Only root objects are searched and the first one tagged as main camera is taken. A
        // camera deeper in the hierarchy stays active.
        for (Engine::SceneObject* root : scene->GetRootObjects()) {
            if (root != &engineObject && root->CompareTag("MainCamera")) {
                mainCamera = root;
                root->SetActive(false);
                break;
            }
        }
    }
    // Comes after the services have been fetched. The handles keep pointing to them while their
    // object is inactive.
    engineObject.SetActive(false);
    if (SceneSettings* settings = sceneSettings.Get(); settings && settings->OverridesCameraPerspective()) {
        TavoDebug::LogError("The added scene (" + (scene ? scene->GetName() : std::string()) + ", " +
                            std::to_string(sceneIndex) +
                            ") overrides the default camera perspective - this feature should not be used in "
                            "conjunction with multiple-open scenes.");
    }
}

// The order matters: camera and engine object wake first, then the registry is switched to this
// scene, and only then is the scene changer looked up through it.
void SubScene::MakeMain() {
    if (Engine::SceneObject* camera = mainCamera.Get()) {
        camera->SetActive(true);
        const SettingsManager* settings = KickStarter::settingsManager();
        // The setting is part of the loop condition, so with it off no component is visited. With
        // it on, each camera component that supports it shows its overlay for four frames.
        for (std::size_t i = 0;
             settings && settings->blackOutWhenInitialising && i < camera->GetComponentCount(); ++i) {
            if (auto* fader = dynamic_cast<IMainCamera*>(camera->GetComponentAt(i)))
                fader->ForceOverlayForFrames(4);
        }
    }
    if (KickStarter* registry = kickStarter.Get()) {
        registry->GetSceneObject().SetActive(true);
        KickStarter::SetGameEngine(&registry->GetSceneObject());
    }
    if (SceneChanger* changer = KickStarter::sceneChanger())
        changer->ForgetSubScene(this);
    // Destruction is deferred to the end of the frame, so this object stays valid until the method
    // returns.
    Engine::World::Instance().Destroy(&GetSceneObject());
}

}  // namespace Tavo
