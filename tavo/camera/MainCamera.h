#pragma once
// MainCamera: the scene's main camera, found as the first MainCamera of the open scenes. It
// carries the forced black overlay that start-ups and skips hold for a few frames (the game state
// reads Cutscene while it shows). Fades, transitions, shakes and the attached game camera arrive
// with the camera subsystem.

#include "engine/core/Component.h"
#include "tavo/kernel/services/CameraServices.h"

namespace Tavo {

class MainCamera final : public Engine::Component, public IMainCamera {
public:
    // Frames during which the fade texture is forced on screen.
    int overlayFrames = 0;

    // Each late update lowers the forced overlay by one frame.
    void _LateUpdate() override {
        if (overlayFrames > 0)
            --overlayFrames;
    }
    void DrawCameraFade() override {}
    void DrawBorders() override {}
    bool IsShowingForcedOverlay() const override { return overlayFrames > 0; }
    void ForceOverlayForFrames(int frames) override { overlayFrames = frames; }
    void RecalculateRects() override {}
    void SetCameraRect() override {}
    void OnInitGameEngine(bool assignFadeTexture) override { (void)assignFadeTexture; }
    Engine::Transform* GetAttachedCameraTransform() const override { return nullptr; }
};

}  // namespace Tavo
