#pragma once
// What the kernel calls on the camera subsystem (tavo/camera).

namespace Engine {
class Transform;
}

namespace Tavo {

// MainCamera: the scene's main camera.
class IMainCamera {
public:
    virtual ~IMainCamera() = default;
    virtual void _LateUpdate() = 0;
    virtual void DrawCameraFade() = 0;
    virtual void DrawBorders() = 0;
    // True while the forced black overlay shows (the game state then reads Cutscene).
    virtual bool IsShowingForcedOverlay() const = 0;
    // Holds the black overlay for that many frames.
    virtual void ForceOverlayForFrames(int frames) = 0;
    virtual void RecalculateRects() = 0;
    virtual void SetCameraRect() = 0;
    virtual void OnInitGameEngine(bool assignFadeTexture) = 0;
    // The transform of the game camera the main camera is attached to; nullptr when none.
    virtual Engine::Transform* GetAttachedCameraTransform() const = 0;
};

// A registered game camera (_Camera).
class ICamera {
public:
    virtual ~ICamera() = default;
    virtual void _Update() = 0;
    virtual void ResetTarget() = 0;
};

// A registered background camera.
class IBackgroundCamera {
public:
    virtual ~IBackgroundCamera() = default;
    // Gives its camera the same viewport rectangle as the engine's main camera.
    virtual void MatchMainCameraViewport() = 0;
};

// A registered background image; the kernel only keeps the registry.
class IBackgroundImage {
public:
    virtual ~IBackgroundImage() = default;
};

}  // namespace Tavo
