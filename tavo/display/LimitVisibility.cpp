/*
 * Switches a cached set of renderers, and a video player's alpha, by comparing the main camera's
 * current cameras with a list. Awake builds the cache, Start completes the list, and registering
 * with the state handler leads to the _Update calls. Each update reads the cameras first and then
 * applies the result through SetVisibility, which also records it in isVisible. Without a main
 * camera the last applied state stays.
 */
#include "tavo/display/LimitVisibility.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/render/Renderer.h"
#include "engine/video/VideoPlayer.h"
#include "tavo/display/MainCameraViews.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/StateHandler.h"

namespace Tavo {

void LimitVisibility::Awake() {
    renderers_.clear();
    Engine::SceneObject& object = GetSceneObject();
    // The own renderer stands for the object (sprite renderers are renderers).
    if (auto* own = object.GetComponent<Engine::Renderer>())
        renderers_.emplace_back(own);
    if (affectChildren) {
        std::vector<Engine::Renderer*> below;
        object.GetComponentsInChildren<Engine::Renderer>(below, true);
        for (Engine::Renderer* renderer : below) {
            // The search can also return renderers on this object itself; its own one was added
            // above, so these are skipped.
            if (&renderer->GetSceneObject() != &object)
                renderers_.emplace_back(renderer);
        }
    }
    videoPlayer_ = object.GetComponent<Engine::VideoPlayer>();
}

void LimitVisibility::Start() {
    // Gives a second chance to register if OnEnable found no state handler.
    if (StateHandler* handler = KickStarter::stateHandler())
        handler->Register(this);
    if (Engine::SceneObject* single = limitToCamera.Get()) {
        if (!InList(single))
            limitToCameras.emplace_back(single);
        // Once moved into the list the single camera is cleared, so the list alone decides from
        // here on.
        limitToCamera.Reset();
    }
    if (!limitToCameras.empty() && RefreshCameras())
        ApplyFromCameras();
}

void LimitVisibility::OnEnable() {
    if (StateHandler* handler = KickStarter::stateHandler())
        handler->Register(this);
}

void LimitVisibility::OnDisable() {
    if (StateHandler* handler = KickStarter::stateHandler())
        handler->Unregister(this);
}

bool LimitVisibility::InList(const Engine::SceneObject* camera) const {
    // A list entry whose object is gone also reads as null, so without this check a missing camera
    // would match it.
    if (!camera)
        return false;
    return std::any_of(
        limitToCameras.begin(), limitToCameras.end(),
        [camera](const Engine::Handle<Engine::SceneObject>& entry) { return entry.Get() == camera; });
}

bool LimitVisibility::RefreshCameras() {
    Engine::SceneObject* attached = nullptr;
    Engine::SceneObject* from = nullptr;
    if (!ReadMainCameraViews(attached, from))
        return false;
    activeCamera = attached;
    transitionCamera = from;
    return true;
}

void LimitVisibility::ApplyFromCameras() {
    if (isLockedOff) {
        if (isVisible)
            SetVisibility(false);
        return;
    }
    // During a transition both the old and the new camera count, so the object shows if either is
    // listed. The comparison flips the result with negateEffect: in view and negated gives hidden,
    // out of view and negated gives shown.
    const bool inView = InList(activeCamera.Get()) || InList(transitionCamera.Get());
    SetVisibility(inView != negateEffect);
}

void LimitVisibility::_Update() {
    if (limitToCameras.empty() || !RefreshCameras())
        return;
    ApplyFromCameras();
}

void LimitVisibility::SetVisibility(bool state) {
    for (const auto& handle : renderers_) {
        if (Engine::Renderer* renderer = handle.Get())
            renderer->SetEnabled(state);
    }
    if (Engine::VideoPlayer* video = videoPlayer_.Get())
        video->targetAlpha = state ? 1.0f : 0.0f;
    isVisible = state;
}

void LimitVisibility::VisitFields(Engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("limitToCamera", limitToCamera);
    v.Field("limitToCameras", limitToCameras);
    v.Field("affectChildren", affectChildren);
    v.Field("negateEffect", negateEffect);
    v.Field("isLockedOff", isLockedOff);
}

}  // namespace Tavo
