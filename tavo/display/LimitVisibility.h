#pragma once
// LimitVisibility: shows an object only while the main camera looks through one of a list of game
// cameras (or, with negateEffect, hides it then). Updated by the main loop each frame while
// enabled; a list left empty is never applied.
//
//     {"type": "LimitVisibility", "limitToCameras": ["CloseUpCamera"], "affectChildren": true}
//
// Fields: "limitToCamera" (one camera, moved into the list on start), "limitToCameras",
// "affectChildren", "negateEffect", "isLockedOff" (forced hidden; set by the visibility Action and
// by loading).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "tavo/kernel/services/DisplayServices.h"

namespace Engine {
class Renderer;
class SceneObject;
class VideoPlayer;
}  // namespace Engine

namespace Tavo {

class LimitVisibility final : public Engine::Component, public ILimitVisibility {
public:
    Engine::Handle<Engine::SceneObject> limitToCamera;
    std::vector<Engine::Handle<Engine::SceneObject>> limitToCameras;
    bool affectChildren = false;
    bool negateEffect = false;
    bool isLockedOff = false;

    // --- Run state -------------------------------------------------------------------------------
    bool isVisible = false;  // the state last applied
    Engine::Handle<Engine::SceneObject> activeCamera;
    Engine::Handle<Engine::SceneObject> transitionCamera;

    // Enables or disables the cached renderers (and sets a video player's alpha to 1 or 0).
    void SetVisibility(bool state);
    void _Update() override;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    bool InList(const Engine::SceneObject* camera) const;
    // Reads the main camera's cameras; false without a main camera.
    bool RefreshCameras();
    void ApplyFromCameras();

    std::vector<Engine::Handle<Engine::Renderer>> renderers_;
    Engine::Handle<Engine::VideoPlayer> videoPlayer_;
};

}  // namespace Tavo
